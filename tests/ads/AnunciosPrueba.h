#pragma once

// A headless engine with the game's services, the stand-in ad service over a
// data folder of the test's own, and the advertising classes.

#include <filesystem>
#include <string>

#include "ads/Advertisements.h"
#include "platform/ads/AdService.h"
#include "platform/services/PreferenceStore.h"
#include "tests/support/EngineFixture.h"

namespace pruebas_anuncios {

class AnunciosPrueba : public testing_support::EngineFixture {
protected:
    AnunciosPrueba();
    ~AnunciosPrueba() override;

    platform::AdService& servicio() { return *engine().subsystem<platform::AdService>(); }
    platform::PreferenceStore& preferencias() { return *engine().subsystem<platform::PreferenceStore>(); }
    encerrado::Advertisements& envoltorio() { return *encerrado::Advertisements::cachedInstance; }
    // Calls of this name the service received.
    int llamadas(const std::string& nombre) { return servicio().callLog().count(nombre); }
    // Frames until `segundos` of game time have passed, closing every
    // advertisement as soon as it is up (each one counted).
    void avanzar(double segundos);
    int mostrados() const { return mostrados_; }

    // A scene holding the wrapper (its fields as given) and, unless told, the policy.
    static std::string escena(const std::string& camposEnvoltorio = "", bool conPolitica = true,
                              const std::string& mas = "");

private:
    std::filesystem::path carpeta_;
    int mostrados_ = 0;
};

}  // namespace pruebas_anuncios
