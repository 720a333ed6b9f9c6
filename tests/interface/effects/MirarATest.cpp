// The look-at camera: the continuous look, the smooth turn by axis and the
// zoom of the field of view, stepped on the physics clock.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "interface/effects/Mirar_A.h"
#include "platform/app/CommandLine.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/render/Camera.h"
#include "tests/support/EngineFixture.h"

using encerrado::Mirar_A;
using platform::vec3;

namespace pruebas_mirar {
namespace {

// Degrees between two directions.
float angulo(const vec3& a, const vec3& b) {
    const float c = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
}

// Degrees between two Euler triples, each component taken the short way round.
float distancia_euler(const vec3& a, const vec3& b) {
    float peor = 0;
    for (int i = 0; i < 3; ++i) {
        float d = std::fmod(std::abs(a[i] - b[i]), 360.0f);
        peor = std::max(peor, std::min(d, 360.0f - d));
    }
    return peor;
}

class MirarA : public testing_support::EngineFixture {
protected:
    MirarA() { encerrado::setupGame(engine(), platform::CommandLine{}); }

    // The eye at the origin turned to `euler`, with the camera at 60 degrees,
    // its target at `blanco`, and the player's look elsewhere.
    void cargar(const std::string& tipo, const std::string& eje, const vec3& blanco, const vec3& euler = vec3(0)) {
        auto v = [](const vec3& p) {
            return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]";
        };
        loadScene(R"({"objects": [
          {"name": "Jugador", "components": [{"type": "FirstPersonLook"}]},
          {"name": "Ojo", "rotation": )" + v(euler) + R"(, "components": [
            {"type": "Camera", "fieldOfView": 60},
            {"type": "Mirar_A", "tipo": ")" + tipo + R"(", "eje": ")" + eje + R"(", "objetivo": "/Blanco"}]},
          {"name": "Blanco", "position": )" + v(blanco) + R"(}]})");
        // First runs behind us, on a frame that ends on a physics step.
        step(2);
    }

    Mirar_A& mirar() { return *component<Mirar_A>("Ojo"); }
    platform::Transform& ojo() { return find("Ojo")->transform(); }
    float campo() { return component<platform::Camera>("Ojo")->fieldOfView; }
    platform::FirstPersonLook& vista() { return *component<platform::FirstPersonLook>("Jugador"); }
    double ahora() { return engine().time().now(); }

    // Requests a turn, taken by the next frame (which ends on a physics step).
    double pedir_giro() {
        mirar().activado = true;
        step(1);
        return ahora();
    }
};

struct Giro {
    const char* eje;
    vec3 blanco;
    vec3 euler_inicial;
    int componente;  // the Euler angle one axis turns; -1 for Todos
    float angulo;    // where it ends: the target's
};

// Degrees between two angles, the short way round.
float diferencia(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

class GiroPorEje : public MirarA, public testing::WithParamInterface<Giro> {};

TEST_P(GiroPorEje, TurnsTowardTheTargetWithinAQuarterSecond) {
    const Giro& g = GetParam();
    cargar("Suave", g.eje, g.blanco, g.euler_inicial);
    const vec3 inicio = ojo().eulerAngles();
    const bool todos = g.componente < 0;
    // How far the eye still is from where the turn ends. A single axis runs
    // the plain way between the angles, the long way round if need be; only
    // at the end is an angle just under 360 the same as 0.
    auto falta = [&](bool al_final) {
        if (todos) return angulo(ojo().forward(), g.blanco - ojo().position());
        const float e = ojo().eulerAngles()[g.componente];
        return al_final ? diferencia(e, g.angulo) : std::abs(e - g.angulo);
    };
    const float al_principio = falta(false);
    ASSERT_GT(al_principio, 10);

    const double t0 = pedir_giro();
    EXPECT_FALSE(mirar().activado) << "the request is cleared when the turn starts";
    EXPECT_FALSE(vista().enabled()) << "the turn switches the player's look off";

    // The turn steps after physics steps only: a frame without one leaves it.
    step(1, 0.01);
    EXPECT_NEAR(falta(false), al_principio, 1e-3f) << "moved on a frame without a physics step";
    step(1, 0.01);
    EXPECT_LT(falta(false), al_principio - 1e-3f) << "still on the first physics step";

    stepSeconds(t0 + 0.1 - ahora(), 0.01);
    EXPECT_GT(falta(false), 0.05f * al_principio) << "under way, not there at once";
    EXPECT_LT(falta(false), 0.5f * al_principio) << "under way";
    stepSeconds(t0 + 0.25 - ahora(), 0.01);
    EXPECT_LT(falta(true), 0.5f) << "there after 0.25 s; from " << inicio.x << ", " << inicio.y << ", " << inicio.z;

    // Nothing more once the turn is over, and only Todos zooms.
    const vec3 hecho = ojo().eulerAngles();
    stepSeconds(0.5, 0.01);
    EXPECT_LT(distancia_euler(ojo().eulerAngles(), hecho), 1e-3f);
    if (!todos) {
        EXPECT_FLOAT_EQ(campo(), 60);
    }
    EXPECT_FALSE(vista().enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ejes, GiroPorEje,
    testing::Values(Giro{"Todos", {3, 2, 4}, {10, 200, 0}, -1, 0},
                    // Looking 45 degrees down.
                    Giro{"X", {0, -3, 3}, {10, 30, 0}, 0, 45},
                    // A bearing of 45 degrees, reached the long way round from 300.
                    Giro{"Y", {4, 1, 4}, {10, 300, 0}, 1, 45},
                    // A look rotation never rolls: the roll goes to 0.
                    Giro{"Z", {0, 0, 5}, {10, 30, 40}, 2, 0}),
    [](const testing::TestParamInfo<Giro>& p) { return std::string(p.param.eje); });

// The field of view follows the physics clock: with frames of 0.01 s it
// moves only on the frames that take a physics step.
TEST_F(MirarA, ZoomsToTwentyFiveInHalfASecondAndBackToSixtyInOne) {
    cargar("Suave", "Todos", {0, 0, 5});
    const double t0 = pedir_giro();
    // The users switch the component off again; the turn goes on.
    mirar().setEnabled(false);
    EXPECT_FLOAT_EQ(campo(), 60);

    const struct {
        double tiempo;
        float campo;
    } filas[] = {
        {0.01, 60},                 // no physics step yet
        {0.02, 60 - 35 * 0.04f},    // the first step
        {0.03, 60 - 35 * 0.04f},    // a frame without a step changes nothing
        {0.25, 60 - 35 * 0.48f},    // the last step was at 0.24
        {0.49, 60 - 35 * 0.96f},
        {0.50, 25},                 // exactly, on the step that reaches it
        {0.51, 25},
        {1.00, 25 + 35 * 0.5f},
        {1.49, 25 + 35 * 0.98f},
        {1.50, 60},
        {2.50, 60},
    };
    for (const auto& f : filas) {
        stepSeconds(t0 + f.tiempo - ahora(), 0.01);
        EXPECT_NEAR(campo(), f.campo, 0.01f) << "at " << f.tiempo << " s";
    }
}

TEST_F(MirarA, ASecondRequestRunsASecondTurnAlongsideTheFirst) {
    cargar("Suave", "Todos", {0, 0, 5});
    pedir_giro();
    EXPECT_EQ(engine().routines().count(mirar()), 2) << "the turn and the zoom";
    stepSeconds(0.1);
    pedir_giro();
    EXPECT_EQ(engine().routines().count(mirar()), 4);
    stepSeconds(3);
    EXPECT_EQ(engine().routines().count(mirar()), 0) << "every routine ends by itself";
    EXPECT_FLOAT_EQ(campo(), 60);
}

TEST_F(MirarA, ASmoothOneWithoutARequestDoesNothing) {
    cargar("Suave", "Todos", {3, 0, 0}, {0, 20, 0});
    const vec3 antes = ojo().eulerAngles();
    stepSeconds(1);
    EXPECT_LT(distancia_euler(ojo().eulerAngles(), antes), 1e-3f);
    EXPECT_FLOAT_EQ(campo(), 60);
    EXPECT_TRUE(vista().enabled());
}

TEST_F(MirarA, AStaticOneKeepsAimingAtAMovingTarget) {
    cargar("Estatico", "Todos", {0, 0, 5});
    platform::Transform& blanco = find("Blanco")->transform();
    for (int i = 0; i < 40; ++i) {
        const float a = 0.3f * static_cast<float>(i);
        blanco.setPosition({5 * std::sin(a), 0.5f * static_cast<float>(i % 5), 5 * std::cos(a)});
        step(1);
        ASSERT_LT(angulo(ojo().forward(), blanco.position() - ojo().position()), 0.05f) << "frame " << i;
    }
    EXPECT_TRUE(vista().enabled()) << "the continuous look leaves the player's look alone";
    EXPECT_FLOAT_EQ(campo(), 60);
}

TEST_F(MirarA, WithoutATargetARequestOnlySwitchesTheLookOff) {
    loadScene(R"({"objects": [
      {"name": "Jugador", "components": [{"type": "FirstPersonLook"}]},
      {"name": "Ojo", "components": [{"type": "Camera"}, {"type": "Mirar_A", "tipo": "Suave"}]}]})");
    EXPECT_EQ(log().count("no target"), 1);
    step(2);
    const platform::quat antes = ojo().rotation();
    pedir_giro();
    stepSeconds(1);
    EXPECT_EQ(ojo().rotation(), antes);
    EXPECT_FALSE(vista().enabled());
    EXPECT_FALSE(mirar().activado);
}

}  // namespace
}  // namespace pruebas_mirar
