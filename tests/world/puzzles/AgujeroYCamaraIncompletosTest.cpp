// A crawl hole, a surveillance camera and a watched zone whose scene data
// lacks what they need: each says what is missing when created, and acting
// on it anyway skips the missing part instead of failing.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/ZonaPeligrosa.h"
#include "platform/app/CommandLine.h"
#include "tests/support/EngineFixture.h"
#include "world/puzzles/CamaraDeVigilancia.h"
#include "world/player/Jugador.h"
#include "world/puzzles/Pasadiso.h"

using platform::vec3;

namespace {

// Sets up the game but loads no scene, because the test below loads a new one for each case.
class Incompletos : public testing_support::EngineFixture {
protected:
    Incompletos() { encerrado::setupGame(engine(), platform::CommandLine{}); }
};

// Table-driven: a case gives a scene and fragments of the warnings it should log. The three blocks
// after the step run only for the component they find, so one loop serves the hole, the camera and
// the zone alike.
TEST_F(Incompletos, SayWhatIsMissingAndSkipIt) {
    struct Caso {
        const char* nombre;
        std::string objetos;
        std::vector<const char*> avisos;
    };
    // Shared by two cases. He stands at z = 5, outside the zone, and is kinematic, so gravity does
    // not move him.
    const std::string jugador = R"({"name": "Jugador", "tag": "Jugador", "position": [0, 0.9, 5], "components": [
        {"type": "RigidBody", "isKinematic": true}, {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8},
        {"type": "Jugador"}]})";
    const Caso casos[] = {
        {"hole alone", R"({"name": "Agujero", "components": [{"type": "Pasadiso"}]})",
         {"no player", "end of the hole", "\"Pasar\"", "no audio source"}},
        {"hole with a player, a camera object without an animator, one end",
         jugador + R"(, {"name": "Vista"}, {"name": "Punto"},
            {"name": "Agujero", "components": [{"type": "Pasadiso", "camara": "/Vista", "punto_1": "/Punto"}]})",
         {"end of the hole", "\"Pasar\""}},
        {"camera without children, particles or tag",
         R"({"name": "Camara de vigilancia", "components": [{"type": "CamaraDeVigilancia"}]})",
         {"fewer than three children", "no particles", "not tagged"}},
        {"zone without a camera", jugador + R"(, {"name": "Zona", "layer": "Disparador", "position": [0, 0.9, 0],
            "components": [{"type": "ZonaPeligrosa"}, {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]})",
         {"no surveillance camera"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        loadScene(R"({"objects": [)" + caso.objetos + "]}");
        for (const char* aviso : caso.avisos) EXPECT_TRUE(log().contains(aviso)) << aviso;
        step();
        if (auto* a = component<encerrado::Pasadiso>("Agujero")) {
            // The fallback only fills the variable when the scene has no player. The comparison
            // below is skipped in that case.
            const vec3 antes = find("Jugador") ? find("Jugador")->transform().position() : vec3(0);
            a->accion_general();
            // Long enough for a glide to show, if one had started.
            stepSeconds(2);
            if (find("Jugador")) {
                // An exact comparison works because nothing else moves a kinematic body.
                EXPECT_EQ(find("Jugador")->transform().position(), antes) << "no end to glide to";
            }
            // No delayed call may be left waiting once the action has been skipped.
            EXPECT_FALSE(a->hasPendingCall("desactivar"));
        }
        if (auto* c = component<encerrado::CamaraDeVigilancia>("Camara de vigilancia")) {
            c->romper();
            EXPECT_TRUE(c->rota);
            // Keeps the scene running for a second after the break, so later updates meet the
            // absent parts too.
            stepSeconds(1);
        }
        if (component<encerrado::ZonaPeligrosa>("Zona")) {
            // The zone's box is 2 m wide around this point, reaching from -1 to 1 in z, so he goes
            // from outside to its very centre.
            find("Jugador")->transform().setPosition({0, 0.9f, 0});
            step(3);
            EXPECT_FALSE(find("Jugador")->getComponent<encerrado::Jugador>()->muerto);
        }
    }
}

}  // namespace
