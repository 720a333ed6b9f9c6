#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::ui {

// A choice among texts. A press opens the option list under the dropdown,
// drawn over the rest of its canvas; a press on an option chooses it and
// closes the list, a press anywhere else only closes it. `captionText`
// shows the chosen option. Every change of the index calls
// `onValueChanged` with the new index, whether a press or code made it.
//
// The list is made of objects created under the canvas while it is open:
// "Dropdown Blocker" (covers the screen), "Dropdown List", and one
// "Item <i>: <option>" per option.
class Dropdown : public Selectable {
public:
    static void declare(ClassBuilder<Dropdown>& c);

    std::vector<std::string> options;
    Ref<Text> captionText;
    Event<int> onValueChanged;
    // The list's look. An item height of 0 is the dropdown's own height.
    float itemHeight = 0;
    Color listColor{1, 1, 1, 1};
    Color highlightColor{0.85f, 0.85f, 0.85f, 1};
    Color itemTextColor{0, 0, 0, 1};
    int itemFontSize = 14;

    int value() const { return value_; }
    // Kept among the options (0 when there are none).
    void setValue(int index);
    void setValueWithoutNotify(int index);
    // Shows the chosen option's text again, after a change of `options`.
    void refreshShownValue();

    bool isExpanded() const { return static_cast<bool>(list_); }
    void show();
    void hide();
    // An option of the open list was pressed.
    void choose(int index);
    SceneObject* list() const { return list_.get(); }

    void onPointerDown(const PointerEvent& event) override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    int clamped(int index) const;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
    int value_ = 0;
};

}  // namespace platform::ui
