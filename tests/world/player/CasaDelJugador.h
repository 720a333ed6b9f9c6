#pragma once

// A small house for the player's death and lost hour: a floor on the agents'
// layer, the player with his body (origin at the capsule's centre, body
// animator 0.9 m below it, camera on the torso), the HUD panels the catch
// shows and hides, the eyelids, the enemy with his agent, states and sight,
// the scene's state, the advertising policy and analytics. Short test clips
// and animations stand for the generated ones. Real physics and navigation.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "tests/support/EngineFixture.h"

namespace encerrado {
class AdsManager;
class EstadoEscena;
class Jugador;
class Psicopata;
class VistaPsicopata;
}  // namespace encerrado

namespace platform {
class Animator;
}

namespace pruebas_jugador {

class CasaDelJugador : public testing_support::EngineFixture {
protected:
    CasaDelJugador();

    // Where the lost hour puts him, and how he faces there.
    static inline const platform::vec3 encierro{6, 0.9f, 6};
    static constexpr float giro_encierro = 90;
    // The enemy's basement point.
    static inline const platform::vec3 sotano{-6, 0, -6};

    // Loads the house with `extra` objects and runs it until the eyelids
    // have opened and given him his movement.
    void cargar(const std::string& extra = "");

    encerrado::Jugador& jugador();
    encerrado::Psicopata& enemigo();
    encerrado::VistaPsicopata& vista();
    encerrado::EstadoEscena& estado();
    encerrado::AdsManager& anuncios();
    // Whether the stand-in ad service fills interstitials; set before cargar.
    // Off, no advertisement covers the game and holds its time.
    bool anuncios_llenos = false;
    // Advertisements shown so far; each is closed as soon as it is up, so
    // that the game runs on.
    int anuncios_mostrados() const { return mostrados_; }
    // A frame, closing an advertisement that covers the game.
    void paso_sin_anuncios(double dt = 0.02);
    platform::Animator& cuerpo();
    bool visible(const std::string& nombre);
    bool se_mueve();
    bool solo_mira();
    // The enemy catches the player, as his sight does when it sees him close.
    void atrapar();
    double ahora() { return engine().time().now(); }
    // Steps frames until `cond` holds or `segundos` pass; true if it held.
    template <class F>
    bool hasta(F cond, double segundos) {
        const double fin = ahora() + segundos;
        while (ahora() < fin) {
            if (cond()) return true;
            step();
        }
        return cond();
    }
    // Plays of the hour's clip on the camera's source.
    int sonidos_de_hora();

    // Steps frames of `dt` for `segundos`; for each named condition, the
    // times after `desde` at which its value changed.
    using Condiciones = std::map<std::string, std::function<bool()>>;
    std::map<std::string, std::vector<double>> cambios(const Condiciones& condiciones, double segundos, double desde,
                                                       double dt = 0.02);

private:
    int mostrados_ = 0;
};

}  // namespace pruebas_jugador
