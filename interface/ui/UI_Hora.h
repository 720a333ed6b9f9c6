#pragma once

#include "platform/core/Component.h"

namespace platform::ui {
class Text;
}

namespace encerrado {

// The clock shown when an hour is lost: the scene's hour as "0h:00", with a
// warning when it is the last one.
class UI_Hora : public platform::Component {
public:
    platform::Ref<platform::ui::Text> componente_texto;

protected:
    void onCreate() override;
    void onEnable() override;
};

}  // namespace encerrado
