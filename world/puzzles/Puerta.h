#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
class BoxCollider;
class Collider;
}  // namespace platform

namespace encerrado {

class Psicopata;

// A door that the player and the enemy open and close. Its box collider is
// solid while it is shut and a trigger (passable) while it is open or while
// the player still stands in the doorway. Its object carries the tag
// "Puerta", by which the enemy knows it.
class Puerta : public Elemento {
public:
    enum class Estado { Abierta = 0, Cerrada = 1 };

    static void declare(platform::ClassBuilder<Puerta>& c);

    // The door's state when the scene starts.
    Estado estado = Estado::Cerrada;
    // "Estado" 1 open, 0 shut; on the door or its nearest parent.
    platform::Ref<platform::Animator> animador;
    platform::Ref<platform::BoxCollider> box_collider;
    bool esta_abierta = false;
    bool dentro = false;  // designer's note; the door does not read it
    bool jugador_en_umbral = false;
    // Opening this door sets the idle enemy on his patrol.
    bool iniciarPsicopata = false;
    platform::Ref<Psicopata> psicopata;

    // Opens a shut door, shuts an open one.
    void accion_general() override;
    void abrir();
    void cerrar();
    // Raised by the closing animation: the door turns solid unless the
    // player stands in it.
    void desactivar_trigger();

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

private:
    void hacer_pasable(bool pasable);
};

}  // namespace encerrado
