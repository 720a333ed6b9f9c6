#pragma once

namespace platform {

// The few shaders the renderer itself needs, kept in the code so that a
// broken or missing shader file can never stop the image from reaching the
// screen: the copy of an image, the magenta placeholder and the overlay.
struct BuiltinShaders {
    static const char* const fullScreenVertex;
    static const char* const copyFragment;
    static const char* const placeholderVertex;
    static const char* const placeholderFragment;
    static const char* const overlayVertex;
    static const char* const overlayFragment;
};

}  // namespace platform
