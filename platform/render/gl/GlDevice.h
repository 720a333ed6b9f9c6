#pragma once

#include <epoxy/gl.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Image.h"
#include "platform/render/RenderImage.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTarget.h"

namespace platform {

class Material;
class Mesh;

// The GL side of the renderer, made while the window's context is current:
// compiled shaders by name, textures and meshes uploaded from their CPU
// copies (and again when those change), and the off-screen images of a
// frame: the 3D view and two for passes. The finished frame (the view with
// the interface over it) is drawn straight into the window's back buffer.
class GlDevice {
public:
    static constexpr int viewTarget = 0;
    static constexpr int passTargetA = 1;
    static constexpr int passTargetB = 2;

    struct GlMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        std::vector<std::pair<GLsizei, GLsizei>> submeshes;  // first index, count
    };
    enum class Builtin { Copy, Placeholder, Overlay };

    explicit GlDevice(std::shared_ptr<const ShaderLibrary> shaders);
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    const ShaderLibrary& shaders() const { return *shaders_; }
    // The program of a named shader; none when it is unknown or does not
    // build (said once in the log). A surface shader is built once for each
    // number of lights it is given (0 to `lights`, "#define LIGHTS n"), so
    // that its loop over them is unrolled; `extra` defines pick cheaper
    // variants for what is known per draw or per frame.
    GlProgram* program(const std::string& name);
    GlProgram* program(const std::string& name, int lights, const std::vector<std::string>& extra = {});
    GlProgram& builtin(Builtin which);

    GLuint texture(const std::shared_ptr<const Image>& image);
    GLuint namedTexture(std::string_view name);  // "white", "black", "grey"
    const GlMesh* mesh(const std::shared_ptr<Mesh>& mesh);

    // Sizes the frame's images; drops uploads whose source is gone.
    void beginFrame(int width, int height);
    GlTarget& target(int id) { return *targets_[static_cast<size_t>(id)]; }
    RenderImage image(int id) const;

    // Sets the program's uniforms from the material, else from the shader's
    // defaults, else zero (textures: white); names in `skip` are left alone.
    void applyMaterial(GlProgram& program, const Material* material, const ShaderEntry* entry,
                       std::string_view skip = {});
    void drawFullScreen();
    void blit(const RenderImage& source, const RenderImage& destination, const Material* material, float time);
    std::shared_ptr<Image> read(int targetId);
    // Copies an image to the window's back buffer and leaves that bound, for
    // the interface to be drawn over it.
    void present(const RenderImage& image, int width, int height);
    // The window's back buffer, until it is shown.
    std::shared_ptr<Image> readWindow(int width, int height);

private:
    struct TextureEntry {
        std::weak_ptr<const Image> source;
        GLuint id = 0;
        unsigned version = 0;
    };
    struct MeshEntry {
        std::weak_ptr<Mesh> source;
        GlMesh gl;
        unsigned version = 0;
    };
    std::string loadSource(const std::filesystem::path& file, const ShaderEntry& entry, bool vertex, int lights,
                           const std::vector<std::string>& extra,
                           std::string& error);
    GlProgram* build(const std::string& key, const std::string& name, int lights, const std::vector<std::string>& extra);
    static void upload(GLuint id, const Image& image);
    static void releaseMesh(GlMesh& mesh);

    std::shared_ptr<const ShaderLibrary> shaders_;
    std::map<std::string, std::unique_ptr<GlProgram>, std::less<>> programs_;
    std::set<std::string, std::less<>> failed_;
    std::set<std::string, std::less<>> warned_;
    std::array<std::unique_ptr<GlProgram>, 3> builtins_;
    std::unordered_map<const Image*, TextureEntry> textures_;
    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::map<std::string, GLuint, std::less<>> namedTextures_;
    std::array<std::unique_ptr<GlTarget>, 3> targets_;
    GLuint emptyVao_ = 0;
    unsigned frames_ = 0;
};

}  // namespace platform
