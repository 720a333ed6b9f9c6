/*
 * Builds the engine for the animation event tests and feeds it assets made in memory, so that no
 * test needs files on disk. Clips, controllers and sounds are stored under paths that scene data
 * names, so they are put in place before the scene is loaded; hasta then runs the frames.
 */
#include "tests/interface/effects/EscenaAnimada.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "app/GameSetup.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioClip.h"

namespace pruebas_efectos {

EscenaAnimada::EscenaAnimada() { encerrado::setupGame(engine(), platform::CommandLine{}); }

void EscenaAnimada::animacion(const std::string& nombre, const std::string& clip) {
    const std::string rutaClip = "pruebas/" + nombre + ".clip.json";
    const std::string rutaControlador = "pruebas/" + nombre + ".controller.json";
    std::vector<std::string> errores;
    auto c = platform::AnimationClip::parseText(clip, rutaClip, errores);
    auto ac = platform::AnimatorController::parseText(
        R"({"states": [{"name": "A", "clip": ")" + rutaClip + R"("}]})", rutaControlador, errores);
    // Parse errors are reported before the ASSERT below, which ends only this helper.
    for (auto& e : errores) ADD_FAILURE() << e;
    ASSERT_TRUE(c && ac);
    engine().assets().put<platform::AnimationClip>(rutaClip, c);
    engine().assets().put<platform::AnimatorController>(rutaControlador, ac);
}

// At 1000 samples a second, 0.3 s gives 300 samples; adding 0.5 rounds to the nearest one.
void EscenaAnimada::sonido(const std::string& ruta, double segundos) {
    engine().assets().put<platform::AudioClip>(
        ruta, std::make_shared<platform::AudioClip>(
                  1, 1000, std::vector<std::int16_t>(static_cast<size_t>(segundos * 1000 + 0.5), 1000)));
}

// The margin absorbs rounding in the summed frame times, which could otherwise cost one frame too
// many. A time already reached runs no frame.
void EscenaAnimada::hasta(double t, double dt) {
    while (engine().time().now() < t - 1e-9) step(1, dt);
}

}  // namespace pruebas_efectos
