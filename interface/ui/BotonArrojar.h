#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform::ui {
class Image;
}

namespace encerrado {

// The throw button, shown only while a bone of the enemy is dragged. A press
// does nothing by itself (whatever else the scene puts on the button acts);
// it handles the press so that nothing beneath the button takes it.
class BotonArrojar : public platform::Component, public platform::ui::PointerDownHandler {
public:
    platform::Ref<platform::ui::Image> imagen;

    void onPointerDown(const platform::PointerEvent&) override {}

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
