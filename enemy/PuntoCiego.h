#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

class Psicopata;
class VistaPsicopata;

// A spot where the player can shake off a chase: leaving it out of the
// enemy's sight while he chases the player turns him to the alert state.
class PuntoCiego : public platform::Component {
public:
    static void declare(platform::ClassBuilder<PuntoCiego>& c);

    platform::Ref<Psicopata> psicopata;
    platform::Ref<VistaPsicopata> vision_psicopata;

protected:
    void onCreate() override;
    void onTriggerExit(platform::Collider& other) override;
};

}  // namespace encerrado
