#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "world/items/Objeto.h"

namespace platform {
class RigidBody;
}

namespace encerrado {

// The blowtorch: it stands out of reach, held still on its shelf, until a
// blowpipe shot frees its body for a moment; if in that moment it is knocked
// more than a metre from where it stood, it can be taken for good and is the
// tool that cuts the pipe of the final door.
class Soplete : public Objeto {
public:
    static void declare(platform::ClassBuilder<Soplete>& c);

    // Farther than this from where it stood, it is knocked down.
    static constexpr float distancia_derribo = 1.0f;
    // A shot counts this long after it was fired.
    static constexpr double ventana_disparo = 1.0;
    // How long the body stays free after a shot.
    static constexpr double espera_liberado = 3.0;

    platform::vec3 posicion_inicial{0};
    platform::Ref<platform::RigidBody> cuerpo_soplete;
    // The blowpipe in the player's hands, which tells when it last fired.
    platform::Ref<platform::Component> bambu;
    bool derribado = false;
    // The running release, none when no release runs.
    platform::RoutineHandle rutina_liberar;

    void accion_general() override;
    void accion_secundaria(bool lanzar) override;

    // Starts the release routine unless one is running.
    void empezar_liberacion();
    // The release: the body is free for a while, then held again unless
    // the blowtorch was knocked away.
    platform::Routine liberar();

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;
    void onDisable() override;

private:
    // The game time of the blowpipe's last shot, 0 before any.
    double ultimo_disparo() const;
    void sujetar();
};

}  // namespace encerrado
