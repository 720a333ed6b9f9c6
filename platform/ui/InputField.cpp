/*
 * Keeps a one-line text within its letter limit and copies it to the text component after each
 * change. The focus is not stored here but in the interface system, so at most one field holds it,
 * and the methods compare the system's focused field with this one.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/Utf8.h"

namespace platform::ui {

void InputField::declare(ClassBuilder<InputField>& c) {
    c.inherit<Selectable>()
        .field("text", &InputField::text_)
        .field("characterLimit", &InputField::characterLimit)
        .field("textComponent", &InputField::textComponent)
        .field("onEndEdit", &InputField::onEndEdit);
}

// Scene data may bring a text longer than the limit.
void InputField::onCreate() { limit(); }
void InputField::onEnable() { showText(); }

void InputField::onDisable() {
    if (InterfaceSystem* system = engine().subsystem<InterfaceSystem>(); system && system->focused() == this)
        system->setFocus(nullptr);
}

void InputField::setText(std::string text) {
    text_ = std::move(text);
    limit();
    showText();
}

void InputField::limit() {
    if (characterLimit <= 0) return;
    while (Utf8::length(text_) > static_cast<size_t>(characterLimit)) Utf8::popBack(text_);
}

void InputField::showText() {
    if (Text* t = textComponent.get()) t->text = text_;
}

bool InputField::isFocused() const {
    const InterfaceSystem* system = engine().subsystem<InterfaceSystem>();
    return system && system->focused() == this;
}

void InputField::focus() {
    InterfaceSystem* system = engine().subsystem<InterfaceSystem>();
    if (!system || !acceptsInput()) return;
    // The other field's edit ends first, so its listeners run before this field takes the focus.
    if (InputField* other = system->focused(); other && other != this) other->endEdit();
    system->setFocus(this);
}

void InputField::endEdit() {
    InterfaceSystem* system = engine().subsystem<InterfaceSystem>();
    if (!system || system->focused() != this) return;
    // The focus goes before the call, so a listener that ends the edit again finds nothing to do,
    // and one that focuses another field is not overruled.
    system->setFocus(nullptr);
    onEndEdit.invoke(text_);
}

void InputField::onPointerDown(const PointerEvent&) { focus(); }

void InputField::type(std::string_view letters) {
    if (letters.empty()) return;
    // Control characters (a tab, a stray newline) never enter a one-line field.
    size_t count = Utf8::length(text_);
    // With a limit of 5 and the text "abc", the letters "de", a tab and "f" add d and e, skip the
    // tab and stop at f.
    for (char32_t c : Utf8::decode(letters)) {
        if (c < 0x20 || c == 0x7F) continue;
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        Utf8::append(text_, c);
        ++count;
    }
    showText();
}

void InputField::deleteLast() {
    if (Utf8::popBack(text_)) showText();
}

}  // namespace platform::ui
