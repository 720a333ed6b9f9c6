#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/physics/LookPad.h"
#include "platform/ui/DragHandler.h"

namespace platform {

// The look pad's touch area: a finger dragged from inside it turns the view
// by the finger's motion.
class LookArea : public Component, public ui::DragHandler {
public:
    static void declare(ClassBuilder<LookArea>& c) { c.field("lookPad", &LookArea::lookPad); }

    Ref<LookPad> lookPad;

    void onDragStart(const PointerEvent& event) override { last_ = event.position; }
    void onDrag(const PointerEvent& event) override {
        if (LookPad* pad = lookPad.get()) pad->addDrag(event.position - last_);
        last_ = event.position;
    }

private:
    vec2 last_{0};
};

}  // namespace platform
