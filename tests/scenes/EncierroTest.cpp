// The player in the real house: the eyes open before he can move, and a
// catch locks him in the room upstairs with one more hour on the clock while
// the enemy is held at the basement point.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSetup.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "flow/EstadoEscena.h"
#include "interface/effects/Parpadeo.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/CommandLine.h"
#include "platform/core/JsonFile.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "world/player/Jugador.h"

using platform::SceneObject;
using platform::vec3;

namespace {

// Each test gets the game's own scene, loaded by the constructor before the test body runs. The
// helpers look objects up by type or path at every call and dereference the result directly, so
// they need that load to have worked.
class Encierro : public testing_support::EngineFixture {
protected:
    Encierro() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        // One list collects the errors of both the controller parse and the scene read; each entry
        // becomes a test failure, and without a scene the constructor stops there.
        std::vector<std::string> errores;
        // A controller with one state and the integer "Estado" is enough for an Animator to run
        // on. It is stored under the path that the Animator in conEnemigo names, so it has to be
        // there before the scene that uses it is loaded.
        auto pose = platform::AnimatorController::parseText(
            R"({"parameters": {"Estado": 0}, "states": [{"name": "Quieto"}]})", "pruebas/psicopata.controller.json", errores);
        if (pose) engine().assets().put<platform::AnimatorController>("pruebas/psicopata.controller.json", pose);
        auto escena = platform::JsonFile::read(std::filesystem::path(assetsDir()) / "scenes/EscenaJuego.json", errores);
        for (auto& e : errores) ADD_FAILURE() << e;
        if (!escena) return;
        bool ok = engine().scenes().loadDataNow(*escena, "EscenaJuego");
        // The scene is loaded once to learn whether it has an enemy. If it has none, the JSON is
        // extended and loaded again, and ok then holds the second result. A first load that fails
        // is not retried.
        if (ok && !engine().findObjectOfType<encerrado::Psicopata>()) {
            conEnemigo(*escena);
            ok = engine().scenes().loadDataNow(*escena, "EscenaJuego");
        }
        for (auto& e : engine().scenes().lastErrors()) ADD_FAILURE() << e;
        EXPECT_TRUE(ok);
    }

    // Until the enemy stands in the house, one of the test's own, in the
    // hall downstairs, and the player's look-at aimed at his eyes.
    static void conEnemigo(platform::Json& escena) {
        // The references inside are absolute paths, so they hold only while the object stays a
        // root named "Psicopata" and the house keeps its marker names. The three Estado components
        // start disabled, which leaves him idle at first.
        escena["objects"].push_back(platform::Json::parse(R"({"name": "Psicopata", "layer": "Disparador",
          "position": [0, 0, -4], "rotation": [0, 180, 0], "components": [
            {"type": "Psicopata", "animator": "/Psicopata", "ojos": "/Psicopata/Ojos",
             "punto_sotano": "/Casa/Sotano/Sotano/Punto del sotano",
             "velocidadPatrullaD": 2.0, "velocidadPersecucionD": 4.0, "velocidadAlertaD": 0.5, "tiempoDormirD": 15},
            {"type": "NavigationAgent", "acceleration": 50},
            {"type": "Animator", "controller": "pruebas/psicopata.controller.json"},
            {"type": "EstadoPatrulla", "enabled": false, "puntos_de_camino": ["/Casa/Sotano/Sotano/Punto del sotano",
                                                                              "/Casa/Planta alta/Habitacion del encierro/Punto de despertar"]},
            {"type": "EstadoAlerta", "enabled": false},
            {"type": "EstadoPersecucion", "enabled": false},
            {"type": "RigidBody", "isKinematic": true},
            {"type": "BoxCollider", "isTrigger": true, "center": [0, 0.9, 0], "size": [1.2, 1.8, 1.2]}],
          "children": [{"name": "Ojos", "position": [0, 1.6, 0]},
            {"name": "Vista", "layer": "Disparador", "position": [0, 1.6, 0], "components": [{"type": "VistaPsicopata"},
              {"type": "MeshCollider", "mesh": "meshes/cono_vision.json", "convex": true, "isTrigger": true},
              {"type": "CapsuleCollider", "isTrigger": true, "enabled": false, "radius": 3, "height": 12,
               "direction": "Z", "center": [0, 0, 3]}]}]})"));
        // The camera: Jugador / Cuerpo / Modelo del cuerpo / Torso / Camara.
        for (auto& o : escena["objects"])
            if (o.value("name", "") == "Jugador") {
                // The camera is reached by position, the first child at each of four levels, not
                // by name. Putting another child first at any of them would send the new component
                // to the wrong object.
                auto& camara = o["children"][0]["children"][0]["children"][0]["children"][0];
                // A camera that already has a Mirar_A keeps it; a second one would be a rival
                // look-at on the same object.
                for (const auto& c : camara["components"])
                    if (c.value("type", "") == "Mirar_A") return;
                camara["components"].push_back(platform::Json::parse(
                    R"({"type": "Mirar_A", "enabled": false, "tipo": "Suave", "eje": "Todos", "objetivo": "/Psicopata/Ojos"})"));
            }
    }

    encerrado::Jugador& jugador() { return *engine().findObjectOfType<encerrado::Jugador>(); }
    encerrado::Psicopata& enemigo() { return *engine().findObjectOfType<encerrado::Psicopata>(); }
    encerrado::UI_Canvas& hud() { return *encerrado::UI_Canvas::ui_canvas; }
    bool controlador() { return jugador().controlador_fp->enabled(); }
    bool mirada() { return jugador().camara_fp->enabled(); }
    // Resolves an absolute path by its root first. For "/Jugador/Cuerpo" the root "Jugador"
    // matches the prefix "/Jugador/", and substr(7 + 2) leaves "Cuerpo" to find below it. The
    // closing slash keeps a root from matching a longer name that merely begins the same way. A
    // path that names just a root, or leads nowhere, gives nullptr.
    SceneObject* en(const std::string& ruta) {
        for (SceneObject* raiz : engine().activeScene().roots())
            if (ruta.rfind("/" + raiz->name() + "/", 0) == 0)
                if (platform::Transform* t = raiz->transform().find(ruta.substr(raiz->name().size() + 2)))
                    return &t->object();
        return nullptr;
    }
    // Where he wakes up in the locked room: the room's marker on the floor, raised to his capsule's centre.
    vec3 despertar() {
        return en("/Casa/Planta alta/Habitacion del encierro/Punto de despertar")->transform().position() +
               vec3(0, 0.9f, 0);
    }

    // Returns the text of the lines above Info level instead of a count, so that comparing with an
    // empty vector prints the offending messages when it fails.
    std::vector<std::string> problemasEnElLog() const {
        std::vector<std::string> out;
        for (const auto& line : log().lines())
            if (line.level != platform::Log::Level::Info) out.push_back(line.text);
        return out;
    }
};

TEST_F(Encierro, TheEyesOpenBeforeHeCanWalkOrLook) {
    // The moment he may move, counted from the start of the scene. The checks below bracket it:
    // 0.1 s before it he is still held, and 0.15 s later, just past it, he is free.
    const double abrir = encerrado::Parpadeo::tiempo_ojos_cerrados + encerrado::Parpadeo::tiempo_hasta_moverse;
    EXPECT_FALSE(controlador());
    EXPECT_FALSE(mirada());
    step();
    EXPECT_TRUE(hud().parpado->activeSelf());
    EXPECT_FALSE(hud().joystick->activeSelf());
    auto* parpado = hud().parpado->getComponent<platform::Animator>();
    ASSERT_NE(parpado, nullptr);
    // Parpadeo names an animation state by text; this ties that name to the controller the lids
    // really carry.
    EXPECT_TRUE(parpado->hasState(encerrado::Parpadeo::estado_parpadeo));
    stepSeconds(abrir - 0.1);
    EXPECT_FALSE(controlador()) << "still waking up";
    EXPECT_FALSE(mirada());
    EXPECT_FALSE(hud().parpado->activeSelf()) << "the lids are open";
    stepSeconds(0.15);
    EXPECT_TRUE(controlador());
    EXPECT_TRUE(mirada());
    EXPECT_TRUE(hud().joystick->activeSelf());
    EXPECT_TRUE(en("/Jugador/Cuerpo/Modelo del cuerpo/Torso/Camara/Luz del jugador")->activeSelf());
    EXPECT_FALSE(en("/Jugador/Cuerpo/Modelo del cuerpo/Luz del suelo")->activeSelf());
    EXPECT_EQ(problemasEnElLog(), std::vector<std::string>{});
}

TEST_F(Encierro, ACatchLocksHimInTheRoomUpstairsWithOneMoreHour) {
    // He walks out into the hall upstairs and is caught there.
    stepSeconds(7);
    jugador().transform().setPosition({6, 3.9f, -0.3f});
    jugador().transform().setRotation(platform::math::fromEuler(vec3(0, 270, 0)));
    stepSeconds(0.5);
    // Proves he is well away from the waking point before the catch, so that finding him there
    // afterwards shows he was moved.
    ASSERT_GT(glm::distance(jugador().transform().position(), despertar()), 3.0f);
    auto* estado = encerrado::EstadoEscena::estadoEscena.get();
    ASSERT_NE(estado, nullptr);
    // Copied as a plain number now, because the catch changes the field it is compared with.
    const int horas = estado->hora_actual;
    // The catch is called directly, with no chase before it to set the sight flag, so the flag is
    // set by hand.
    enemigo().vista_psicopata->loVe = true;
    enemigo().atacar();
    ASSERT_TRUE(jugador().muerto);

    stepSeconds(4.1);
    // Locked in, on the room's floor, facing its door; the enemy in the basement.
    const vec3 aqui = jugador().transform().position();
    EXPECT_LT(glm::distance(aqui, despertar()), 0.05f);
    // He was turned to 270 degrees before the catch, so an angle near 0 shows that his facing was
    // set anew and not left over.
    EXPECT_NEAR(jugador().transform().eulerAngles().y, 0, 0.01f);
    EXPECT_EQ(estado->hora_actual, horas + 1);
    ASSERT_TRUE(hud().hora->activeSelf());
    // The text may sit on a child of the hour object, and the hour is searched for within it, so
    // other words around it do no harm.
    auto* texto = hud().hora->getComponentInChildren<platform::ui::Text>();
    ASSERT_NE(texto, nullptr);
    EXPECT_NE(texto->text.find(estado->ObtenerHoraEnTexto()), std::string::npos) << texto->text;
    const vec3 sotano = en("/Casa/Sotano/Sotano/Punto del sotano")->transform().position();
    EXPECT_LT(glm::distance(enemigo().transform().position(), sotano), 0.3f);
    EXPECT_TRUE(enemigo().inmovil);
    EXPECT_FALSE(controlador());
    EXPECT_TRUE(hud().parpado->activeSelf()) << "the eyes open again";

    // Movement comes back once the eyes have opened, and he stands there.
    stepSeconds(7.8 - 0.1 - 0.2);
    // Counted from the catch, 4.1 + 7.5 = 11.6 s have passed: the lids are already gone while the
    // controls are still off. At 11.9 s the controls are back.
    EXPECT_FALSE(controlador());
    EXPECT_FALSE(hud().parpado->activeSelf());
    stepSeconds(0.3);
    EXPECT_TRUE(controlador());
    EXPECT_TRUE(mirada());
    stepSeconds(1);
    EXPECT_TRUE(jugador().controlador_fp->grounded());
    // The tolerance is wider than the 0.05 used right after the move, since his controller has now
    // run for a second and settled him on the floor.
    EXPECT_LT(glm::distance(jugador().transform().position(), despertar()), 0.1f);
    // The body animation ended at rest: the camera at his eyes again.
    EXPECT_NEAR(jugador().transform().position().y + 0.65f,
                en("/Jugador/Cuerpo/Modelo del cuerpo/Torso/Camara")->transform().position().y, 0.01f);
    // This brings the time since the catch to 17.9 s, by which the enemy must have been released
    // and the attack flag cleared.
    stepSeconds(5);
    EXPECT_FALSE(enemigo().inmovil);
    EXPECT_FALSE(enemigo().atacando);
    EXPECT_EQ(problemasEnElLog(), std::vector<std::string>{});
}

}  // namespace
