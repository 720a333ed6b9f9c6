#pragma once

#include "flow/Direcciones.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioSource;
}
namespace platform::ui {
class Dropdown;
class Toggle;
}  // namespace platform::ui

namespace encerrado {

// The main menu: reads the difficulty and the extra-locks toggle, says how
// many locks they give, stores the options and starts the game scene on
// play, opens and closes its panels, plays its selection sounds and opens
// the store page, the share sheet and the privacy policy. The menu's widgets
// find it in the scene; its other operations are bound to buttons.
class EstadoMenu : public platform::Component {
public:
    static void declare(platform::ClassBuilder<EstadoMenu>& c);

    // Its selected index is the difficulty's value (Extrema 0 ... Fantasma 4).
    platform::Ref<platform::ui::Dropdown> dificultadCheck;
    platform::Ref<platform::ui::Toggle> bloqueosAdicionalesCheck;
    // Shown with its "Cargar" state while the game scene loads.
    platform::Ref<platform::SceneObject> cargador;
    // Shown as soon as play is pressed.
    platform::Ref<platform::SceneObject> cargando;
    platform::Ref<platform::SceneObject> carpeta;
    platform::Ref<platform::SceneObject> opciones;
    // The highlight the menu's buttons move onto the pressed one.
    platform::Ref<platform::SceneObject> selected;

    // Its own audio source, for every selection sound.
    platform::Ref<platform::AudioSource> fuente_audio;
    Direcciones direcciones;

    int Dificultad() const;
    // Final-door locks for the difficulty and the toggle; -1 for no difficulty.
    int BloqueosPorDificultad() const;
    // Stores the options and loads the game scene. Only the first press of
    // a visit to the menu counts.
    void Jugar();
    bool jugando() const { return jugando_; }

    // Tipo 1 is `seleccionar`; any other tipo `seleccionar_2`.
    void reproducir_sonido_seleccionar(int tipo, float volumen);
    void selector_de_dificultad_desplegado();
    void selector_de_dificultad_seleccionado();

    void ActivarCarpeta(float retardo);
    void ActivarOpciones(float retardo);
    void mostrar_carpeta();
    void mostrar_opciones();
    void ClosePlayMenu();
    void DesactivarOpciones();

    void RateClicked();
    void ShareClicked();
    void OnClickPrivacyPolicy();
    // Menu buttons without an action.
    void OnClickTwitter() {}
    void OnClickInstagram() {}
    void OnClickFacebook() {}
    void OnClickVorlune() {}
    void ActivarCodigoCartel() {}
    void DesactivarCodigoCartel() {}

    static int bloqueos(int dificultad, bool adicionales);

protected:
    void onCreate() override;

private:
    platform::Routine Saltar();
    bool jugando_ = false;
};

}  // namespace encerrado
