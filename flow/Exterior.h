#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// The outdoor intro in front of the house: 11 s outside, or until the skip
// button is pressed, then the loader and the game scene.
class Exterior : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Exterior>& c);

    static constexpr double duracion_intro = 11;
    static constexpr double espera_cargador = 1.5;
    static constexpr const char* estado_cargar = "Cargar";
    static constexpr const char* escena_juego = "EscenaJuego";

    platform::Ref<platform::SceneObject> cargador;     // the loader, with the state "Cargar"
    platform::Ref<platform::SceneObject> botonSaltar;  // the skip button
    bool saltado = false;

    // The skip routine; the skip button begins it on this component.
    platform::Routine Saltar();
    platform::Routine EsperarIntro();

protected:
    void onCreate() override;
    void onFirstRun() override;

private:
    void mostrar_cargador();
    void cargar_juego();

    // Set when either path has asked for the game scene: the scene is loaded once.
    bool cargando_ = false;
};

}  // namespace encerrado
