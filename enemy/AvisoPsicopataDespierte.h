#pragma once

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform::ui {
class Text;
}

namespace encerrado {

class Psicopata;

// The HUD line that tells the player, when the enemy is knocked out, how
// many seconds he will stay down: shown after a short pause, held, then
// faded out and hidden.
class AvisoPsicopataDespierte : public platform::Component {
public:
    static void declare(platform::ClassBuilder<AvisoPsicopataDespierte>& c);

    // Seconds before the line shows, and how long it stays fully visible.
    static constexpr double espera = 2;
    static constexpr double duracion = 4;
    // The fade takes this fraction of the alpha away per second of frame time.
    static constexpr float velocidad_desvanecer = 3;
    // At or below this alpha the line is hidden.
    static constexpr float alfa_minimo = 0.1f;

    platform::Ref<platform::ui::Text> texto;
    platform::Ref<Psicopata> psicopata;

    // Raises the warning; a warning still running gives way to this one.
    void Activar();
    platform::Routine desvanecer();

    // The line for `segundos` in the language `idioma` (1 Spanish, else English).
    static std::string mensaje(float segundos, int idioma);

protected:
    void onCreate() override;

private:
    platform::RoutineHandle rutina_;
};

}  // namespace encerrado
