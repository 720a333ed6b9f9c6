/*
 * Keeps a value inside its range and mirrors it in the anchors of the fill and the handle. A press
 * or drag becomes a value by its place across the slider and goes through setValue, which notifies
 * only on a real change; setValueWithoutNotify stores and shows silently.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/InterfaceSystem.h"

namespace platform::ui {

void Slider::declare(ClassBuilder<Slider>& c) {
    c.inherit<Selectable>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value_)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
}

// std::clamp needs the lower bound first, so a range given backwards, such as 10 to 0, is put in
// order here.
float Slider::clamped(float v) const { return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue)); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValue(float v) {
    // NaN would pass through the clamp, as every comparison with it is false.
    if (std::isnan(v)) return;
    const float next = clamped(v);
    // Compared after clamping: setting 1.5 on a 0 to 1 slider already at 1 calls nobody.
    if (next == value_) return;
    setValueWithoutNotify(next);
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    if (std::isnan(v)) return;
    value_ = clamped(v);
    showValue();
}

void Slider::showValue() {
    const float t = normalizedValue();
    if (UiRect* fill = fillRect.get()) fill->anchorMax.x = t;
    if (UiRect* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

// The value from the scene data is brought into range without a call.
void Slider::onCreate() { value_ = clamped(value_); }
void Slider::onEnable() { showValue(); }

void Slider::followPointer(const PointerEvent& event) {
    if (!acceptsInput()) return;
    const Rect area = InterfaceSystem::screenRectOf(object());
    const float width = area.size().x;
    if (width <= 0) return;
    const float t = std::clamp((event.position.x - area.min.x) / width, 0.0f, 1.0f);
    // With a range of 10 to 20 and an area from x 100 to 300, a pointer at 150 gives t = 0.25 and
    // the value 12.5.
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::onPointerDown(const PointerEvent& event) { followPointer(event); }
void Slider::onDrag(const PointerEvent& event) { followPointer(event); }

}  // namespace platform::ui
