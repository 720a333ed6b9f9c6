#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Fog.h"
#include "platform/render/FullScreenPass.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/OverlayDrawer.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/render/gl/SceneView.h"
#include "platform/window/Window.h"

namespace platform {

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

void Renderer::gather(Camera& camera, SceneView& view) const {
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
        view.fogEnd = std::max(fog->end, fog->start + 1e-3f);
        view.fogDensity = fog->density;
    }
    // From the engine's lists of what stands on objects active in the scene.
    for (Component* c : engine().componentsOfType<MeshRenderer>()) {
        auto* r = static_cast<MeshRenderer*>(c);
        if (!r->enabled() || !r->mesh() || r->materials().empty()) continue;
        const SceneObject& o = r->object();
        SceneView::Item item;
        item.model = o.transform().localToWorld();
        item.normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        item.mesh = r->mesh();
        item.materials = r->materials();
        const vec3 lo = r->mesh()->boundsMin(), hi = r->mesh()->boundsMax();
        item.centre = vec3(item.model * vec4((lo + hi) * 0.5f, 1));
        const float scale = std::max({glm::length(vec3(item.model[0])), glm::length(vec3(item.model[1])),
                                      glm::length(vec3(item.model[2]))});
        item.radius = glm::length((hi - lo) * 0.5f) * scale;
        view.items.push_back(std::move(item));
    }
    for (Component* c : engine().componentsOfType<Light>()) {
        auto* l = static_cast<Light*>(c);
        if (!l->enabled()) continue;
        const SceneObject& o = l->object();
        const vec3 energy = vec3(l->color.r, l->color.g, l->color.b) * std::max(l->intensity, 0.0f);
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
        const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
        li.cosOuter = std::cos(half);
        li.cosInner = std::cos(half * 0.8f);
        view.lights.push_back(li);
    }
    for (Component* c : engine().componentsOfType<ParticleEmitter>())
        if (c->enabled()) view.emitters.push_back(static_cast<ParticleEmitter*>(c));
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
    } else {
        view_ = {GlDevice::viewTarget, size.x, size.y};
    }
    runPasses(cam);
}

void Renderer::runPasses(Camera* cam) {
    if (!cam) return;
    RenderImage source = view_;
    const glm::ivec2 size = frameSize();
    for (FullScreenPass* pass : cam->object().getComponents<FullScreenPass>()) {
        Ref<Component> alive(pass);
        if (!pass->enabled() || !cam->object().activeInHierarchy()) continue;
        const int next = source.id == GlDevice::passTargetA ? GlDevice::passTargetB : GlDevice::passTargetA;
        passDestination_ = {next, size.x, size.y};
        destinationWritten_ = false;
        try {
            pass->renderImage(source, passDestination_);
        } catch (const std::exception& e) {
            Log::error(std::string("full-screen pass failed: ") + e.what());
            destinationWritten_ = false;
        }
        if (destinationWritten_) source = passDestination_;
        if (!alive) break;  // the pass took its camera with it
    }
    passDestination_ = {};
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
    frame_.blits.push_back(std::move(r));
    if (!source.valid() || !destination.valid() || source.id == destination.id) {
        if (!warnedBadBlit_)
            Log::warning((by ? by->describe() + ": " : std::string()) +
                         "a full-screen pass drew from an image into itself or into no image; nothing was drawn");
        warnedBadBlit_ = true;
        return;
    }
    if (destination == passDestination_) destinationWritten_ = true;
    if (gl_) gl_->blit(source, destination, material, static_cast<float>(engine().time().now()));
}

void Renderer::frameRendered() {
    if (gl_) {
        const Overlay& overlay = engine().overlay();
        const glm::ivec2 windowSize = window_->size();
        GlTarget& frame = gl_->target(GlDevice::frameTarget);
        gl_->blit(view_, gl_->image(GlDevice::frameTarget), nullptr, 0);
        frame.bind();
        overlayDrawer_->draw(overlay.interface(), static_cast<float>(windowSize.x), static_cast<float>(windowSize.y));
        overlayDrawer_->draw(overlay.top(), static_cast<float>(windowSize.x), static_cast<float>(windowSize.y));
        const glm::ivec2 drawable = window_->drawableSize();
        gl_->present(drawable.x, drawable.y);
    }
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
    const int target = withInterface ? GlDevice::frameTarget : (view_.valid() ? view_.id : GlDevice::viewTarget);
    return gl_->read(target);
}

bool Renderer::writeScreenshot(const std::filesystem::path& file, bool withInterface, std::string& error) const {
    auto image = readFrame(withInterface);
    return image && image->writePng(file, error);
}

void Renderer::requestScreenshot(std::filesystem::path file, bool withInterface) {
    screenshots_.push_back({std::move(file), withInterface});
}

}  // namespace platform
