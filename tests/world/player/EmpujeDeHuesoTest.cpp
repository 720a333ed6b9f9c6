// Throwing a held bone: the drop command pushes it along the view, never
// past the wall behind it, and then lets it go.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/GameSetup.h"
#include "enemy/DispararRigidbody.h"
#include "enemy/Hueso.h"
#include "platform/app/CommandLine.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SpringJoint.h"
#include "tests/support/EngineFixture.h"
#include "world/player/Cartera.h"
#include "world/player/Controlador.h"

using platform::vec3;

namespace {

class EmpujeDeHueso : public testing_support::EngineFixture {
protected:
    EmpujeDeHueso() { encerrado::setupGame(engine(), platform::CommandLine{}); }

    // The camera at the origin looks along +z at a bone 1 m ahead; `pared`
    // is the distance of a wall on "Estatico" along the view, or none.
    void cargar(float pared) {
        std::string muro;
        if (pared > 0)
            muro = R"(, {"name": "Pared", "layer": "Estatico", "position": [0, 1.6, )" + std::to_string(pared + 0.1f) +
                   R"(], "components": [{"type": "BoxCollider", "size": [10, 10, 0.2]}]})";
        loadScene(R"({"objects": [
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Camara", "position": [0, 1.6, 0], "components": [{"type": "Camera"}, {"type": "Camara"}]},
          {"name": "Mano", "components": [{"type": "Controlador"}]},
          {"name": "Brazo", "tag": "Hueso", "layer": "Hueso", "position": [0, 1.6, 1], "components": [
            {"type": "RigidBody", "mass": 1.3, "useGravity": false},
            {"type": "SphereCollider", "radius": 0.05}, {"type": "Hueso"}, {"type": "DispararRigidbody"}]})" +
                  muro + "]}");
        step();
    }
    encerrado::Hueso& brazo() { return *component<encerrado::Hueso>("Brazo"); }
    encerrado::Cartera& cartera() { return *encerrado::Cartera::cartera; }
};

TEST_F(EmpujeDeHueso, TheDropCommandPushesAHeldBoneAlongTheViewThenLetsItGo) {
    const struct {
        const char* caso;
        float pared;  // 0: none within reach
        bool empujado;
    } casos[] = {{"a wall far behind", 8, true}, {"a wall just behind", 1.5f, true}, {"no wall or ceiling", 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cargar(c.pared);
        cartera().hueso_en_mano = &brazo();
        const vec3 antes = brazo().transform().position();
        encerrado::Controlador::controlador->soltar_objeto();
        EXPECT_EQ(cartera().hueso_en_mano.get(), nullptr) << "let go after the push";
        auto* empuje = component<encerrado::DispararRigidbody>("Brazo");
        EXPECT_EQ(static_cast<bool>(empuje->resorte), c.empujado);
        stepSeconds(0.3);
        const vec3 despues = brazo().transform().position();
        if (c.empujado) {
            EXPECT_GT(despues.z - antes.z, 0.05f) << "pushed along the view";
            EXPECT_LT(despues.z, c.pared) << "never through the wall";
            EXPECT_NEAR(despues.x, antes.x, 0.01f);
            // The spring lets go a tenth of a second after the push.
            EXPECT_EQ(empuje->resorte->connectedBody(), nullptr);
        } else {
            EXPECT_NEAR(glm::distance(despues, antes), 0.0f, 1e-4f);
        }
    }
}

TEST_F(EmpujeDeHueso, TheAnchorLiesReachBeyondTheBoneOrAtTheWallsDistanceFromIt) {
    // The bone at 1 m: the anchor 1 m beyond it, unless the wall is nearer than 2 m.
    const struct {
        float pared, ancla;
    } casos[] = {{8, 2}, {1.5f, 1.5f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pared);
        cargar(c.pared);
        cartera().hueso_en_mano = &brazo();
        encerrado::Controlador::controlador->soltar_objeto();
        const platform::SceneObject* ancla = find("Rigidbody Arrastrador");
        ASSERT_NE(ancla, nullptr);
        // d1 + d3 = 1 + (wall - 1) = the wall's distance, when the wall is nearer.
        EXPECT_NEAR(ancla->transform().position().z, c.ancla, 0.01f);
        EXPECT_NEAR(ancla->transform().position().y, 1.6f, 0.01f);
    }
}

}  // namespace
