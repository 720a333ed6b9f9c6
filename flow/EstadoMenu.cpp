/*
 * Runs the main menu. Creation finds the audio source, reads the addresses and warns about missing
 * references. Jugar reads the widgets, stores the options in EstadoJuego and starts the routine
 * Saltar, which shows the loader and asks for the game scene after a short wait. Panels open after
 * a delay through callLater and close at once with a sound.
 */
#include "flow/EstadoMenu.h"

#include "flow/AdministradorCodigo.h"
#include "flow/EstadoJuego.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {

// An unset reference is passed over, so callers need no check of their own.
void mostrar(const platform::Ref<platform::SceneObject>& objeto, bool visible) {
    if (platform::SceneObject* o = objeto.get()) o->setActive(visible);
}

// Seconds between showing the loader and asking for the scene; Exterior waits equally long.
constexpr double esperaAntesDeCargar = 1.5;

}  // namespace

void EstadoMenu::declare(platform::ClassBuilder<EstadoMenu>& c) {
    // mostrar_carpeta and mostrar_opciones are handed to callLater as strings, so these names and
    // those strings must stay equal.
    c.field("dificultadCheck", &EstadoMenu::dificultadCheck)
        .field("bloqueosAdicionalesCheck", &EstadoMenu::bloqueosAdicionalesCheck)
        .field("cargador", &EstadoMenu::cargador)
        .field("cargando", &EstadoMenu::cargando)
        .field("carpeta", &EstadoMenu::carpeta)
        .field("opciones", &EstadoMenu::opciones)
        .field("selected", &EstadoMenu::selected)
        .method("Jugar", &EstadoMenu::Jugar)
        .method("selector_de_dificultad_desplegado", &EstadoMenu::selector_de_dificultad_desplegado)
        .method("selector_de_dificultad_seleccionado", &EstadoMenu::selector_de_dificultad_seleccionado)
        .method("ActivarCarpeta", &EstadoMenu::ActivarCarpeta)
        .method("ActivarOpciones", &EstadoMenu::ActivarOpciones)
        .method("mostrar_carpeta", &EstadoMenu::mostrar_carpeta)
        .method("mostrar_opciones", &EstadoMenu::mostrar_opciones)
        .method("ClosePlayMenu", &EstadoMenu::ClosePlayMenu)
        .method("DesactivarOpciones", &EstadoMenu::DesactivarOpciones)
        .method("RateClicked", &EstadoMenu::RateClicked)
        .method("ShareClicked", &EstadoMenu::ShareClicked)
        .method("OnClickPrivacyPolicy", &EstadoMenu::OnClickPrivacyPolicy)
        .method("OnClickTwitter", &EstadoMenu::OnClickTwitter)
        .method("OnClickInstagram", &EstadoMenu::OnClickInstagram)
        .method("OnClickFacebook", &EstadoMenu::OnClickFacebook)
        .method("OnClickVorlune", &EstadoMenu::OnClickVorlune)
        .method("ActivarCodigoCartel", &EstadoMenu::ActivarCodigoCartel)
        .method("DesactivarCodigoCartel", &EstadoMenu::DesactivarCodigoCartel);
}

void EstadoMenu::onCreate() {
    // Looked up on this object and not set from the scene, which is why fuente_audio is absent
    // from declare.
    fuente_audio = getComponent<platform::AudioSource>();
    direcciones = Direcciones::leer(engine().project());
    // Only warns: creation goes on, and the methods below test the widgets and panels again before
    // using them.
    const auto falta = [this](bool presente, const char* que) {
        if (!presente) platform::Log::warning(describe() + ": no " + que + " set");
    };
    falta(static_cast<bool>(fuente_audio), "audio source on this object; the menu is silent");
    falta(static_cast<bool>(dificultadCheck), "dificultadCheck (difficulty dropdown)");
    falta(static_cast<bool>(bloqueosAdicionalesCheck), "bloqueosAdicionalesCheck (extra-locks toggle)");
    falta(static_cast<bool>(cargador), "cargador");
    falta(static_cast<bool>(cargando), "cargando");
    falta(static_cast<bool>(carpeta), "carpeta");
    falta(static_cast<bool>(opciones), "opciones");
}

// Without a dropdown the answer is Dificil, the same default EstadoJuego uses.
int EstadoMenu::Dificultad() const {
    const platform::ui::Dropdown* d = dificultadCheck.get();
    return d ? d->value() : static_cast<int>(EstadoJuego::Dificultad::Dificil);
}

// Difficulty 2 gives 4, or 5 with the toggle on. Difficulty 0 gives 6 either way, because
// EstadoEscena shows everything there without reading the option. Difficulty 4 counts like 1, as
// the two share a case in EstadoEscena.
int EstadoMenu::bloqueos(int dificultad, bool adicionales) {
    const int extra = adicionales ? 1 : 0;
    switch (dificultad) {
        case 0: return 6;
        case 1: return 5 + extra;
        case 2: return 4 + extra;
        case 3: return 3 + extra;
        case 4: return 5 + extra;
        default: return -1;
    }
}

int EstadoMenu::BloqueosPorDificultad() const {
    const platform::ui::Toggle* t = bloqueosAdicionalesCheck.get();
    // A missing toggle counts as switched off, here and in Jugar.
    return bloqueos(Dificultad(), t && t->isOn());
}

void EstadoMenu::Jugar() {
    // A second press would store the options again, start a second
    // ghost-mode timer and load the game twice.
    if (jugando_) return;
    // Nothing in this class clears the flag; a new menu instance starts with it false.
    jugando_ = true;
    const int d = Dificultad();
    const platform::ui::Toggle* t = bloqueosAdicionalesCheck.get();
    const bool extra = t && t->isOn();
    // Creaking floors go with Extrema, Dificil and Fantasma. So d = 4 sets both flags, d = 1 only
    // this one and d = 2 neither.
    const bool pisosCrujen = d == 0 || d == 1 || d == 4;
    const bool modoFantasma = d == 4;
    // Without an instance the game still starts, but the getters of EstadoJuego then answer
    // Dificil with no extra locks, whatever the widgets show.
    if (EstadoJuego* estado = EstadoJuego::estadoJuego.get())
        estado->EstablecerOpciones(static_cast<EstadoJuego::Dificultad>(d), extra, pisosCrujen, modoFantasma,
                                   AdministradorCodigo::codigoActual());
    else
        platform::Log::warning(describe() + ": no EstadoJuego; the game starts with its default options");
    mostrar(cargando, true);
    startRoutine(Saltar(), "Saltar");
}

// The loader is switched on before its animator is asked to play, since an animator binds only
// once its object is shown. The wait suspends just this routine, so the animation can run before
// the load begins.
platform::Routine EstadoMenu::Saltar() {
    mostrar(cargador, true);
    if (platform::SceneObject* o = cargador.get())
        if (auto* animador = o->getComponent<platform::Animator>()) animador->play("Cargar");
    co_await platform::Seconds{esperaAntesDeCargar};
    engine().scenes().loadAsync("EscenaJuego");
}

void EstadoMenu::reproducir_sonido_seleccionar(int tipo, float volumen) {
    const Sonidos* sonidos = Sonidos::sonidos.get();
    // Without the sound list the menu stays silent and carries on.
    if (!sonidos) return;
    Reproduccion::en_fuente(fuente_audio.get(), tipo == 1 ? sonidos->seleccionar : sonidos->seleccionar_2, volumen);
}

void EstadoMenu::selector_de_dificultad_desplegado() { reproducir_sonido_seleccionar(1, 0.25f); }
void EstadoMenu::selector_de_dificultad_seleccionado() { reproducir_sonido_seleccionar(2, 0.2f); }

// callLater takes a method name, so opening is split in two: this method carries the delay and
// mostrar_carpeta does the work. ActivarOpciones follows the same pattern.
void EstadoMenu::ActivarCarpeta(float retardo) { callLater("mostrar_carpeta", retardo); }
void EstadoMenu::ActivarOpciones(float retardo) { callLater("mostrar_opciones", retardo); }
void EstadoMenu::mostrar_carpeta() { mostrar(carpeta, true); }
void EstadoMenu::mostrar_opciones() { mostrar(opciones, true); }

void EstadoMenu::ClosePlayMenu() {
    mostrar(carpeta, false);
    // The sound comes from this object's own source, not from the panel that was just hidden.
    reproducir_sonido_seleccionar(2, 0.5f);
    // Hides the highlight so that no button stays marked once the panel is closed.
    mostrar(selected, false);
}

void EstadoMenu::DesactivarOpciones() {
    mostrar(opciones, false);
    reproducir_sonido_seleccionar(2, 0.5f);
    mostrar(selected, false);
}

// An address the project lacks was reported when the menu was created.
void EstadoMenu::RateClicked() {
    if (direcciones.tienda.empty()) return;
    // Where the engine has no Application subsystem, the press does nothing.
    if (auto* app = engine().subsystem<platform::Application>()) app->openAddress(direcciones.tienda);
}

// Shares the same store address that RateClicked opens.
void EstadoMenu::ShareClicked() {
    if (direcciones.tienda.empty()) return;
    if (auto* app = engine().subsystem<platform::Application>()) app->shareText(direcciones.tienda);
}

void EstadoMenu::OnClickPrivacyPolicy() {
    if (direcciones.privacidad.empty()) return;
    if (auto* app = engine().subsystem<platform::Application>()) app->openAddress(direcciones.privacidad);
}

}  // namespace encerrado
