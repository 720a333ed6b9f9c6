#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
}

namespace encerrado {

class CamaraFinal;

// The way out of the house. It does not know its locks: each lock adds one
// to `trabas_desbloqueadas` when it is undone (and reports its lock id to
// the analytics), and the door opens on the action button once the count
// equals the number of locks the chosen difficulty and extra-locks option
// ask for. Opening it ends the play.
class PuertaFinal : public Elemento {
public:
    static void declare(platform::ClassBuilder<PuertaFinal>& c);

    // The room door changes this long after the opening.
    static constexpr double espera_puerta_de_sala = 5;
    static constexpr float volumen_puerta_de_metal = 0.7f;
    static constexpr float volumen_suspenso = 0.2f;

    // Every lock reaches the door through it.
    static inline platform::Ref<PuertaFinal> puertaFinal;

    // Only ever raised, by one, by the locks.
    int trabas_desbloqueadas = 0;
    // Once set the enemy no longer attacks.
    bool abierta = false;
    platform::Ref<CamaraFinal> camara_final;
    // Designer's object; the door does not use it.
    platform::Ref<platform::SceneObject> mujer_en_la_cama;
    // "Abrir" on the door's own object.
    platform::Ref<platform::Animator> animador;
    // The two locks that hang from the leaf itself and swing with it.
    platform::Ref<platform::SceneObject> traba_con_electricidad;
    platform::Ref<platform::SceneObject> candado_rojo;
    // The enemy's figure for the ending, hidden until the door opens.
    platform::Ref<platform::SceneObject> psicopataFinal;
    // The room door, open and shut.
    platform::Ref<platform::SceneObject> puertaDeSalaAbierta;
    platform::Ref<platform::SceneObject> puertaDeSalaCerrada;

    // The locks the options ask for: -1 for a difficulty the game does not know.
    static int trabas_a_desbloquear();
    // Opens the door when exactly the required locks are undone, once.
    void accion_general() override;
    void abrir();
    // Called by name after the opening.
    void cerrar_puerta_de_sala();

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
