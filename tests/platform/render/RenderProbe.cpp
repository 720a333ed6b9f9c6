// The game's program with one more component for tests and pictures of the
// renderer: "OverlayProbe" puts coloured rectangles (optionally a picture)
// into the overlay, as the interface will.
#include "platform/app/CommandLine.h"
#include "platform/app/Program.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderModule.h"
#include "platform/window/WindowModule.h"

namespace {

using namespace platform;

class OverlayProbe : public Component {
public:
    static void declare(ClassBuilder<OverlayProbe>& c) {
        c.field("rects", &OverlayProbe::rects)
            .field("colors", &OverlayProbe::colors)
            .field("picture", &OverlayProbe::picture)
            .field("uv", &OverlayProbe::uv)
            .field("top", &OverlayProbe::top);
    }
    std::vector<vec4> rects;  // x0, y0, x1, y1 in window pixels
    std::vector<Color> colors;
    Asset<Image> picture;     // drawn in the first rectangle
    vec4 uv{0, 0, 1, 1};
    bool top = false;
};

// Fills the overlay during rendering, after the renderer's own step.
class OverlayFeeder : public Subsystem {
public:
    using Subsystem::Subsystem;
    void render() override {
        for (OverlayProbe* p : engine().findObjectsOfType<OverlayProbe>()) {
            if (!p->enabled()) continue;
            auto& list = p->top ? engine().overlay().top() : engine().overlay().interface();
            for (size_t i = 0; i < p->rects.size(); ++i) {
                OverlayQuad q;
                q.min = {p->rects[i].x, p->rects[i].y};
                q.max = {p->rects[i].z, p->rects[i].w};
                q.color = i < p->colors.size() ? p->colors[i] : Color{};
                if (i == 0 && p->picture) {
                    q.image = p->picture.value;
                    q.uvMin = {p->uv.x, p->uv.y};
                    q.uvMax = {p->uv.z, p->uv.w};
                }
                list.push_back(q);
            }
        }
    }
};

void setup(Engine& engine, const CommandLine&) {
    installWindow(engine);
    installRender(engine);
    ClassRegistry::global().add<OverlayProbe>("OverlayProbe");
    engine.addSubsystem<OverlayFeeder>();
}

}  // namespace

int main(int argc, char** argv) { return Program::main(argc, argv, setup); }
