/*
 * Keeps the options chosen in the menu for the scenes that follow. EstablecerOpciones fills the
 * instance and tells the ads and analytics managers that a game starts. The static getters read
 * that instance or fall back to defaults, so a scene opened without the menu still gets a full
 * set.
 */
#include "flow/EstadoJuego.h"

#include "ads/AdsManager.h"
#include "ads/AnalyticsManager.h"
#include "platform/core/Engine.h"

namespace encerrado {

void EstadoJuego::declare(platform::ClassBuilder<EstadoJuego>& c) {
    platform::EnumNames::declare<Dificultad>({{"Extrema", Dificultad::Extrema},
                                              {"Dificil", Dificultad::Dificil},
                                              {"Normal", Dificultad::Normal},
                                              {"Facil", Dificultad::Facil},
                                              {"Fantasma", Dificultad::Fantasma}});
}

void EstadoJuego::onCreate() { publishPersistent(estadoJuego); }

void EstadoJuego::EstablecerOpciones(Dificultad d, bool bloqueos, bool crujen, bool fantasma, std::string codigo) {
    dificultad = d;
    bloqueosAdicionales = bloqueos;
    pisosCrujen = crujen;
    modoFantasma = fantasma;
    codigoEnEscena = std::move(codigo);
    // Tests the difficulty and not the fantasma flag; EstadoMenu::Jugar derives both from the same
    // value.
    if (d == Dificultad::Fantasma)
        if (AdsManager* ads = AdsManager::instance.get()) ads->OnStartGhostMode();
    if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) analytics->OnStartGame();
}

EstadoJuego::Dificultad EstadoJuego::dificultadActual() {
    // The fallback repeats the member's initial value, so change both together.
    return estadoJuego ? estadoJuego->dificultad : Dificultad::Dificil;
}
bool EstadoJuego::bloqueosAdicionalesActual() { return estadoJuego && estadoJuego->bloqueosAdicionales; }
bool EstadoJuego::pisosCrujenActual() { return estadoJuego && estadoJuego->pisosCrujen; }
bool EstadoJuego::modoFantasmaActual() { return estadoJuego && estadoJuego->modoFantasma; }
std::string EstadoJuego::codigoEnEscenaActual() {
    // No instance and no stored code both give an empty string.
    return estadoJuego && estadoJuego->codigoEnEscena ? *estadoJuego->codigoEnEscena : std::string();
}

}  // namespace encerrado
