#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Image.h"
#include "platform/core/Subsystem.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/LightReach.h"
#include "platform/render/ShaderLibrary.h"

namespace platform {

class AssetStore;
class Camera;
class FullScreenPass;
class GlDevice;
class Light;
class Material;
class Mesh;
class OverlayDrawer;
class SceneDrawer;
class Window;
struct SceneView;

// Draws each frame: the 3D view of the rendering camera off screen, its
// full-screen passes, then the overlay's interface quads and top quads. In a
// headless run (or without a window) nothing is drawn, but the camera is
// chosen, particles move and the passes run and are recorded.
class Renderer : public Subsystem {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;

    // True when frames are really drawn (a window with a GL context).
    bool drawing() const { return gl_ != nullptr; }
    const ShaderLibrary& shaders() const { return *shaders_; }
    const std::shared_ptr<ShaderLibrary>& shaderLibrary() const { return shaders_; }

    // The camera that rendered the last frame, or none.
    Camera* camera() const;
    const FrameRecord& lastFrame() const { return frame_; }

    // The window's size in pixels; the nominal size when nothing is drawn.
    glm::ivec2 frameSize() const;
    void setNominalSize(glm::ivec2 size) { nominalSize_ = size; }

    // The last rendered frame as 24-bit RGB at the window's size, rows from
    // the top: with the interface (and anything above it) or the 3D view after
    // its passes alone. Read it at the end of the frame (a routine waiting for
    // EndOfFrame): the frame with the interface is the window's back buffer,
    // gone once the window shows it. Without drawing, a black frame of the
    // nominal size.
    std::shared_ptr<Image> readFrame(bool withInterface) const;
    // readFrame written as PNG (through a temporary file and a rename).
    bool writeScreenshot(const std::filesystem::path& file, bool withInterface, std::string& error) const;
    // Written at the end of this frame, once it is rendered; a failure is one log line.
    void requestScreenshot(std::filesystem::path file, bool withInterface = true);

    // FullScreenPass::blit lands here.
    void blit(const RenderImage& source, const RenderImage& destination, const Material* material,
              const FullScreenPass* by);

    // What the material loader needs from this engine; the loader holds it
    // weakly, so that it never reaches a renderer that is gone.
    struct MaterialLoading {
        AssetStore* assets;
        std::shared_ptr<const ShaderLibrary> shaders;
    };
    std::weak_ptr<const MaterialLoading> materialLoading() const { return loading_; }

    void advance() override;
    void render() override;
    void frameRendered() override;

private:
    void runPasses(Camera* camera);
    void gather(Camera& camera, SceneView& view);
    // The parts of the skinned renderers, appended to the view's items.
    void gatherFigures(SceneView& view);
    // One drawn item of a mesh at a world pose, with the layer that decides whether it stops light.
    void addItem(SceneView& view, const glm::mat4& model, const std::shared_ptr<Mesh>& mesh,
                 const std::vector<std::shared_ptr<Material>>& materials, int layer);
    // Where each light with occluders reaches (see LightReach), kept while
    // the light and the surfaces that stop it stay where they are.
    void findReaches(SceneView& view, const std::vector<const Light*>& sources);

    std::shared_ptr<ShaderLibrary> shaders_;
    std::shared_ptr<MaterialLoading> loading_;
    std::unique_ptr<GlDevice> gl_;
    std::unique_ptr<SceneDrawer> sceneDrawer_;
    std::unique_ptr<OverlayDrawer> overlayDrawer_;
    Window* window_ = nullptr;
    glm::ivec2 nominalSize_{1280, 720};
    FrameRecord frame_;
    RenderImage view_;
    RenderImage passDestination_;
    bool destinationWritten_ = false;
    bool warnedBadBlit_ = false;
    struct Pending {
        std::filesystem::path file;
        bool withInterface;
    };
    std::vector<Pending> screenshots_;
    struct Reach {
        vec3 position{0};
        float range = 0;
        std::uint32_t layers = 0;
        std::uint64_t occluders = 0;  // a digest of the boxes that stop it
        WorldBox box;
        std::uint64_t frame = 0;
    };
    std::unordered_map<const Light*, Reach> reaches_;
    struct Occluder {
        WorldBox box;
        int layer;
    };
    std::vector<Occluder> occluders_;
    std::vector<int> itemLayers_;
};

}  // namespace platform
