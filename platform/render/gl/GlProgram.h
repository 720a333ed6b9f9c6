#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A linked GLSL program and its active uniforms by name (arrays under their
// bare name). Samplers get texture units in the order they are found.
class GlProgram {
public:
    struct Uniform {
        GLint location = -1;
        GLenum type = 0;
        GLint size = 1;
        int unit = -1;  // samplers only
    };

    // Sources without a #version line: the device puts its own first.
    static std::unique_ptr<GlProgram> build(const std::string& name, const std::string& vertex,
                                            const std::string& fragment, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return id_; }
    const std::string& name() const { return name_; }
    const Uniform* uniform(std::string_view name) const;
    GLint location(std::string_view name) const;
    const std::map<std::string, Uniform, std::less<>>& uniforms() const { return uniforms_; }

private:
    GlProgram() = default;
    GLuint id_ = 0;
    std::string name_;
    std::map<std::string, Uniform, std::less<>> uniforms_;
};

}  // namespace platform
