/*
 * Sets up a game with the house scene loaded and gives tests their ways into it. Objects are
 * reached by name path through the roots of the active scene, so the lookups depend on the scene
 * that the constructor loads last. Sound is checked afterwards from the requests kept by the audio
 * system's recording backend, which can be filtered or cleared.
 */
#include "tests/scenes/CasaDePrueba.h"

#include "app/GameSetup.h"
#include "enemy/Psicopata.h"
#include "interface/effects/Parpadeo.h"
#include "platform/ads/AdService.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"

namespace pruebas_casa {

CasaDePrueba::CasaDePrueba(Intersticiales intersticiales) {
    encerrado::setupGame(engine(), platform::CommandLine{});
    // The ad script is in place before the scene loads, so an interstitial asked for during
    // loading already meets it.
    if (intersticiales == Intersticiales::Ninguno)
        engine().subsystem<platform::AdService>()->script().setLoads(platform::AdUnit::Interstitial,
                                                                      platform::AdLoadOutcome::never());
    loadSceneFile("scenes/EscenaJuego.json", "EscenaJuego");
}

platform::SceneObject* CasaDePrueba::at(const std::string& path) {
    // Drops the leading slash: "/Casa/Planta baja" becomes root "Casa" and child path "Planta
    // baja". An empty path makes substr throw.
    const std::string rest = path.substr(1);
    const size_t slash = rest.find('/');
    for (platform::SceneObject* root : engine().activeScene().roots())
        if (root->name() == rest.substr(0, slash)) {
            if (slash == std::string::npos) return root;
            // A root that matches by name but lacks the child does not end the search; a later
            // root of the same name is still tried.
            if (platform::Transform* t = root->transform().find(rest.substr(slash + 1))) return &t->object();
        }
    return nullptr;
}

encerrado::Psicopata& CasaDePrueba::enemigo() { return *at("/Psicopata")->getComponent<encerrado::Psicopata>(); }

void CasaDePrueba::ojosAbiertos() {
    // The extra 0.05 s carries the clock past the end of both phases instead of stopping right on
    // it.
    stepSeconds(encerrado::Parpadeo::tiempo_ojos_cerrados + encerrado::Parpadeo::tiempo_hasta_moverse + 0.05);
}

std::vector<platform::AudioRequest> CasaDePrueba::pedidos_donde(
    const std::function<bool(const platform::AudioRequest&)>& elegir) {
    // Holds copies, so a result stays usable after olvidar_sonidos clears the log.
    std::vector<platform::AudioRequest> out;
    for (const auto& r : engine().subsystem<platform::AudioSystem>()->recording()->requests())
        if (elegir(r)) out.push_back(r);
    return out;
}

void CasaDePrueba::olvidar_sonidos() { engine().subsystem<platform::AudioSystem>()->recording()->clearRequests(); }

}  // namespace pruebas_casa
