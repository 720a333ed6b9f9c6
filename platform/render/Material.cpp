/*
 * Holds a material's shader name, blend mode and named values, and builds materials from JSON.
 * Load reads the file and hands the data to parse, which returns a filled material, or null with
 * the error set. The setters for shader, blend and values raise the version so that a holder of an
 * older number can notice a change; parse writes the members directly, so a parsed material starts
 * at version 0.
 */
#include "platform/render/Material.h"

#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/render/ShaderLibrary.h"

namespace platform {

Material::Material(std::string shader) : shader_(std::move(shader)) {}

void Material::setShader(std::string name) {
    // Naming the current shader again leaves the version alone, whereas setBlend, setFloat,
    // setColor and setTexture raise it even when the value is the same.
    if (name == shader_) return;
    shader_ = std::move(name);
    ++version_;
}

void Material::setBlend(BlendMode mode) {
    blend_ = mode;
    ++version_;
}

void Material::setFloat(const std::string& name, float value) {
    floats_[name] = value;
    ++version_;
}

float Material::getFloat(std::string_view name, float fallback) const {
    // The maps compare with std::less<>, so a string_view is looked up without building a
    // std::string.
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

bool Material::hasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

void Material::setColor(const std::string& name, const Color& value) {
    colors_[name] = value;
    ++version_;
}

Color Material::getColor(std::string_view name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

bool Material::hasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }

void Material::setTexture(const std::string& name, std::shared_ptr<const Image> image) {
    // Erasing on null keeps null pointers out of the map, so hasTexture means there is a picture
    // to use.
    if (image) textures_[name] = std::move(image);
    else textures_.erase(name);
    ++version_;
}

std::shared_ptr<const Image> Material::getTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::hasTexture(std::string_view name) const { return textures_.find(name) != textures_.end(); }

std::shared_ptr<const Image> Material::placeholderImage() {
    // Magenta and black squares: plainly not a texture anyone meant.
    static const std::shared_ptr<const Image> image = [] {
        auto im = std::make_shared<Image>(8, 8, 4);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Squares are 4 pixels wide: (0, 0) sums to 0 and is magenta, (5, 2) sums to 1 + 0
                // = 1 and is black.
                const bool on = ((x / 4) + (y / 4)) % 2 == 0;
                std::uint8_t* p = im->at(x, y);
                p[0] = on ? 255 : 0;
                p[1] = 0;
                p[2] = on ? 255 : 0;
                p[3] = 255;
            }
        return im;
    }();
    return image;
}

// Built on the first call and shared by all callers, so a change made through the returned pointer
// shows wherever the placeholder is used.
std::shared_ptr<Material> Material::placeholder() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Hidden/Placeholder");
        m->setName("(missing material)");
        m->setColor(Color{1, 0, 1, 1});
        // Parse leaves this flag unset, so a file that names the same shader does not count as the
        // placeholder.
        m->placeholder_ = true;
        return m;
    }();
    return material;
}

std::shared_ptr<Material> Material::load(const std::filesystem::path& file, const ShaderLibrary& shaders,
                                         const ImageLoader& loadImage, std::string& error) {
    std::vector<std::string> errors;
    auto data = JsonFile::read(file, errors);
    if (!data) {
        // Only the first reported error is passed on, with a general message if the reader gave
        // none.
        error = errors.empty() ? file.string() + ": cannot be read" : errors.front();
        return nullptr;
    }
    return parse(*data, file.string(), shaders, loadImage, error);
}

std::shared_ptr<Material> Material::parse(const nlohmann::json& data, const std::string& file,
                                          const ShaderLibrary& shaders, const ImageLoader& loadImage,
                                          std::string& error) {
    // Returns nullptr so that "return fail(...)" sets the message and ends the parse at once; the
    // half-filled material is dropped.
    auto fail = [&](const std::string& message) {
        error = file + ": " + message;
        return nullptr;
    };
    if (!data.is_object()) return fail("a material is an object");
    static const char* known[] = {"shader", "blend", "floats", "colors", "textures"};
    for (auto& [key, v] : data.items()) {
        bool found = false;
        // Refusing unknown keys reports a slip such as "color" for "colors", which would otherwise
        // be ignored silently.
        for (const char* k : known) found = found || key == k;
        if (!found) return fail("unknown key '" + key + "' (shader, blend, floats, colors, textures)");
    }
    auto m = std::make_shared<Material>();
    // The name is the file name without folder or extension: "materials/wood.json" gives "wood".
    m->setName(std::filesystem::path(file).stem().string());
    if (data.contains("shader")) {
        if (!data["shader"].is_string()) return fail("\"shader\" is a shader's name");
        m->shader_ = data["shader"].get<std::string>();
    }
    // Runs after the key is read, so it also covers the default shader when none is given. The
    // unknown name is kept in the material.
    if (!shaders.has(m->shader_))
        Log::warning(file + ": unknown shader '" + m->shader_ + "': the surface is drawn as the placeholder");
    if (data.contains("blend")) {
        const auto& b = data["blend"];
        // A value that is not a string equals neither name and ends in the error below, so it
        // needs no type check of its own.
        if (b == "opaque") m->blend_ = BlendMode::Opaque;
        else if (b == "transparent") m->blend_ = BlendMode::Transparent;
        else return fail("\"blend\" is \"opaque\" or \"transparent\"");
    }
    if (data.contains("floats")) {
        if (!data["floats"].is_object()) return fail("\"floats\" is an object of numbers");
        for (auto& [name, v] : data["floats"].items()) {
            if (!v.is_number()) return fail("float '" + name + "' must be a number");
            m->floats_[name] = v.get<float>();
        }
    }
    if (data.contains("colors")) {
        if (!data["colors"].is_object()) return fail("\"colors\" is an object of colours");
        for (auto& [name, v] : data["colors"].items()) {
            const bool sized = v.is_array() && v.size() >= 3 && v.size() <= 4;
            if (!sized) return fail("colour '" + name + "' must be [r, g, b] or [r, g, b, a]");
            // Alpha starts at 1, so [1, 0, 0] becomes (1, 0, 0, 1).
            float c[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) return fail("colour '" + name + "' must hold numbers");
                c[i] = v[i].get<float>();
            }
            m->colors_[name] = {c[0], c[1], c[2], c[3]};
        }
    }
    if (data.contains("textures")) {
        if (!data["textures"].is_object()) return fail("\"textures\" is an object of picture paths");
        for (auto& [name, v] : data["textures"].items()) {
            // Null leaves the texture unset; the placeholder is for pictures that were named but
            // did not load.
            if (v.is_null()) continue;
            if (!v.is_string()) return fail("texture '" + name + "' must be a picture's path or null");
            std::string problem;
            // An empty loader counts as a failed load, so a material can be parsed without one and
            // gets placeholders.
            std::shared_ptr<const Image> image = loadImage ? loadImage(v.get<std::string>(), problem) : nullptr;
            if (!image) {
                Log::warning(file + ": texture '" + name + "': " +
                             (problem.empty() ? "'" + v.get<std::string>() + "' could not be loaded" : problem) +
                             "; the placeholder is used");
                image = placeholderImage();
            }
            m->textures_[name] = std::move(image);
        }
    }
    return m;
}

}  // namespace platform
