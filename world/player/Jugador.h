#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class AudioSource;
class FirstPersonController;
class FirstPersonLook;
}  // namespace platform

namespace encerrado {

class Agitacion;
class Mirar_A;
class Parpadeo;
class Psicopata;

// The player's object. Walking and looking belong to the first-person
// controller and its look component on the same object; the player switches
// them on and off together, moves himself when the floor gives way or when
// he crawls through a hole, tells the enemy which floor point to chase, and
// runs what follows a death: the death itself, the lost hour (he wakes up
// locked in a room upstairs while the enemy goes back to the basement) and,
// after the sixth catch, the game over.
class Jugador : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Jugador>& c);

    // The catch, counted from morir(true).
    static constexpr double espera_tras_morir = 0.5;
    // The lost hour, counted from its start (0.5 s after the catch).
    static constexpr double espera_hasta_despertar = 3.5;
    static constexpr double espera_hasta_moverse = 7.8;
    static constexpr double espera_hasta_soltar_al_psicopata = 5;
    static constexpr double espera_sonido_hora = 1.2;
    static constexpr double espera_ocultar_hora = 4;
    static constexpr float volumen_sonido_hora = 0.7f;
    // The game over, counted from its start.
    static constexpr double espera_fin_del_juego = 5;
    static constexpr double espera_hasta_desvanecer = 14;
    static constexpr double espera_hasta_el_menu = 1.6;
    static constexpr const char* escena_menu = "EscenaMenu";
    // The floor point for the chase is looked for this far below him.
    static constexpr float alcance_persecucion = 2;
    // A glide lasts its smoothness over this.
    static constexpr float divisor_suavidad = 2.5f;

    // Where and how he wakes up after losing an hour (world position and
    // Euler angles in degrees); designers' values.
    platform::vec3 posicion_encerrado{0};
    platform::vec3 rotacion_encerrado{0};
    platform::Ref<Psicopata> psicopata;
    // He is falling (mirrors cayendo).
    bool en_el_aire = false;
    // The running glide, if any.
    platform::RoutineHandle rutina_mover;
    platform::Ref<platform::FirstPersonController> controlador_fp;
    platform::Ref<platform::FirstPersonLook> camara_fp;
    // The body model's, on the first child of his first child.
    platform::Ref<platform::Animator> animador_cuerpo;
    bool muerto = false;
    // Swings the view toward the enemy when he is caught.
    platform::Ref<Mirar_A> mirar_a;
    bool cayendo = false;
    // Metres per second, without acceleration.
    float velocidad_caida = 9;
    platform::Ref<Parpadeo> parpadeo;
    // The camera's audio source.
    platform::Ref<platform::AudioSource> fuente_sonido;
    // Shown during the game over; designers' object.
    platform::Ref<platform::SceneObject> paquete_animacion_final;
    platform::Ref<Agitacion> agitacion;

    // On: the player walks and turns the view; off: neither.
    void movimiento_estado(bool activo);
    // The floor point under him that the enemy chases; zero with no floor
    // within reach.
    platform::vec3 posicion_para_la_persecucion();
    void asignar_en_el_aire(bool valor);
    // Glides him to `posicion_final`, replacing a glide that runs.
    void lerp(platform::Transform& posicion_final, float suavidad);
    platform::Routine mover_suave(platform::Ref<platform::Transform> posicion_final, float suavidad);
    // Death: caught by the enemy (true) or electrocuted (false).
    void morir(bool atrapado);
    void electrocutar();
    platform::Routine perder_hora();
    platform::Routine fin_del_juego();
    // Called by name after a catch, after the lost hour's clock is shown.
    void tras_morir();
    void sonido_hora();
    void desactivar_hora();

protected:
    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(platform::Collider& other) override;

private:
    void reproducir_cuerpo(const char* estado);
    void detener_deslizamiento();
    void cegar_al_psicopata(bool ciego);
};

}  // namespace encerrado
