#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace encerrado {

class Jugador;
class Psicopata;

// The crawl hole: one press when standing close, whatever is carried, and the
// player glides through it to its other end while the camera plays the
// crawl. Crawling while the enemy chases him is heard where he goes in.
class Pasadiso : public Elemento {
public:
    static void declare(platform::ClassBuilder<Pasadiso>& c);

    // The crawl is offered this close to the hole (metres, included).
    static constexpr float distancia_maxima = 2;
    static constexpr float suavidad = 3;
    static constexpr double espera_desactivar = 1.5;
    static constexpr float volumen = 0.2f;

    platform::Ref<Jugador> jugador;
    platform::Ref<Psicopata> psicopata;
    // Plays "Pasar" on its animator.
    platform::Ref<platform::SceneObject> camara;
    platform::Ref<platform::Transform> punto_1;
    platform::Ref<platform::Transform> punto_2;
    platform::Ref<platform::Animator> animador_camara;
    // Cleared by the power cutter.
    bool con_electricidad = true;
    // The camera's.
    platform::Ref<platform::AudioSource> fuente_sonido;

    void accion_general() override;
    // Called by name after a crawl: the camera back to its pose, its animator off.
    void desactivar();

protected:
    void onCreate() override;
    void onFirstRun() override { Elemento::onFirstRun(); }
    void onFrame() override;
};

}  // namespace encerrado
