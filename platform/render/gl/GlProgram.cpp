/*
 * Compiles a vertex and a fragment source, links them and indexes the active uniforms, so that
 * drawers find locations by name without asking GL again. A failure at any step frees what was
 * made, puts GL's log into the caller's error string and gives null. Building leaves no program in
 * use, so callers select theirs afterwards.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace platform {

namespace {
GLuint compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // GL's length counts the closing null and is 0 when there is no log; one byte then still
        // makes an empty string.
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(s, length, nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.c_str();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

std::unique_ptr<GlProgram> GlProgram::build(const std::string& name, const std::string& vertex,
                                            const std::string& fragment, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return nullptr;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Slots take effect at linking, so they are set before it. Vertex layouts rely on them
    // whatever the program: the overlay's feeds 0, 2 and 3 and leaves the normal off.
    glBindAttribLocation(p, 0, "a_position");
    glBindAttribLocation(p, 1, "a_normal");
    glBindAttribLocation(p, 2, "a_uv");
    glBindAttribLocation(p, 3, "a_color");
    glLinkProgram(p);
    // Still attached, the shaders are only marked here; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(p, length, nullptr, log.data());
        error = std::string("link: ") + log.c_str();
        glDeleteProgram(p);
        return nullptr;
    }
    std::unique_ptr<GlProgram> program(new GlProgram());
    program->id_ = p;
    program->name_ = name;
    GLint count = 0, longest = 0;
    glGetProgramiv(p, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(p, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    std::vector<char> buffer(static_cast<size_t>(longest > 0 ? longest : 1) + 1);
    int units = 0;
    glUseProgram(p);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        GLsizei length = 0;
        glGetActiveUniform(p, static_cast<GLuint>(i), static_cast<GLsizei>(buffer.size()), &length, &size, &type,
                           buffer.data());
        std::string uniformName(buffer.data(), static_cast<size_t>(length));
        // GL reports an array as "u_lightColor[0]"; cut to "u_lightColor", it matches what callers
        // ask for and still locates element 0.
        if (auto bracket = uniformName.find('['); bracket != std::string::npos) uniformName.resize(bracket);
        Uniform u;
        u.location = glGetUniformLocation(p, uniformName.c_str());
        u.type = type;
        u.size = size;
        if (type == GL_SAMPLER_2D) {
            // The unit is kept in the program itself, so setting it once, while the program is in
            // use, is enough: two samplers get 0 and 1.
            u.unit = units++;
            glUniform1i(u.location, u.unit);
        }
        if (u.location >= 0) program->uniforms_[uniformName] = u;
    }
    glUseProgram(0);
    return program;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

const GlProgram::Uniform* GlProgram::uniform(std::string_view name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? nullptr : &it->second;
}

GLint GlProgram::location(std::string_view name) const {
    const Uniform* u = uniform(name);
    return u ? u->location : -1;
}

}  // namespace platform
