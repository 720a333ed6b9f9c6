#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRect.h"

namespace platform::ui {

// A value between `minValue` and `maxValue`, set by pressing or dragging
// across the slider's rectangle, from its left edge (minimum) to its right
// edge (maximum). The fill's right anchor and the handle's anchors follow
// the value. Every change calls `onValueChanged` with the new value,
// whether a pointer or code made it.
class Slider : public Selectable, public DragHandler {
public:
    static void declare(ClassBuilder<Slider>& c);

    float minValue = 0;
    float maxValue = 1;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Kept inside the range.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // Where in the range the value lies, 0 to 1.
    float normalizedValue() const;

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

protected:
    void onCreate() override;
    void onEnable() override;

private:
    float clamped(float v) const;
    void followPointer(const PointerEvent& event);
    void showValue();
    float value_ = 0;
};

}  // namespace platform::ui
