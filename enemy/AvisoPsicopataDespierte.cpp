/*
 * Fills a text line with the enemy's sleeping time and runs it through a hidden pause, a full
 * showing and a fade. Activar gets the wording from mensaje, makes the text object active but
 * transparent, and starts desvanecer, which does the rest by changing the colour alone. Both share
 * rutina_, the handle that lets a new call stop the run before it.
 */
#include "enemy/AvisoPsicopataDespierte.h"

#include <algorithm>
#include <charconv>

#include "enemy/Psicopata.h"
#include "interface/localisation/ManagerIdioma.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace encerrado {

namespace {
constexpr int espanol = 1;
}  // namespace

void AvisoPsicopataDespierte::declare(platform::ClassBuilder<AvisoPsicopataDespierte>& c) {
    c.field("texto", &AvisoPsicopataDespierte::texto).method("Activar", &AvisoPsicopataDespierte::Activar);
}

void AvisoPsicopataDespierte::onCreate() {
    psicopata = engine().findObjectOfType<Psicopata>();
    if (!texto) platform::Log::warning(describe() + ": no text (texto) set");
}

std::string AvisoPsicopataDespierte::mensaje(float segundos, int idioma) {
    // The shortest form that reads back as the same number: 15, 7.5.
    char numero[32];
    // to_chars writes no terminating zero, so the string is built from the range up to the
    // returned end.
    const auto fin = std::to_chars(numero, numero + sizeof numero, segundos).ptr;
    const std::string t(numero, fin);
    if (idioma == espanol) return "Tienes " + t + " segundos antes de que el psicópata despierte";
    return "You have " + t + " seconds until the psychopath wakes up";
}

void AvisoPsicopataDespierte::Activar() {
    platform::ui::Text* t = texto.get();
    if (!t) return;
    // A warning still running would hide this one on its own schedule.
    if (rutina_) stopRoutine(rutina_);
    t->object().setActive(true);
    t->setColor({0, 0, 0, 0});
    // Looked up again in case onCreate found no enemy; if there is still none, the line counts 0
    // seconds.
    if (!psicopata) psicopata = engine().findObjectOfType<Psicopata>();
    const Psicopata* p = psicopata.get();
    t->setText(mensaje(p ? p->tiempoDormir : 0, ManagerIdioma::idiomaActual()));
    rutina_ = startRoutine(desvanecer(), "desvanecer");
}

platform::Routine AvisoPsicopataDespierte::desvanecer() {
    co_await platform::Seconds{espera};
    if (platform::ui::Text* t = texto.get()) t->setColor({1, 1, 1, 1});
    co_await platform::Seconds{duracion};
    while (platform::ui::Text* t = texto.get()) {
        if (t->color.a <= alfa_minimo) {
            t->object().setActive(false);
            break;
        }
        // Each frame removes a share of the alpha that is left, so the fade slows down and needs
        // alfa_minimo to end it. At 60 frames a second the share is 3 / 60 = 0.05: alpha goes 1,
        // 0.95, 0.9025 and drops under 0.1 after about 45 frames. The clamp keeps a long frame
        // from overshooting.
        const float paso = std::clamp(engine().time().frameTime() * velocidad_desvanecer, 0.0f, 1.0f);
        t->setColor(platform::Color::lerp(t->color, {1, 1, 1, 0}, paso));
        co_await platform::NextFrame{};
    }
    // Also reached when the text disappears during the fade, so the handle does not outlive the
    // run.
    rutina_ = {};
}

}  // namespace encerrado
