/*
 * Owns the GL side of rendering: it builds shader programs on first use, uploads images and meshes
 * when they are new or changed, runs full-screen passes between off-screen targets and copies a
 * result to the window. Uploads are keyed by object address and paired with a weak pointer and a
 * version, so a changed object, or a new one at a reused address, is uploaded again. beginFrame
 * sizes the targets and now and then drops uploads whose owners are gone. All of it needs the GL
 * context to be current, construction and destruction included.
 */
#include "platform/render/gl/GlDevice.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/BuiltinShaders.h"

namespace platform {

namespace {
// GLSL 3.30 here; the sources keep to what GLSL ES 3.00 also reads.
const char* const versionLine = "#version 330 core\n";

// Gives the uniform only when it really is a 2D sampler, so a shader that declares the name with
// another type gets no texture bound for it.
GlProgram::Uniform const* samplerOf(const GlProgram& p, std::string_view name) {
    const GlProgram::Uniform* u = p.uniform(name);
    return u && u->type == GL_SAMPLER_2D ? u : nullptr;
}
}  // namespace

GlDevice::GlDevice(std::shared_ptr<const ShaderLibrary> shaders) : shaders_(std::move(shaders)) {
    // builtin() uses the enum's value as an index into the array built from this list, so the
    // order here must match the enum.
    const std::pair<const char*, const char*> sources[] = {
        {BuiltinShaders::fullScreenVertex, BuiltinShaders::copyFragment},
        {BuiltinShaders::placeholderVertex, BuiltinShaders::placeholderFragment},
        {BuiltinShaders::overlayVertex, BuiltinShaders::overlayFragment}};
    for (size_t i = 0; i < builtins_.size(); ++i) {
        std::string error;
        builtins_[i] = GlProgram::build("(built in)", std::string(versionLine) + sources[i].first,
                                        std::string(versionLine) + sources[i].second, error);
        if (!builtins_[i]) Log::error("a built-in shader does not build: " + error);
    }
    targets_[viewTarget] = std::make_unique<GlTarget>(true);
    targets_[passTargetA] = std::make_unique<GlTarget>(false);
    targets_[passTargetB] = std::make_unique<GlTarget>(false);
    // A core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes; drawFullScreen binds this empty one.
    glGenVertexArrays(1, &emptyVao_);
    const std::pair<const char*, std::uint8_t> named[] = {{"white", 255}, {"black", 0}, {"grey", 128}};
    // One opaque pixel each, so every texture coordinate reads the same colour. "white" must stay
    // in the list, as namedTexture falls back to it.
    for (auto& [name, v] : named) {
        Image im(1, 1, 4);
        im.pixels() = {v, v, v, 255};
        GLuint id = 0;
        glGenTextures(1, &id);
        upload(id, im);
        namedTextures_[name] = id;
    }
}

GlDevice::~GlDevice() {
    for (auto& [p, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [p, m] : meshes_) releaseMesh(m.gl);
    for (auto& [n, id] : namedTextures_) glDeleteTextures(1, &id);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Failure shows in error, not in the empty result, so error must be empty on entry.
std::string GlDevice::loadSource(const std::filesystem::path& file, const ShaderEntry& entry, bool vertex,
                                 int lights, const std::vector<std::string>& extra, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "its " + std::string(vertex ? "vertex" : "fragment") + " file '" + file.string() + "' cannot be read";
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    // GLSL wants the version line before everything else, so the defines come after it. A negative
    // lights leaves LIGHTS undefined, which differs from 0.
    std::string source = versionLine;
    for (auto& d : entry.defines) source += "#define " + d + "\n";
    if (lights >= 0) source += "#define LIGHTS " + std::to_string(lights) + "\n";
    for (auto& d : extra) source += "#define " + d + "\n";
    // Restarts line counting, so that compile messages give line numbers of the shader file and
    // not of the text with the defines in front.
    source += "#line 1\n" + text.str();
    return source;
}

// The plain form of a shader, cached under its bare name. The device owns the program; null means
// it can't be used.
GlProgram* GlDevice::program(const std::string& name) {
    if (auto it = programs_.find(name); it != programs_.end()) return it->second.get();
    return build(name, name, -1, {});
}

GlProgram* GlDevice::program(const std::string& name, int lights, const std::vector<std::string>& extra) {
    // Each mix of light count and extra defines is a program of its own: "Standard" with 2 lights
    // and "FOG" is kept as "Standard#2#FOG". The same defines in another order make a second
    // program.
    std::string key = name + "#" + std::to_string(lights);
    for (auto& d : extra) key += "#" + d;
    if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();
    return build(key, name, lights, extra);
}

GlProgram* GlDevice::build(const std::string& key, const std::string& name, int lights,
                           const std::vector<std::string>& extra) {
    // Failure is remembered by shader name, not by key: once one variant fails, no further variant
    // of that shader is tried, and the warning appears once. Variants built earlier are still
    // found in programs_.
    if (failed_.count(name)) return nullptr;
    const ShaderEntry* entry = shaders_->find(name);
    std::string error;
    std::unique_ptr<GlProgram> built;
    if (!entry) {
        error = "no shader has that name";
    } else {
        const std::string vs = loadSource(entry->vertex, *entry, true, lights, extra, error);
        // The fragment file is read only if the vertex file was, so the first error isn't
        // overwritten.
        const std::string fs = error.empty() ? loadSource(entry->fragment, *entry, false, lights, extra, error) : "";
        if (error.empty()) built = GlProgram::build(name, vs, fs, error);
    }
    if (!built) {
        Log::warning("shader '" + name + "' cannot be used (" + error + "); the placeholder stands in");
        failed_.insert(name);
        return nullptr;
    }
    GlProgram* raw = built.get();
    programs_[key] = std::move(built);
    return raw;
}

GlProgram& GlDevice::builtin(Builtin which) { return *builtins_[static_cast<size_t>(which)]; }

void GlDevice::upload(GLuint id, const Image& image) {
    glBindTexture(GL_TEXTURE_2D, id);
    // Image rows are packed without padding, while GL by default expects each to start on a
    // multiple of 4 bytes. An RGB image 5 pixels wide has rows of 15 bytes and would come out
    // skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int ch = image.channels();
    // One channel is coverage (a font atlas): white with that alpha.
    const GLenum format = ch == 4 ? GL_RGBA : ch == 3 ? GL_RGB : GL_RED;
    const GLint internal = ch == 4 ? GL_RGBA8 : ch == 3 ? GL_RGB8 : GL_R8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, image.width(), image.height(), 0, format, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    // The texture stores the value in red only; the swizzle makes the shader read (1, 1, 1, red).
    if (ch == 1) {
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    // The minifying filter below reads the smaller levels, and the upload above replaces only
    // level 0, so they are made anew each time.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

// A missing or empty image gives white, which leaves a colour multiplied by it unchanged.
GLuint GlDevice::texture(const std::shared_ptr<const Image>& image) {
    if (!image || image->empty()) return namedTexture("white");
    TextureEntry& e = textures_[image.get()];
    // A new entry holds an empty weak pointer, which counts as expired, so the first use uploads
    // too. The GL texture id is kept when the contents change.
    const bool stale = e.source.expired() || e.version != image->version();
    if (!e.id) glGenTextures(1, &e.id);
    if (stale || e.source.lock() != image) {
        e.source = image;
        e.version = image->version();
        upload(e.id, *image);
    }
    return e.id;
}

// An unknown name gives white.
GLuint GlDevice::namedTexture(std::string_view name) {
    auto it = namedTextures_.find(name);
    return it == namedTextures_.end() ? namedTextures_["white"] : it->second;
}

// Resetting the struct also clears the submesh ranges and sets the ids to 0, so a second release
// does nothing.
void GlDevice::releaseMesh(GlMesh& m) {
    if (m.ebo) glDeleteBuffers(1, &m.ebo);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    m = {};
}

// The result points into the cache entry and holds until the mesh is uploaded again or swept out.
// Null means there is no mesh or it didn't pass validation.
const GlDevice::GlMesh* GlDevice::mesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    MeshEntry& e = meshes_[mesh.get()];
    if (e.gl.vao && !e.source.expired() && e.source.lock() == mesh && e.version == mesh->version()) return &e.gl;
    // Old buffers go before validation. A mesh that has become invalid thus has no vertex array,
    // fails the test above on each call and is validated again.
    releaseMesh(e.gl);
    e.source = mesh;
    e.version = mesh->version();
    if (!mesh->validate().empty()) return nullptr;
    const size_t n = mesh->positions.size();
    std::vector<float> interleaved;
    interleaved.reserve(n * 8);
    for (size_t i = 0; i < n; ++i) {
        const vec3 p = mesh->positions[i];
        // Missing normals point up and missing texture coordinates are zero, so each vertex has
        // its full 8 floats.
        const vec3 nm = i < mesh->normals.size() ? mesh->normals[i] : vec3(0, 1, 0);
        const vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : vec2(0);
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, nm.x, nm.y, nm.z, uv.x, uv.y});
    }
    // All submeshes share one index buffer. Each is kept as its first index and its count, not as
    // bytes: sizes 6 and 3 give (0, 6) and (6, 3).
    std::vector<std::uint32_t> indices;
    for (auto& s : mesh->submeshes) {
        e.gl.submeshes.emplace_back(static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(s.size()));
        indices.insert(indices.end(), s.begin(), s.end());
    }
    glGenVertexArrays(1, &e.gl.vao);
    glBindVertexArray(e.gl.vao);
    glGenBuffers(1, &e.gl.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &e.gl.ebo);
    // The vertex array records this binding, so it must be bound here and the index buffer must
    // not be unbound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gl.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    // 8 floats make 32 bytes a vertex, with position at byte 0, normal at 12 and texture
    // coordinates at 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    return &e.gl;
}

void GlDevice::beginFrame(int width, int height) {
    // Runs before the early return below, because the targets must follow the window's size every
    // frame; the sweep happens on frames 120, 240 and so on.
    for (auto& t : targets_) t->resize(width, height);
    // Now and then, forget uploads whose pictures and meshes are gone.
    if (++frames_ % 120 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else ++it;
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            releaseMesh(it->second.gl);
            it = meshes_.erase(it);
        } else ++it;
    }
}

RenderImage GlDevice::image(int id) const {
    const GlTarget& t = *targets_[static_cast<size_t>(id)];
    return {id, t.width(), t.height()};
}

// Sets values on the program in use, so glUseProgram must come first. The material's value wins,
// then the shader entry's default, then zero or a white texture. Every uniform handled here is
// written, since a program keeps its values between draws and would otherwise show the last
// material's.
void GlDevice::applyMaterial(GlProgram& program, const Material* material, const ShaderEntry* entry,
                             std::string_view skip) {
    for (auto& [name, u] : program.uniforms()) {
        // Names starting with "u_" are not material properties and are left to the drawing code;
        // skip names one that the caller binds itself.
        if (name.rfind("u_", 0) == 0 || name == skip) continue;
        switch (u.type) {
            case GL_FLOAT: {
                float v = 0;
                if (material && material->hasFloat(name)) v = material->getFloat(name);
                else if (entry && entry->floats.count(name)) v = entry->floats.find(name)->second;
                glUniform1f(u.location, v);
                break;
            }
            case GL_FLOAT_VEC3:
            case GL_FLOAT_VEC4: {
                Color c{0, 0, 0, 0};
                if (material && material->hasColor(name)) c = material->getColor(name);
                else if (entry && entry->colors.count(name)) c = entry->colors.find(name)->second;
                if (u.type == GL_FLOAT_VEC4) glUniform4f(u.location, c.r, c.g, c.b, c.a);
                else glUniform3f(u.location, c.r, c.g, c.b);
                break;
            }
            case GL_SAMPLER_2D: {
                GLuint id = 0;
                if (material && material->hasTexture(name)) id = texture(material->getTexture(name));
                else if (entry && entry->textures.count(name)) id = namedTexture(entry->textures.find(name)->second);
                else id = namedTexture("white");
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                glBindTexture(GL_TEXTURE_2D, id);
                break;
            }
            default: break;  // a type the bag has no values for
        }
    }
    // Code such as upload binds to whichever unit is active, so unit 0 is made active again.
    glActiveTexture(GL_TEXTURE0);
}

void GlDevice::drawFullScreen() {
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Draws source into destination through the material's pass, or copies it when there is no
// material or its shader can't be used. Equal ids are refused, because GL doesn't define reading a
// texture while drawing into it.
void GlDevice::blit(const RenderImage& source, const RenderImage& destination, const Material* material, float time) {
    if (!source.valid() || !destination.valid() || source.id == destination.id) return;
    GlTarget& out = target(destination.id);
    out.bind();
    // These are switched off and not restored, so whatever draws next must set the state it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    GlProgram* p = nullptr;
    const ShaderEntry* entry = nullptr;
    if (material) {
        entry = shaders_->find(material->shader());
        // insert reports whether the name is new, so each shader is warned about once and not
        // every frame.
        if (entry && entry->kind == ShaderKind::Pass) p = program(material->shader());
        else if (warned_.insert(material->shader()).second)
            Log::warning("shader '" + material->shader() + "' is " + (entry ? "not a full-screen pass" : "unknown") +
                         "; the image passes through unchanged");
    }
    // A pass that failed to build ends up here too, so the chain of passes still gets its image.
    const bool copy = p == nullptr;
    if (copy) p = &builtin(Builtin::Copy);
    glUseProgram(p->id());
    // _MainTex is skipped because the source image goes there, whatever the material holds under
    // that name.
    if (!copy) applyMaterial(*p, material, entry, "_MainTex");
    if (const auto* u = samplerOf(*p, "_MainTex")) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u->unit));
        glBindTexture(GL_TEXTURE_2D, target(source.id).texture());
        glActiveTexture(GL_TEXTURE0);
    }
    // Must come after applyMaterial, which treats _Time and _ScreenParams like any property and
    // would put them back to a default or zero. _ScreenParams is the destination's size and its
    // inverse: 1280 by 720 gives (1280, 720, 1/1280, 1/720).
    if (GLint at = p->location("_Time"); at >= 0) glUniform1f(at, time);
    if (GLint at = p->location("_ScreenParams"); at >= 0)
        glUniform4f(at, static_cast<float>(out.width()), static_cast<float>(out.height()), 1.0f / out.width(),
                    1.0f / out.height());
    drawFullScreen();
    glUseProgram(0);
}

namespace {
// GL's rows go from the bottom; ours from the top.
std::shared_ptr<Image> readBound(int width, int height) {
    auto image = std::make_shared<Image>(width, height, 3);
    std::vector<std::uint8_t> rows(image->pixels().size());
    // Rows are wanted without padding, as the stride below assumes: at a width of 5 a row is 15
    // bytes, which the default would round up to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = static_cast<size_t>(width) * 3;
    // With a height of 720, row 0 of the image is taken from GL's row 719 and the last from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * stride), stride,
                    image->pixels().begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
    return image;
}
}  // namespace

std::shared_ptr<Image> GlDevice::read(int targetId) {
    const GlTarget& t = target(targetId);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer());
    auto image = readBound(t.width(), t.height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

// Reads the back buffer, so it must run after drawing and before the buffers are swapped. A size
// of 0 is raised to 1, so the image always has a pixel.
std::shared_ptr<Image> GlDevice::readWindow(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return readBound(std::max(width, 1), std::max(height, 1));
}

void GlDevice::present(const RenderImage& image, int width, int height) {
    // Without a valid image the 3D view itself is shown.
    const GlTarget& t = target(image.valid() ? image.id : viewTarget);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches to the window if the sizes differ, without smoothing.
    glBlitFramebuffer(0, 0, t.width(), t.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the window bound with a viewport over its whole area, so what is drawn next lands on
    // top of the image.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

}  // namespace platform
