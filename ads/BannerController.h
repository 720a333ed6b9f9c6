#pragma once

#include "platform/core/Component.h"

namespace encerrado {

// A banner at the top of the screen while this component is enabled.
class BannerController : public platform::Component {
protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace encerrado
