#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioRequest.h"
#include "tests/support/EngineFixture.h"

namespace encerrado {
class Psicopata;
}

namespace pruebas_casa {

// The game set up headless with the real house (scenes/EscenaJuego.json)
// loaded, and the lookups and waits that the house's tests share.
class CasaDePrueba : public testing_support::EngineFixture {
protected:
    // Whether interstitials may fill: by default none does, so none covers
    // the game and holds its time.
    enum class Intersticiales { Ninguno, ComoEnElJuego };
    explicit CasaDePrueba(Intersticiales intersticiales = Intersticiales::Ninguno);

    // The object at an absolute path of names, "/Casa/Planta baja/...".
    platform::SceneObject* at(const std::string& path);
    platform::SceneObject& jugador() { return *at("/Jugador"); }
    encerrado::Psicopata& enemigo();

    // Until the eyelids have opened the player neither walks nor looks.
    void ojosAbiertos();

    // The recorded audio requests that `elegir` takes, in order.
    std::vector<platform::AudioRequest> pedidos_donde(const std::function<bool(const platform::AudioRequest&)>& elegir);
    void olvidar_sonidos();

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

}  // namespace pruebas_casa
