#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

// An on/off switch: a press flips it. `graphic` (the check mark) is enabled
// exactly while it is on. Every change of state calls `onValueChanged` with
// the new state, whether a press or code made it.
class Toggle : public Selectable {
public:
    static void declare(ClassBuilder<Toggle>& c);

    Ref<Image> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onPointerDown(const PointerEvent& event) override;

protected:
    void onEnable() override;

private:
    void showState();
    bool isOn_ = false;
};

}  // namespace platform::ui
