#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
class FirstPersonLook;
}  // namespace platform

namespace encerrado {

// Turns its object toward a target: every frame (Estatico), or in one short
// smooth turn per request (Suave), which with Todos also zooms the camera in
// and out. Every smooth turn switches the player's look off; the player's
// movement switch gives it back.
class Mirar_A : public platform::Component {
public:
    enum class Tipo { Estatico = 0, Suave = 1 };
    enum class Eje { X = 0, Y = 1, Z = 2, Todos = 3 };

    static void declare(platform::ClassBuilder<Mirar_A>& c);

    // The smooth turn and its zoom.
    static constexpr float tiempo_giro = 0.25f;
    static constexpr float campo_cercano = 25;
    static constexpr float tiempo_acercar = 0.5f;
    static constexpr float campo_normal = 60;
    static constexpr float tiempo_alejar = 1;

    platform::Ref<platform::FirstPersonLook> camara_fp;
    Tipo tipo = Tipo::Estatico;
    Eje eje = Eje::Todos;
    platform::Ref<platform::Transform> objetivo;
    float suavidad = 5;           // designers' value
    platform::vec3 offset{0};     // designers' value
    platform::Ref<platform::Camera> camara_asociada;
    // A request for one smooth turn, cleared when the turn starts.
    bool activado = false;

    // The three steps of a smooth turn. Each steps once at once and then
    // after every physics step until its time is up.
    platform::Routine girar_hacia(platform::quat rotacionFinal, float tiempoLerp);
    platform::Routine girar_eje(float rotacionFinal, float tiempoLerp);
    platform::Routine cambiar_campo_de_vision(float valor, float tiempoLerp, bool activarSecundaria);

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
