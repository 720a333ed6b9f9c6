// The walls of the real house keep what is thrown against them in: a thin
// item sliding into the foot of a wall must stop in the room, not squeeze
// under it and drop out of the house (the one code paper lost so would leave
// the safe shut for the rest of the game).
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/RigidBody.h"
#include "tests/scenes/CasaDePrueba.h"

using platform::vec3;

namespace {

class ParedesDeLaCasa : public pruebas_casa::CasaDePrueba {};

TEST_F(ParedesDeLaCasa, AThinItemSlidIntoTheFootOfAWallStaysInTheRoom) {
    platform::SceneObject* papel = at("/Casa/Planta baja/Recibidor/Codigo del recibidor");
    ASSERT_NE(papel, nullptr);
    auto* cuerpo = papel->getComponent<platform::RigidBody>();
    ASSERT_NE(cuerpo, nullptr);
    struct Pared {
        const char* nombre;
        vec3 desde, hacia;
        // The room's side of the wall's face, along x or z, below or above it.
        int eje;
        float cara;
        bool porDebajo;
    };
    // The basement's north wall stands at z = 7, its west wall at x = -4.
    const Pared paredes[] = {
        {"north of the basement", {0.7f, -2.98f, 6.0f}, {0, 0, 1}, 2, 6.93f, true},
        {"west of the basement", {-3.0f, -2.98f, 1.0f}, {-1, 0, 0}, 0, -3.93f, false},
    };
    // Down the stairs a thrown paper comes off the bottom step fast, turning.
    const float rapideces[] = {5, 8, 11};
    const vec3 giros[] = {vec3(0), vec3(2, -3, 1), vec3(-3, 1, 2)};
    for (const Pared& w : paredes)
        for (const float rapidez : rapideces)
            for (const vec3& giro : giros) {
                SCOPED_TRACE(testing::Message() << w.nombre << " at " << rapidez << " m/s, turning " << giro.x << " "
                                                << giro.y << " " << giro.z);
                papel->setActive(true);
                papel->transform().setPositionAndRotation(w.desde, platform::quat(1, 0, 0, 0));
                cuerpo->setKinematic(false);
                cuerpo->setUseGravity(true);
                cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
                cuerpo->setVelocity(w.hacia * rapidez + vec3(0, -0.5f, 0));
                cuerpo->setAngularVelocity(giro);
                // Until it has lain still for half a second.
                int quieto = 0;
                for (int k = 0; k < 500 && quieto < 25; ++k) {
                    const vec3 antes = papel->transform().position();
                    step();
                    quieto = glm::distance(antes, papel->transform().position()) < 1e-4f ? quieto + 1 : 0;
                }
                const vec3 p = papel->transform().position();
                const std::string donde =
                    "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
                EXPECT_GT(p.y, -3.05f) << "fell out of the house at " << donde;
                if (w.porDebajo)
                    EXPECT_LT(p[w.eje], w.cara) << "in or under the wall, at " << donde;
                else
                    EXPECT_GT(p[w.eje], w.cara) << "in or under the wall, at " << donde;
            }
}

}  // namespace
