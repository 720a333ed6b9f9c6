/*
 * Works out an element's rectangle from its parent's, and leaves finding the place on the screen
 * to InterfaceSystem.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/Engine.h"
#include "platform/ui/InterfaceSystem.h"

namespace platform::ui {

void UiRect::declare(ClassBuilder<UiRect>& c) {
    c.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("anchoredPosition", &UiRect::anchoredPosition)
        .field("size", &UiRect::size);
}

Rect UiRect::placeIn(const Rect& parent) const {
    const vec2 extent = parent.size();
    const vec2 regionMin = parent.min + anchorMin * extent;
    const vec2 regionMax = parent.min + anchorMax * extent;
    // In a parent 800 wide, anchors 0 and 1 with size -20 give a width of 780; with pivot 0.5 the
    // reference is 400, so the element spans 10 to 790.
    const vec2 own = regionMax - regionMin + size;
    const vec2 reference = regionMin + (regionMax - regionMin) * pivot;
    const vec2 min = reference + anchoredPosition - own * pivot;
    return {min, min + own};
}

Rect UiRect::worldRect() const { return InterfaceSystem::screenRectOf(object()); }

}  // namespace platform::ui
