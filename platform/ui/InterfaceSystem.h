#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Rect.h"

namespace platform {
class SceneObject;
}

namespace platform::ui {

class Image;
class InputField;
class Text;

// The interface of every loaded scene: lays the canvases out on the screen,
// delivers the frame's pointer events (step 2 of the frame) and draws into
// the overlay's interface list (step 9).
//
// A pointer going down is taken by the topmost drawn image that takes
// presses under it; the nearest object from there up its parents with an
// enabled PointerDownHandler gets the press, and every such handler on it
// is called. Independently, the nearest object up with a DragHandler
// follows that pointer until it is released. A focused input field ends its
// edit before the press reaches any other object.
class InterfaceSystem : public Subsystem {
public:
    static vec2 defaultScreenSize() { return {1280, 720}; }
    static constexpr const char* defaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The pointer that scripted presses use, apart from the mouse and fingers.
    static constexpr int scriptPointer = 1000;

    explicit InterfaceSystem(Engine& engine);

    // The window's drawable size in pixels; the window module sets it.
    void setScreenSize(vec2 pixels);
    vec2 screenSize() const { return screen_; }

    // The face texts use, read on first use. An unusable file is one error
    // line, and texts then draw nothing.
    void setFontFile(std::filesystem::path file);
    const std::filesystem::path& fontFile() const { return fontFile_; }
    const Font* font();
    GlyphAtlas& glyphAtlas() { return atlas_; }

    // Geometry of any object, whether drawn or not. Outside every canvas an
    // object is laid out on the bare screen at one pixel a unit.
    static SceneObject* rootCanvasOf(const SceneObject& object);
    static float scaleOf(const SceneObject& object);
    static Rect screenRectOf(const SceneObject& object);

    // What is drawn this moment, in drawing order.
    struct Element {
        SceneObject* object;
        Rect rect;    // screen pixels
        float scale;  // pixels a design unit
        Image* image;
        Text* text;
        Color tint;   // greying of non-interactable controls
    };
    std::vector<Element> elements() const;
    // The topmost drawn image that takes presses at a screen point.
    SceneObject* hitTest(vec2 point) const;

    InputField* focused() const { return focused_.get(); }
    // Moves the focus without ending any edit (InputField does that).
    void setFocus(InputField* field);

    // Queues a pointer-down and its release at the centre of the object's
    // rectangle, delivered with the next frame's input like a real press.
    bool press(SceneObject& object, std::string& problem);

    void deliverInterface() override;
    void render() override;

private:
    void pointerDown(const PointerEvent& event);
    void collect(SceneObject& object, const Rect& rect, float scale, Color tint, std::vector<Element>& out) const;

    vec2 screen_ = defaultScreenSize();
    std::filesystem::path fontFile_ = defaultFontFile;
    Font font_;
    bool fontTried_ = false;
    GlyphAtlas atlas_;
    Ref<InputField> focused_;
    std::map<int, Ref<SceneObject>> drags_;  // by pointer id
};

}  // namespace platform::ui
