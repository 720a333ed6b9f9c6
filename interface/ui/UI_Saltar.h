#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace encerrado {

class Exterior;

// The intro's skip button: hands its press to the scene's intro sequence.
class UI_Saltar : public platform::Component, public platform::ui::PointerDownHandler {
public:
    static void declare(platform::ClassBuilder<UI_Saltar>& c);

    platform::Ref<Exterior> exterior;

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onCreate() override;
};

}  // namespace encerrado
