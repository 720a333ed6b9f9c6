#pragma once

#include "platform/core/Component.h"
#include "platform/core/ComponentClass.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

// The rectangle of an interface element inside its parent's, in the canvas's
// design units, in screen axes (x right, y down; anchor (0, 0) is the
// parent's top-left corner, (1, 1) its bottom-right):
//   - the anchors mark a region of the parent (equal anchors: a point);
//   - the size is added to that region's size (with equal anchors it is
//     simply the size);
//   - the pivot is the point of this rectangle that sits at the anchors'
//     reference point, moved by the anchored position.
// An object in an interface tree without a UiRect takes its parent's
// rectangle. The transform's position, rotation and scale play no part.
class UiRect : public Component {
public:
    static void declare(ClassBuilder<UiRect>& c);

    vec2 anchorMin{0.5f, 0.5f};
    vec2 anchorMax{0.5f, 0.5f};
    vec2 pivot{0.5f, 0.5f};
    vec2 anchoredPosition{0, 0};
    vec2 size{100, 100};

    void setAnchoredPosition(vec2 p) { anchoredPosition = p; }

    // This rectangle inside `parent`, in the same units.
    Rect placeIn(const Rect& parent) const;
    // Where it is on the screen now, in pixels.
    Rect worldRect() const;
};

}  // namespace platform::ui
