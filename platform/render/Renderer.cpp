/*
 * Turns the scene into a drawn frame and keeps a record of what was done. advance moves the
 * particles on; render gathers what the camera needs into a SceneView, has it drawn and runs the
 * camera's full-screen passes; frameRendered then shows the result with the overlays on top and
 * writes the waiting screenshots. view_ carries the current image through these steps, so
 * frameRendered belongs after render. Without a GL device the passes still run and are recorded,
 * but nothing is drawn.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Fog.h"
#include "platform/render/FullScreenPass.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/OverlayDrawer.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/render/gl/SceneView.h"
#include "platform/window/Window.h"

namespace platform {

// The shader library is loaded even when nothing will be drawn, because materials are read against
// it.
Renderer::Renderer(Engine& engine) : Subsystem(engine) {
    std::vector<std::string> errors;
    const auto file = engine.options().assets / "shaders" / "shaders.json";
    shaders_ = std::make_shared<ShaderLibrary>(ShaderLibrary::load(file, errors));
    for (auto& e : errors) Log::error(e);
    loading_ = std::make_shared<MaterialLoading>(MaterialLoading{&engine.assets(), shaders_});
    window_ = engine.subsystem<Window>();
    if (window_ && window_->isOpen() && !engine.options().headless) {
        gl_ = std::make_unique<GlDevice>(shaders_);
        sceneDrawer_ = std::make_unique<SceneDrawer>(*gl_);
        overlayDrawer_ = std::make_unique<OverlayDrawer>(*gl_);
    }
}

// The drawers were built on *gl_, so they are dropped before it.
Renderer::~Renderer() {
    // GL objects go while the window's context still lives.
    overlayDrawer_.reset();
    sceneDrawer_.reset();
    gl_.reset();
}

Camera* Renderer::camera() const { return frame_.camera.get(); }

glm::ivec2 Renderer::frameSize() const {
    if (gl_ && window_) return window_->drawableSize();
    return nominalSize_;
}

void Renderer::advance() {
    const float dt = engine().time().frameTime();
    for (ParticleEmitter* e : engine().findObjectsOfType<ParticleEmitter>())
        if (e->enabled()) e->simulate(dt);
}

namespace {
// Each byte is mixed in with xor and then a multiply, so order matters. Passing the result back in
// as h extends the digest over several blocks.
std::uint64_t digest(std::uint64_t h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}
}  // namespace

void Renderer::gather(Camera& camera, SceneView& view) {
    const glm::ivec2 size = frameSize();
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix(static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
    const Transform& ct = camera.transform();
    view.cameraPosition = ct.position();
    view.cameraRight = ct.right();
    view.cameraUp = ct.up();
    view.clear = camera.clearColor;
    view.time = static_cast<float>(engine().time().now());
    if (const Fog* fog = Fog::forCamera(engine(), &camera)) {
        view.fogMode = fog->mode == FogMode::Linear ? 1 : 2;
        view.fogColor = fog->color;
        view.fogStart = fog->start;
        // The end is kept past the start: start 10 with end 5 gives 10.001.
        view.fogEnd = std::max(fog->end, fog->start + 1e-3f);
        view.fogDensity = fog->density;
    }
    // Runs parallel to view.lights, as itemLayers_ does to view.items. findReaches pairs them by
    // index, so entries must be pushed together.
    std::vector<const Light*> sources;
    itemLayers_.clear();
    // From the engine's lists of what stands on objects active in the scene.
    for (Component* c : engine().componentsOfType<MeshRenderer>()) {
        auto* r = static_cast<MeshRenderer*>(c);
        if (!r->enabled() || !r->mesh() || r->materials().empty()) continue;
        addItem(view, r->object().transform().localToWorld(), r->mesh(), r->materials(), r->object().layer());
    }
    for (Component* c : engine().componentsOfType<Light>()) {
        auto* l = static_cast<Light*>(c);
        if (!l->enabled()) continue;
        const SceneObject& o = l->object();
        const vec3 energy = vec3(l->color.r, l->color.g, l->color.b) * std::max(l->intensity, 0.0f);
        // Ambient light has no place or reach here, so it is summed into one colour and enters
        // neither list.
        if (l->kind == LightKind::Ambient) {
            view.ambient += energy;
            continue;
        }
        SceneView::LightItem li;
        li.spot = l->kind == LightKind::Spot;
        li.position = o.transform().position();
        li.direction = o.transform().forward();
        li.color = energy;
        li.range = std::max(l->range, 0.0f);
        // spotAngle is the full opening: 60 degrees gives a half of 30, so cosOuter is 0.866 and
        // cosInner, at 24 degrees, 0.914. The smaller angle has the larger cosine.
        const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
        li.cosOuter = std::cos(half);
        li.cosInner = std::cos(half * 0.8f);
        view.lights.push_back(li);
        sources.push_back(l);
    }
    for (Component* c : engine().componentsOfType<ParticleEmitter>())
        if (c->enabled()) view.emitters.push_back(static_cast<ParticleEmitter*>(c));
    // Figures must be added before the reaches are found, since their parts can block light too.
    gatherFigures(view);
    findReaches(view, sources);
}

void Renderer::addItem(SceneView& view, const glm::mat4& model, const std::shared_ptr<Mesh>& mesh,
                       const std::vector<std::shared_ptr<Material>>& materials, int layer) {
    SceneView::Item item;
    item.model = model;
    // The inverse transpose keeps normals at right angles to their surfaces when the scale is
    // uneven.
    item.normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    item.mesh = mesh;
    // Just the address is kept, so the list must stay alive and in place until the view is drawn.
    item.materials = &materials;
    const vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    item.centre = vec3(model * vec4((lo + hi) * 0.5f, 1));
    // The bounding sphere grows by the largest axis scale: a unit box scaled by (1, 2, 1) gets
    // radius 0.866 * 2 = 1.73.
    const float scale =
        std::max({glm::length(vec3(model[0])), glm::length(vec3(model[1])), glm::length(vec3(model[2]))});
    item.radius = glm::length((hi - lo) * 0.5f) * scale;
    item.bounds = WorldBox::placed(model, lo, hi);
    view.items.push_back(std::move(item));
    itemLayers_.push_back(layer);
}

void Renderer::gatherFigures(SceneView& view) {
    // Each part of a jointed figure is one item, at its bone this frame.
    for (Component* c : engine().componentsOfType<SkinnedMeshRenderer>()) {
        auto* r = static_cast<SkinnedMeshRenderer*>(c);
        if (r->isDestroyed() || !r->enabled()) continue;
        for (size_t i = 0; i < r->partCount(); ++i) {
            const SceneObject* bone = r->bone(i);
            const std::shared_ptr<Mesh>& mesh = r->mesh(i);
            const auto& materials = r->drawnMaterials(i);
            if (!bone || bone->isDestroyed() || !mesh || materials.empty()) continue;
            // The layer is that of the figure's own object, not the bone's.
            addItem(view, bone->transform().localToWorld(), mesh, materials, r->object().layer());
        }
    }
}

// Gives each light the box it can reach. For lights with blocking layers the box is kept between
// frames and computed again when the position, range, layers or blockers change.
void Renderer::findReaches(SceneView& view, const std::vector<const Light*>& sources) {
    const std::uint64_t frame = engine().time().frameCount();
    std::vector<std::uint32_t> masks(sources.size(), 0);
    std::uint32_t any = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        // Layers become bits, so layer 3 sets mask 8; numbers outside 0 to 31 set nothing.
        for (const std::string& name : sources[i]->occluders)
            if (const int layer = engine().project().layer(name); layer >= 0 && layer < 32) masks[i] |= 1u << layer;
        any |= masks[i];
    }
    // The opaque surfaces on those layers, and a digest of where they are.
    occluders_.clear();
    // The digest covers the blockers of all lights together, so a move on one of these layers
    // makes every light with a mask compute again.
    std::uint64_t where = 14695981039346656037ull;
    if (any)
        for (size_t k = 0; k < view.items.size(); ++k) {
            const int layer = itemLayers_[k];
            if (layer < 0 || layer >= 32 || !(any & (1u << layer))) continue;
            const auto& item = view.items[k];
            // One see-through or empty slot is enough to keep the whole item from blocking light.
            const bool opaque = std::all_of(item.materials->begin(), item.materials->end(), [](const auto& m) {
                return m && (m->blend() == BlendMode::Opaque || m->isPlaceholder());
            });
            if (!opaque) continue;
            occluders_.push_back({item.bounds, layer});
            where = digest(where, &occluders_.back(), sizeof(Occluder));
        }
    std::vector<WorldBox> stopping;
    for (size_t i = 0; i < sources.size(); ++i) {
        SceneView::LightItem& li = view.lights[i];
        if (!masks[i]) {
            li.reach = {li.position - vec3(li.range), li.position + vec3(li.range)};
            continue;
        }
        // A light met for the first time gets a fresh entry with frame 0, which forces the
        // computation.
        Reach& r = reaches_[sources[i]];
        if (r.frame == 0 || r.position != li.position || r.range != li.range || r.layers != masks[i] ||
            r.occluders != where) {
            stopping.clear();
            for (const Occluder& o : occluders_)
                if (masks[i] & (1u << o.layer)) stopping.push_back(o.box);
            r.box = LightReach::compute(li.position, li.range, stopping);
            r.position = li.position;
            r.range = li.range;
            r.layers = masks[i];
            r.occluders = where;
        }
        // Stored one higher, so that a frame count of 0 is not taken for the mark of an unused
        // entry.
        r.frame = frame + 1;
        li.reach = r.box;
    }
    // Forget the lights that are gone or switched off.
    std::erase_if(reaches_, [&](const auto& entry) { return entry.second.frame != frame + 1; });
}

void Renderer::render() {
    frame_ = FrameRecord{};
    frame_.frame = engine().time().frameCount();
    Camera* cam = Camera::current(engine());
    frame_.camera = cam;
    const glm::ivec2 size = frameSize();
    if (gl_) {
        gl_->beginFrame(size.x, size.y);
        view_ = gl_->image(GlDevice::viewTarget);
        SceneView view;
        if (cam) {
            gather(*cam, view);
            frame_.lightsUsed = static_cast<int>(view.lights.size());
        }
        // Without a camera the view is plain black.
        frame_.renderersDrawn = sceneDrawer_->draw(view);
        frame_.drawCalls = sceneDrawer_->drawCalls();
        frame_.triangles = sceneDrawer_->triangles();
        frame_.lightsGiven = sceneDrawer_->lightsGiven();
    } else {
        // The image has an id even though nothing is drawn, so the passes get the same kind of
        // source and run as usual.
        view_ = {GlDevice::viewTarget, size.x, size.y};
    }
    runPasses(cam);
}

// Passes alternate between two targets, so that none reads the image it writes. Three writing
// passes go from the view to A, A to B, then B to A. A pass that writes nothing leaves source as
// it was, and the next one gets the same destination.
void Renderer::runPasses(Camera* cam) {
    if (!cam) return;
    RenderImage source = view_;
    const glm::ivec2 size = frameSize();
    for (FullScreenPass* pass : cam->object().getComponents<FullScreenPass>()) {
        // Watches the pass, since renderImage may destroy it and the loop must not touch its
        // camera afterwards.
        Ref<Component> alive(pass);
        if (!pass->enabled() || !cam->object().activeInHierarchy()) continue;
        const int next = source.id == GlDevice::passTargetA ? GlDevice::passTargetB : GlDevice::passTargetA;
        passDestination_ = {next, size.x, size.y};
        destinationWritten_ = false;
        try {
            pass->renderImage(source, passDestination_);
        } catch (const std::exception& e) {
            Log::error(std::string("full-screen pass failed: ") + e.what());
            // Whatever a failing pass had drawn is discarded; the next one reads the same source.
            destinationWritten_ = false;
        }
        if (destinationWritten_) source = passDestination_;
        if (!alive) break;  // the pass took its camera with it
    }
    passDestination_ = {};
    // From here on, presenting and screenshots use the last image written.
    view_ = source;
}

void Renderer::blit(const RenderImage& source, const RenderImage& destination, const Material* material,
                    const FullScreenPass* by) {
    BlitRecord r;
    if (by) {
        r.pass = const_cast<FullScreenPass*>(by);
        r.passName = by->describe();
    }
    r.material = material;
    if (material) {
        r.shader = material->shader();
        r.values = *material;
    }
    r.source = source;
    r.destination = destination;
    // Recorded before the check, so refused draws are in the frame's record too.
    frame_.blits.push_back(std::move(r));
    if (!source.valid() || !destination.valid() || source.id == destination.id) {
        if (!warnedBadBlit_)
            Log::warning((by ? by->describe() + ": " : std::string()) +
                         "a full-screen pass drew from an image into itself or into no image; nothing was drawn");
        warnedBadBlit_ = true;
        return;
    }
    // A pass may draw through other images first; a blit into its given destination is what moves
    // the chain on. The flag is set without GL as well, so the chain advances the same way.
    if (destination == passDestination_) destinationWritten_ = true;
    if (gl_) gl_->blit(source, destination, material, static_cast<float>(engine().time().now()));
}

void Renderer::frameRendered() {
    if (gl_) {
        const Overlay& overlay = engine().overlay();
        const glm::ivec2 windowSize = window_->size();
        // Straight into the window: a copy of the whole view less a frame.
        const glm::ivec2 drawable = window_->drawableSize();
        gl_->present(view_, drawable.x, drawable.y);
        // Overlays are measured in window units, which can differ from the drawable's pixels on
        // high-density screens.
        overlayDrawer_->draw(overlay.interface(), static_cast<float>(windowSize.x), static_cast<float>(windowSize.y));
        overlayDrawer_->draw(overlay.top(), static_cast<float>(windowSize.x), static_cast<float>(windowSize.y));
    }
    // The list is taken first, so a failed screenshot is not tried again next frame.
    auto pending = std::move(screenshots_);
    screenshots_.clear();
    for (auto& p : pending) {
        std::string error;
        if (writeScreenshot(p.file, p.withInterface, error)) Log::info("screenshot written to " + p.file.string());
        else Log::warning("screenshot '" + p.file.string() + "' was not written: " + error);
    }
}

std::shared_ptr<Image> Renderer::readFrame(bool withInterface) const {
    if (!gl_) {
        // Nothing is drawn: the frame is black.
        auto image = std::make_shared<Image>(nominalSize_.x, nominalSize_.y, 3);
        return image;
    }
    // The window holds the overlays as well; the image read at the end is the view after the
    // passes, without them.
    if (withInterface) {
        const glm::ivec2 size = frameSize();
        return gl_->readWindow(size.x, size.y);
    }
    return gl_->read(view_.valid() ? view_.id : GlDevice::viewTarget);
}

bool Renderer::writeScreenshot(const std::filesystem::path& file, bool withInterface, std::string& error) const {
    auto image = readFrame(withInterface);
    return image && image->writePng(file, error);
}

// Queued rather than taken now: frameRendered writes it once the overlays are in the window.
void Renderer::requestScreenshot(std::filesystem::path file, bool withInterface) {
    screenshots_.push_back({std::move(file), withInterface});
}

}  // namespace platform
