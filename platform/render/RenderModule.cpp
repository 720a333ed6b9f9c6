/*
 * Wires rendering into an engine. Component classes and asset loaders go into registries that are
 * not tied to one engine, while the renderer and the built-in meshes go to the engine passed in.
 * The renderer has to be made before the material loader, which needs its loading context.
 */
#include "platform/render/RenderModule.h"

#include "platform/app/Script.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Fog.h"
#include "platform/render/FullScreenPass.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace platform {

void installRender(Engine& engine) {
    ClassRegistry& classes = ClassRegistry::global();
    classes.add<Camera>("Camera");
    classes.add<MeshRenderer>("MeshRenderer");
    classes.add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    classes.add<Light>("Light");
    classes.add<Fog>("Fog");
    classes.add<ParticleEmitter>("ParticleEmitter");
    classes.add<FullScreenPass>("FullScreenPass");

    // A second call on the same engine stops here, so it keeps its renderer and does not rebuild
    // the meshes.
    if (engine.subsystem<Renderer>()) return;
    Renderer& renderer = engine.addSubsystem<Renderer>();

    for (auto name : MeshPrimitives::names())
        engine.assets().put<Mesh>(std::string(name), MeshPrimitives::make(name));
    AssetStore::registerLoader<Mesh>([](const std::filesystem::path& file, std::string& error) {
        return std::static_pointer_cast<void>(Mesh::load(file, error));
    });
    // Materials load their textures through the same engine's assets; the
    // last renderer made is the one whose assets are used.
    std::weak_ptr<const Renderer::MaterialLoading> loading = renderer.materialLoading();
    AssetStore::registerLoader<Material>([loading](const std::filesystem::path& file, std::string& error) {
        auto context = loading.lock();
        if (!context) {
            error = "materials cannot be read without a renderer";
            return std::shared_ptr<void>();
        }
        AssetStore* assets = context->assets;
        auto loadImage = [assets](const std::string& path, std::string& problem) -> std::shared_ptr<const Image> {
            return assets->load<Image>(path, problem);
        };
        return std::static_pointer_cast<void>(Material::load(file, *context->shaders, loadImage, error));
    });

    Script::setHandler("screenshot", [](Engine& e, const Script::Event& event, std::string& problem) {
        Renderer* r = e.subsystem<Renderer>();
        if (!r) {
            problem = "no renderer";
            return false;
        }
        // This just queues the file; it is written after the frame has been rendered. An event
        // without arguments makes at() throw.
        r->requestScreenshot(event.args.at(0));
        return true;
    });
}

}  // namespace platform
