/*
 * Gives each test an engine over an empty data folder of its own, with the services, interface and
 * advertising classes installed. The constructor finishes all of this before a test's body runs,
 * so text from escena() can be loaded straight away. Time then passes through avanzar(), which
 * closes each advertisement it finds up and adds it to the count mostrados() returns.
 */
#include "tests/ads/AnunciosPrueba.h"

#include <atomic>

#include <unistd.h>

#include "ads/AdsManager.h"
#include "ads/Advertising.h"
#include "flow/ArchivoDatos.h"
#include "interface/Interface.h"
#include "platform/ads/AdsModule.h"
#include "platform/core/DataFolder.h"
#include "platform/services/ServicesModule.h"
#include "platform/ui/InterfaceModule.h"

namespace pruebas_anuncios {

AnunciosPrueba::AnunciosPrueba() {
    static std::atomic<int> contador{0};
    // The process id keeps apart tests run in parallel processes, the counter those run within
    // one.
    carpeta_ = std::filesystem::temp_directory_path() /
               ("encerrado-anuncios-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
    std::filesystem::remove_all(carpeta_);
    std::filesystem::create_directories(carpeta_);
    platform::DataFolder::set(carpeta_);
    encerrado::ArchivoDatos::olvidarCarpeta();
    // This flag is static and outlives the engine, so an earlier test's value would carry over.
    encerrado::Advertisements::adsInitialized = false;
    platform::installServices(engine());
    platform::installInterface(engine());
    platform::installAds(engine());
    encerrado::installInterfaceClasses(engine());
    encerrado::installAdvertising(engine());
}

AnunciosPrueba::~AnunciosPrueba() {
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(carpeta_, ec);
}

void AnunciosPrueba::avanzar(double segundos) {
    const double hasta = engine().time().now() + segundos;
    // The small tolerance absorbs rounding in the summed frame times, which could otherwise cost
    // one frame too many.
    while (engine().time().now() < hasta - 1e-9) {
        step();
        if (servicio().adOnScreen()) {
            ++mostrados_;
            servicio().closeAd();
        }
    }
}

std::string AnunciosPrueba::escena(const std::string& camposEnvoltorio, bool conPolitica, const std::string& mas) {
    std::string s = R"({"objects": [{"name": "Anuncios", "components": [{"type": "Advertisements")" +
                    (camposEnvoltorio.empty() ? "" : ", " + camposEnvoltorio) + "}]}";
    if (conPolitica) s += R"(, {"name": "Politica", "components": [{"type": "AdsManager"}]})";
    if (!mas.empty()) s += ", " + mas;
    return s + "]}";
}

}  // namespace pruebas_anuncios
