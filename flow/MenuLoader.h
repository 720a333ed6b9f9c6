#pragma once

#include "platform/core/Component.h"

namespace encerrado {

// The start-up scene's behaviour: loads the scene at position 1 of the build.
class MenuLoader : public platform::Component {
protected:
    void onFirstRun() override;
};

}  // namespace encerrado
