#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class RigidBody;
class SpringJoint;
}  // namespace platform

namespace encerrado {

// A short push of one bone along a line of fire: a spring pulls the bone for
// a tenth of a second toward a point beyond it on that line, never past the
// wall or ceiling behind it. Used by the shotgun and by throwing a held bone.
class DispararRigidbody : public platform::Component {
public:
    static void declare(platform::ClassBuilder<DispararRigidbody>& c);

    // Made by the first push that finds a surface, on the anchor object
    // "Rigidbody Arrastrador", and kept for every later push.
    platform::Ref<platform::SpringJoint> resorte;
    platform::Ref<platform::RigidBody> cuerpo_fisico;

    void disparar(const platform::vec3& origen, const platform::vec3& punto_cuerpo, const platform::vec3& direccion,
                  float alcance);
    void soltar_resorte();

protected:
    void onCreate() override;
};

}  // namespace encerrado
