#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// A place where the player is electrocuted as he walks in.
class ZonaMortal : public platform::Component {
public:
    static void declare(platform::ClassBuilder<ZonaMortal>& c);

protected:
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace encerrado
