#pragma once

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace encerrado {

// A text of the interface shown in the chosen language. It writes itself
// each time it is enabled, and the language manager rewrites it on a change.
class UI_Traducir : public platform::Component {
public:
    static void declare(platform::ClassBuilder<UI_Traducir>& c);

    // The text element of its own object, taken when created.
    platform::Ref<platform::ui::Text> componente_texto;
    std::string TextoEspañol;
    std::string TextoIngles;

    // Spanish only when the kept manager's code is "es"; English otherwise,
    // and without a manager.
    void InicializarTexto();

protected:
    void onCreate() override;
    void onEnable() override;
};

}  // namespace encerrado
