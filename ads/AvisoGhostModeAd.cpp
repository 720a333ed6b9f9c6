/*
 * Shows a short notice in the current language and fades it in and out. Activar resets the text
 * and starts desvanecer, which changes the colour once a frame and finally deactivates the text
 * object.
 */
#include "ads/AvisoGhostModeAd.h"

#include <algorithm>

#include "interface/localisation/ManagerIdioma.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace encerrado {

namespace {
constexpr float fadeInRate = 0.75f;
constexpr float fadeOutRate = 1.0f;
constexpr float shownAlpha = 0.9f;
constexpr float hiddenAlpha = 0.1f;
constexpr double hold = 1.0;
}  // namespace

void AvisoGhostModeAd::declare(platform::ClassBuilder<AvisoGhostModeAd>& c) {
    c.field("texto", &AvisoGhostModeAd::texto).method("Activar", &AvisoGhostModeAd::Activar);
}

void AvisoGhostModeAd::onCreate() {
    if (!texto) platform::Log::warning(describe() + ": no text for the notice");
}

void AvisoGhostModeAd::Activar() {
    platform::ui::Text* t = texto.get();
    if (!t) return;
    t->object().setActive(true);
    t->setColor({0, 0, 0, 0});
    t->setText(ManagerIdioma::idiomaActual() == 1 ? textoEspañol : textoIngles);
    startRoutine(desvanecer(), "desvanecer");
}

platform::Routine AvisoGhostModeAd::desvanecer() {
    // The share of the remaining distance covered in a frame: at 0.02 s and rate 0.75 it is 0.015.
    // The clamp keeps a long frame from overshooting the target.
    const auto factor = [this](float rate) { return std::clamp(engine().time().frameTime() * rate, 0.0f, 1.0f); };
    // The test comes before each step: the colour changes only on frames that began below the mark.
    for (;;) {
        // Fetched again after each wait, because the text may have gone in the meantime.
        platform::ui::Text* t = texto.get();
        if (!t) co_return;
        // Steps shrink near the target, so the fade ends at 0.9 instead of waiting for 1.
        if (t->color.a >= shownAlpha) break;
        t->setColor(platform::Color::lerp(t->color, {1, 1, 1, 1}, factor(fadeInRate)));
        co_await platform::NextFrame{};
    }
    co_await platform::Seconds{hold};
    for (;;) {
        platform::ui::Text* t = texto.get();
        if (!t) co_return;
        if (t->color.a <= hiddenAlpha) {
            t->object().setActive(false);
            co_return;
        }
        t->setColor(platform::Color::lerp(t->color, {1, 1, 1, 0}, factor(fadeOutRate)));
        co_await platform::NextFrame{};
    }
}

}  // namespace encerrado
