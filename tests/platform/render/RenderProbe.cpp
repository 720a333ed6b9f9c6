// The game's program with components for tests and pictures of the
// renderer: "OverlayProbe" puts coloured rectangles (optionally a picture)
// into the overlay, as the interface will; "FigureProbe" moves or removes a
// bone, or replaces a skinned renderer's materials, once, at a game time.
#include "platform/app/CommandLine.h"
#include "platform/app/Program.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SkinnedMeshRenderer.h"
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

class FigureProbe : public Component {
public:
    static void declare(ClassBuilder<FigureProbe>& c) {
        c.field("at", &FigureProbe::at)
            .field("bone", &FigureProbe::bone)
            .field("position", &FigureProbe::position)
            .field("destroyBone", &FigureProbe::destroyBone)
            .field("figure", &FigureProbe::figure)
            .field("materials", &FigureProbe::materials);
    }
    double at = 0;                      // game seconds, compared as the script compares them
    Ref<Transform> bone;                // moved to `position` (local), or destroyed
    vec3 position{0};
    bool destroyBone = false;
    Ref<SkinnedMeshRenderer> figure;    // its list replaced by `materials`
    std::vector<Asset<Material>> materials;

protected:
    void onFrame() override {
        if (done_ || engine().time().now() + 1e-9 < at) return;
        done_ = true;
        if (Transform* t = bone.get()) {
            if (destroyBone) engine().destroy(t->object());
            else t->setLocalPosition(position);
        }
        if (SkinnedMeshRenderer* f = figure.get()) {
            std::vector<std::shared_ptr<Material>> list;
            for (auto& m : materials) list.push_back(m.value);
            f->setMaterials(std::move(list));
        }
    }

private:
    bool done_ = false;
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
    ClassRegistry::global().add<FigureProbe>("FigureProbe");
    engine.addSubsystem<OverlayFeeder>();
}

}  // namespace

int main(int argc, char** argv) { return Program::main(argc, argv, setup); }
