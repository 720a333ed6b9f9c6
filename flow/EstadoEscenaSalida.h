#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// The exit after the ending: the escape camera runs from the house, the end
// sign comes up and the game goes back to the menu. It runs once, when its
// object is first switched on (by the ending's animation).
class EstadoEscenaSalida : public platform::Component {
public:
    static void declare(platform::ClassBuilder<EstadoEscenaSalida>& c);

    static constexpr const char* estado_escapar = "CamaraEscapar";
    static constexpr double espera_cartel = 6.7;
    // Counted from the start, as the sign is.
    static constexpr double espera_menu = 12;
    static constexpr const char* escena_menu = "EscenaMenu";

    platform::Ref<platform::SceneObject> camara;  // the escape camera, with "CamaraEscapar"

    void mostrar_cartel_fin();
    void volver_al_menu();

protected:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace encerrado
