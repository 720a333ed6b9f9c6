#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/Image.h"

namespace platform {

class ShaderLibrary;

// How a material's surface meets what is behind it.
enum class BlendMode { Opaque, Transparent };

// A shader name and a bag of named floats, colours and textures. Renderers
// that name the same material asset share one Material, so a change through
// one shows on all. The bag belongs to the material, not to its shader: a
// shader switch keeps every value, and the shader reads the uniforms whose
// names it has.
//
// File (JSON under assets/materials/):
//   { "shader": "Standard", "blend": "opaque" | "transparent",
//     "floats": { "_Glossiness": 0.3 },
//     "colors": { "_Color": [1, 0, 0, 1] },
//     "textures": { "_MainTex": "textures/wood.png" } }
// Every key may be left out ("Standard", opaque, empty bag).
class Material {
public:
    // The main colour's property name.
    static constexpr const char* mainColor = "_Color";

    explicit Material(std::string shader = "Standard");

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::string& shader() const { return shader_; }
    void setShader(std::string name);
    BlendMode blend() const { return blend_; }
    void setBlend(BlendMode mode);

    void setFloat(const std::string& name, float value);
    float getFloat(std::string_view name, float fallback = 0) const;
    bool hasFloat(std::string_view name) const;

    void setColor(const std::string& name, const Color& value);
    Color getColor(std::string_view name, Color fallback = {}) const;
    bool hasColor(std::string_view name) const;
    // The main colour ("_Color"), white when unset.
    Color color() const { return getColor(mainColor); }
    void setColor(const Color& value) { setColor(mainColor, value); }

    // A texture may be set to none, which unsets it.
    void setTexture(const std::string& name, std::shared_ptr<const Image> image);
    std::shared_ptr<const Image> getTexture(std::string_view name) const;
    bool hasTexture(std::string_view name) const;

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, std::shared_ptr<const Image>, std::less<>>& textures() const { return textures_; }

    // Bumped on every change.
    unsigned version() const { return version_; }

    // Reads a material file. Textures are assets loaded through `loadImage`;
    // a missing one is a warning and is replaced by the placeholder picture.
    // An unknown shader is a warning too (the surface is drawn as the
    // placeholder). Null with `error` set when the file itself is wrong.
    using ImageLoader = std::function<std::shared_ptr<const Image>(const std::string& path, std::string& error)>;
    static std::shared_ptr<Material> load(const std::filesystem::path& file, const ShaderLibrary& shaders,
                                          const ImageLoader& loadImage, std::string& error);
    // The same from data already read; `file` names it in messages.
    static std::shared_ptr<Material> parse(const nlohmann::json& data, const std::string& file,
                                           const ShaderLibrary& shaders, const ImageLoader& loadImage,
                                           std::string& error);

    // The magenta picture and material that stand in for missing ones; the
    // placeholder material's shader is "Hidden/Placeholder".
    static std::shared_ptr<const Image> placeholderImage();
    static std::shared_ptr<Material> placeholder();
    bool isPlaceholder() const { return placeholder_; }

private:
    std::string name_;
    std::string shader_;
    BlendMode blend_ = BlendMode::Opaque;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> textures_;
    unsigned version_ = 0;
    bool placeholder_ = false;
};

}  // namespace platform
