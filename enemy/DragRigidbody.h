#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Camera;
class FirstPersonController;
class RigidBody;
class SpringJoint;
}  // namespace platform

namespace encerrado {

// Drags the knocked-out enemy: while a bone is held (arrastrar), a spring
// holds the bone point the camera looks at a fixed distance in front of the
// camera, not far above the floor, and the player walks slower. The enemy
// enables it only while he lies knocked out; a drag already running goes on
// until the bone is let go.
class DragRigidbody : public platform::Component {
public:
    static void declare(platform::ClassBuilder<DragRigidbody>& c);

    // The spring and damper for each kilogram dragged: the whole ragdoll
    // hangs on the struck bone, so a body of 80 kg follows the player as
    // briskly as a 1 kg box follows 50 and 5.
    static constexpr float k_Spring = 50;
    static constexpr float k_Damper = 5;
    static constexpr float k_Drag = 10;
    static constexpr float k_AngularDrag = 5;
    static constexpr float k_Distance = 0;
    // Walking speed while dragging, and how far above the floor the held
    // point may be.
    static constexpr float velocidad_arrastre = 2;
    static constexpr float altura_maxima = 1.2f;

    platform::Ref<platform::FirstPersonController> controlador;
    // On the anchor object "Rigidbody dragger", made by the first drag.
    platform::Ref<platform::SpringJoint> m_SpringJoint;
    bool arrastrar = false;
    bool esta_arrastrando = false;
    float distancia = 1.0f;

    // A camera on this object, else the scene's main camera.
    platform::Camera* FindCamera() const;
    platform::Routine DragObject(float distance);
    // What hangs on `cuerpo`: the mass of every physical body of this ragdoll
    // when `cuerpo` is one of its bones, else `cuerpo`'s own mass.
    float masa_arrastrada(const platform::RigidBody& cuerpo) const;

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
