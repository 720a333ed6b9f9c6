#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::ui {

// A one-line text entry. A press gives it the focus; while focused it takes
// the letters typed (up to `characterLimit` letters, 0 meaning no limit),
// backspace deletes the last letter, and enter ends the edit. The edit also
// ends when a press lands anywhere else, before that press reaches its
// target. Ending the edit calls `onEndEdit` with the text. `textComponent`
// shows the text. Hiding or disabling a focused field drops the focus
// without ending the edit.
class InputField : public Selectable {
public:
    static void declare(ClassBuilder<InputField>& c);

    int characterLimit = 0;
    Ref<Text> textComponent;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit.
    void setText(std::string text);
    bool isFocused() const;
    void focus();
    // Ends the edit if focused: the focus goes, then `onEndEdit` is called.
    void endEdit();

    void onPointerDown(const PointerEvent& event) override;

    // The focused field's share of this frame's keyboard (interface system).
    void type(std::string_view letters);
    void deleteLast();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void limit();
    void showText();
    std::string text_;
};

}  // namespace platform::ui
