#pragma once

// A small house for the enemy's tests: a walkable floor, the player's
// capsule (its origin at the capsule's centre), the enemy with his agent,
// states, voice, footsteps, trigger volume and sight, and whatever a test
// adds. Short test clips stand for every sound. Real physics and navigation.

#include <string>
#include <vector>

#include "platform/audio/AudioRequest.h"
#include "platform/core/Math.h"
#include "tests/support/EngineFixture.h"

namespace encerrado {
class Psicopata;
class VistaPsicopata;
class Voz;
}  // namespace encerrado

namespace pruebas_enemigo {

struct Casa {
    platform::vec3 enemigo{0, 0, 0};
    platform::vec3 jugador{0, 0.9f, 20};
    std::string tagPiso = "Piso";
    // Waypoints of the patrol, as scene objects "Punto0", "Punto1"...
    std::vector<platform::vec3> puntos{{-6, 0, -6}, {6, 0, -6}};
    // More scene objects.
    std::string extra;
    // Extra fields of the voice component.
    std::string voz;
    bool estadoJuego = false;
    // The generated body under the enemy ("Cuerpo", its bones and looks),
    // whose animator then drives him.
    bool cuerpo = false;
};

class CasaDelEnemigo : public testing_support::EngineFixture {
protected:
    CasaDelEnemigo();

    // Loads the house; the first frame (first runs) is not run yet.
    void cargar(const Casa& casa);

    encerrado::Psicopata& enemigo();
    encerrado::VistaPsicopata& vista();
    encerrado::Voz& voz();
    platform::Component* estado(const std::string& clase);
    void mover(const std::string& nombre, const platform::vec3& a);
    platform::vec3 posicion(const std::string& nombre);

    // Requests of the recording backend: plays on one source ("Psicopata/Pasos"), or one-shots.
    std::vector<platform::AudioRequest> reproducciones(const std::string& fuente);
    std::vector<platform::AudioRequest> sonidos(const std::string& clip);
    void olvidarSonidos();

    // Steps frames until `cond` holds or `segundos` pass; true if it held.
    template <class F>
    bool hasta(F cond, double segundos) {
        const double fin = engine().time().now() + segundos;
        while (engine().time().now() < fin) {
            if (cond()) return true;
            step();
        }
        return cond();
    }
};

}  // namespace pruebas_enemigo
