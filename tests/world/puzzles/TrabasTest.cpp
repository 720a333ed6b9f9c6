// The padlocks, the nailed board and the hook of the final door, from the
// house's own templates: each is undone with its tool through the view and
// the action button and counts one lock once; the wrong tool does nothing;
// what falls, sounds, plays and vanishes afterwards.
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/RigidBody.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Objeto.h"
#include "world/player/Cartera.h"
#include "world/player/Controlador.h"
#include "world/player/Vista.h"
#include "world/puzzles/Gancho.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/TrabaClavo.h"
#include "world/puzzles/TrabaLlaveAzul.h"
#include "world/puzzles/TrabaLlaveRoja.h"
#include "world/puzzles/TrabaMadera.h"

using encerrado::Elemento;
using encerrado::PuertaFinal;
using platform::vec3;

namespace {

// Each name serves twice: as the key in the sound bank that cargar() builds and as the file name
// under pruebas/ that the constructor fills.
const char* const clips_trabas[] = {"desbloquear_candado", "quitando_clavo", "madera_rompiendose"};

// Checks that a body has been let go: moved by physics, pulled by gravity and using continuous
// collision detection. The null check ends only this helper, so the calling test carries on after
// it fails.
void expectReleased(const platform::RigidBody* cuerpo, const char* what) {
    ASSERT_NE(cuerpo, nullptr) << what;
    EXPECT_FALSE(cuerpo->isKinematic()) << what;
    EXPECT_TRUE(cuerpo->useGravity()) << what;
    EXPECT_EQ(cuerpo->collisionDetection(), platform::CollisionDetection::ContinuousDynamic) << what;
}

// Where each lock of the door hangs in these tests.
const vec3 lugar_candado_azul{0, 1.5f, 0};
// The locks are spread along x, at least a metre apart, so that the eyes placed in front of one
// point straight at it and not at its neighbour.
const vec3 lugar_candado_rojo{1, 1.5f, 0};
const vec3 lugar_tabla{3, 1.5f, 0};
const vec3 lugar_soga{5, 2, 0};
// The safe that holds the red key, behind the eyes.
const vec3 lugar_caja{-8, 1.1f, 8};
// The heads of the board's two nails.
vec3 clavo_izquierdo() { return lugar_tabla + vec3(-0.55f, -0.04f, 0); }
// Both nails are offsets from the unrotated board: this one is at (3.55, 1.38, 0) and the left one
// at (2.45, 1.46, 0). They do not hold for a board loaded with a rotation.
vec3 clavo_derecho() { return lugar_tabla + vec3(0.55f, -0.12f, 0); }

// Fixture that plays the locks as the player would: llevar() puts a tool in hand, mirar() places
// the eyes, and pulsar() presses the action button on whatever the view has found. Tests that call
// an element directly skip the view.
class Trabas : public world_tests::MundoDePrueba {
protected:
    // Registers one short clip, 4410 samples at 44100 Hz or a tenth of a second, under all three
    // paths. The clips must exist before a scene that names them is loaded, which is why this is
    // done in the constructor.
    Trabas() {
        auto clip = std::make_shared<platform::AudioClip>(1, 44100, std::vector<std::int16_t>(4410, 1000));
        for (const char* c : clips_trabas)
            engine().assets().put<platform::AudioClip>(std::string("pruebas/") + c + ".wav", clip);
    }

    // The door, the four locks facing +z, the eyes with their view and the
    // hands looking at -z, the action button, and a blue key, a red key and
    // the pincers lying on the floor behind, the red key's safe shut with what
    // opens it beside. `tabla` replaces the board.
    void cargar(const std::string& tabla = {}) {
        // The extra sounds are inserted before the last three characters of the text from banco(),
        // so they land inside its innermost object. Each begins with a comma, which relies on an
        // entry standing before it and on that text keeping its ending.
        std::string banco_ = banco();
        std::string extra;
        for (const char* c : clips_trabas) extra += std::string(", \"") + c + "\": \"pruebas/" + c + ".wav\"";
        banco_.insert(banco_.size() - 3, extra);
        // Writes a scene entry that places a template from the house at a given position.
        auto en = [](const char* plantilla, const vec3& donde) {
            return std::string(R"({"template": "templates/)") + plantilla + R"(.json", "position": )" +
                   world_tests::json(donde) + "}";
        };
        // An empty `tabla` hangs the board from its template at lugar_tabla; otherwise the given
        // JSON object takes its place, so a test can turn the board or add nails.
        loadScene(R"({"objects": [)" + banco_ + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Puerta", "components": [{"type": "PuertaFinal"}]},
          {"name": "Camara", "position": [0, 1.5, 1], "rotation": [0, 180, 0],
           "components": [{"type": "Camara"}, {"type": "Vista", "distancia_minima": 2}],
           "children": [{"template": "templates/jugador/manos.json"}]},
          {"name": "Controles", "components": [{"type": "Controlador"}]},
          {"name": "Piso", "tag": "Piso", "layer": "Estatico", "position": [0, -0.1, 0],
           "components": [{"type": "BoxCollider", "size": [40, 0.2, 40]}]},
          )" + en("trabas/candado_azul", lugar_candado_azul) + ", " + en("trabas/candado_rojo", lugar_candado_rojo) +
                  ", " + (tabla.empty() ? en("trabas/madera", lugar_tabla) : tabla) + ", " +
                  en("trabas/soga", lugar_soga) + R"(,
          {"template": "templates/objetos/llave_azul.json", "position": [-4, 0.05, 4]},
          )" + llaveRoja("Llave roja", {-3, 0.05f, 4}) + R"(,
          {"template": "templates/objetos/tenaza.json", "position": [-2, 0.05, 4]},
          )" + cajaFuerte(lugar_caja) + R"(
        ]})");
        // One step starts the components, and the sounds are cleared so that the tests count only
        // what the locks make.
        step();
        olvidarSonidos();
    }

    // Reads the count through the door's static pointer, so it must not be called once a test has
    // reset that pointer.
    int contadas() { return PuertaFinal::puertaFinal->trabas_desbloqueadas; }
    // Puts down what is carried and takes the item.
    void llevar(const char* objeto) { component<encerrado::Objeto>(objeto)->accion_general(); }
    // The eyes 0.6 m in front of a point of the door, looking at it.
    void mirar(const vec3& punto) {
        // The camera was loaded turned by 180 degrees and faces -z, so standing 0.6 m towards +z
        // puts the point straight ahead with no further turning. Frames then run before the view
        // is read.
        find("Camara")->transform().setPosition(punto + vec3(0, 0, 0.6f));
        step(2);
    }
    encerrado::Vista& vista() { return *encerrado::Vista::vista; }
    // The action icon at the point looked at: -1 for none.
    int icono(const vec3& punto) {
        mirar(punto);
        return vista().obtener_elemento();
    }
    // The press goes through the controller rather than to the element, so it works only on what
    // the view currently offers. This is what makes the wrong tool fail in these tests.
    void pulsar(const vec3& punto) {
        mirar(punto);
        encerrado::Controlador::controlador->agarrar_objeto();
    }
    platform::RigidBody* cuerpo(const char* objeto) { return component<platform::RigidBody>(objeto); }
};

// One lock with its right tool, a wrong one and the points to press. `puntos` and `elementos` must
// run in parallel, and one sound is expected for each point.
struct Caso {
    const char* traba;
    const char* herramienta;
    const char* otra;
    // Where the button is pressed, in order; the lock counts after the last.
    std::vector<vec3> puntos;
    // The elements pressed, in the same order.
    std::vector<const char*> elementos;
    const char* sonido;
    float volumen;
};

}  // namespace

TEST_F(Trabas, EachLockIsUndoneWithItsToolAndCountsOnce) {
    const Caso casos[] = {
        {"blue padlock", "Llave azul", "Tenaza", {lugar_candado_azul},
         {"Candado azul"}, "desbloquear_candado", 0.35f},
        {"red padlock", "Llave roja", "Llave azul", {lugar_candado_rojo},
         {"Candado rojo"}, "desbloquear_candado", 0.35f},
        {"nailed board", "Tenaza", "Llave azul",
         {clavo_izquierdo(), clavo_derecho()},
         {"Clavo izquierdo", "Clavo derecho"}, "quitando_clavo", 0.3f},
    };
    // The scene is loaded anew for each lock, so the count starts from zero every time.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.traba);
        cargar();
        // The red key lies in a shut safe. Only the red padlock needs it opened, but doing it for
        // every case keeps the steps the same.
        abrirCajaFuerte();
        const std::vector<vec3>& puntos = c.puntos;

        // Must come before the first llevar(), while nothing is carried.
        for (const vec3& p : puntos) EXPECT_EQ(icono(p), -1) << "empty hands";
        llevar(c.otra);
        for (const vec3& p : puntos) {
            EXPECT_EQ(icono(p), -1) << "the wrong tool";
            pulsar(p);
        }
        EXPECT_EQ(contadas(), 0);
        for (const char* s : clips_trabas) EXPECT_TRUE(sonidos(std::string("pruebas/") + s + ".wav").empty()) << s;

        llevar(c.herramienta);
        for (size_t i = 0; i < puntos.size(); ++i) {
            EXPECT_EQ(icono(puntos[i]), static_cast<int>(Elemento::Accion::Agarrar));
            // Checked before each press, so for the board it also proves that the first nail alone
            // counts nothing: 0 before the left nail, 0 before the right one, and 1 only after the
            // loop.
            EXPECT_EQ(contadas(), 0);
            pulsar(puntos[i]);
        }
        EXPECT_EQ(contadas(), 1);
        const auto sonido = sonidos(std::string("pruebas/") + c.sonido + ".wav");
        // One sound for each press: one for a padlock, two for the board's nails. The board's own
        // breaking sound is another clip and is not in this list.
        ASSERT_EQ(sonido.size(), puntos.size());
        for (const auto& r : sonido) EXPECT_FLOAT_EQ(r.volume, c.volumen);
        EXPECT_EQ(encerrado::Cartera::cartera->objeto_en_mano->object().name(), c.herramienta) << "the tool is kept";

        // Never again: no action offered, and a second press or call counts nothing.
        for (const vec3& p : puntos) {
            EXPECT_EQ(icono(p), -1);
            pulsar(p);
        }
        // Calling the elements directly goes around the view, which no longer offers them, so this
        // tests that a lock refuses a second use by itself.
        for (const char* e : c.elementos) component<Elemento>(e)->accion_general();
        EXPECT_EQ(contadas(), 1);
        EXPECT_EQ(sonidos(std::string("pruebas/") + c.sonido + ".wav").size(), puntos.size());
    }
}

TEST_F(Trabas, TheBluePadlockDropsWithItsLockAndVanishesThreeSecondsLater) {
    cargar();
    // Taken before the press, as the height from which the fall is measured.
    const float alto = find("Candado")->transform().position().y;
    llevar("Llave azul");
    pulsar(lugar_candado_azul);
    const auto* traba = component<encerrado::TrabaLlaveAzul>("Candado azul");
    EXPECT_TRUE(traba->desbloqueada);
    expectReleased(traba->candado.get(), "the padlock's body");
    // The lock and the padlock inside it are separate objects with separate bodies, so both have
    // to be released for the whole to fall.
    EXPECT_EQ(&traba->candado->object(), find("Candado")) << "a body of its own";
    expectReleased(cuerpo("Candado azul"), "the lock");

    // Together with the 0.2 seconds further down this brackets the three-second delay: still there
    // at 2.9 s, gone at 3.1 s.
    stepSeconds(2.9);
    EXPECT_TRUE(find("Candado azul")->activeSelf());
    EXPECT_LT(find("Candado")->transform().position().y, alto - 0.5f) << "it fell";
    EXPECT_LT(find("Candado azul")->transform().position().y, lugar_candado_azul.y - 0.5f);
    stepSeconds(0.2);
    EXPECT_FALSE(find("Candado azul")->activeSelf());
    EXPECT_TRUE(find("Llave azul")->activeSelf() == false) << "the key is still carried";
    EXPECT_EQ(contadas(), 1);
}

TEST_F(Trabas, TheRedPadlockOpensInPlaceAndStays) {
    cargar();
    // The shackle's local position is compared before and after, so the check sees its own
    // movement within the padlock.
    platform::Transform& arco = *find("Candado rojo")->transform().find("Arco");
    const vec3 cerrado = arco.localPosition();
    const vec3 donde = find("Candado rojo")->transform().position();
    // The safe is opened before the key is taken from it.
    abrirCajaFuerte();
    llevar("Llave roja");
    pulsar(lugar_candado_rojo);
    auto* traba = component<encerrado::TrabaLlaveRoja>("Candado rojo");
    EXPECT_TRUE(traba->desbloqueada);
    ASSERT_TRUE(traba->animador);
    EXPECT_EQ(traba->animador->currentState(), "Abrir");
    const auto sonido = sonidos("pruebas/desbloquear_candado.wav");
    ASSERT_EQ(sonido.size(), 1u);
    EXPECT_NEAR(glm::distance(sonido[0].point, donde), 0, 1e-4f);

    // Well past the three seconds after which the blue padlock vanishes, so a red one that was
    // also timed to disappear would be caught.
    stepSeconds(5);
    EXPECT_TRUE(find("Candado rojo")->activeSelf()) << "it stays on the door";
    EXPECT_EQ(find("Candado rojo")->transform().position(), donde);
    // Unlike the blue padlock, its body is never released; only the animation moves the shackle.
    EXPECT_TRUE(cuerpo("Candado rojo")->isKinematic());
    EXPECT_GT(arco.localPosition().y, cerrado.y + 0.02f) << "the shackle sprang open";
}

TEST_F(Trabas, TheSecondNailDropsTheBoardAndTheBoardCountsTheLock) {
    cargar();
    llevar("Tenaza");
    // The nails report to the board, which keeps the number pulled and drops when it reaches two.
    // The door is told by the board and not by the nails.
    auto* tabla = component<encerrado::TrabaMadera>("Tabla clavada");
    pulsar(clavo_izquierdo());
    EXPECT_EQ(tabla->clavosSacados, 1);
    EXPECT_TRUE(cuerpo("Tabla clavada")->isKinematic()) << "one nail holds it";
    EXPECT_TRUE(sonidos("pruebas/madera_rompiendose.wav").empty());
    EXPECT_EQ(contadas(), 0);

    pulsar(clavo_derecho());
    EXPECT_EQ(tabla->clavosSacados, 2);
    expectReleased(cuerpo("Tabla clavada"), "the board");
    const auto rotura = sonidos("pruebas/madera_rompiendose.wav");
    ASSERT_EQ(rotura.size(), 1u);
    // The breaking sound has its own volume, 0.5, apart from the 0.3 of each nail.
    EXPECT_FLOAT_EQ(rotura[0].volume, 0.5f);
    EXPECT_EQ(contadas(), 1);
    // A free fall from 1.5 m takes little more than half a second, so two seconds leave time to
    // settle on the floor, whose top is at y = 0.
    stepSeconds(2);
    EXPECT_LT(find("Tabla clavada")->transform().position().y, 0.3f) << "it fell to the floor";
    EXPECT_TRUE(find("Tabla clavada")->activeSelf()) << "and stays in the house";
}

TEST_F(Trabas, APulledNailLeavesAlongTheWorldsMinusZWhicheverWayItPoints) {
    // The board is also tilted by 30 degrees about x, so a velocity taken from the nail's own axes
    // would show up in x or y for these turns.
    for (float giro : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(giro);
        cargar(R"({"template": "templates/trabas/madera.json", "position": )" + world_tests::json(lugar_tabla) +
               R"(, "rotation": [30, )" + std::to_string(giro) + ", 0]}");
        auto* clavo = component<encerrado::TrabaClavo>("Clavo izquierdo");
        // Called directly because the turned board no longer has its nail at clavo_izquierdo(). It
        // works with empty hands: the tool is demanded by what the view offers, not by this call.
        clavo->accion_general();
        EXPECT_TRUE(clavo->quitado);
        expectReleased(cuerpo("Clavo izquierdo"), "the nail");
        // Read before any step, while gravity has not yet added a downward part to the velocity.
        const vec3 v = cuerpo("Clavo izquierdo")->velocity();
        EXPECT_NEAR(v.x, 0, 1e-5f);
        EXPECT_NEAR(v.y, 0, 1e-5f);
        EXPECT_NEAR(v.z, -0.5f, 1e-5f);
        const auto sonido = sonidos("pruebas/quitando_clavo.wav");
        ASSERT_EQ(sonido.size(), 1u);
        EXPECT_FLOAT_EQ(sonido[0].volume, 0.3f);
    }
}

TEST_F(Trabas, AThirdNailDoesNotDropTheBoardAgain) {
    // Adds a third nail as another child of the board, so the count can go past the two that drop
    // it.
    cargar(R"({"template": "templates/trabas/madera.json", "position": )" + world_tests::json(lugar_tabla) + R"(,
        "children": [{"name": "Clavo central", "layer": "Elemento", "position": [0, 0, 0.035],
          "components": [{"type": "TrabaClavo"}, {"type": "RigidBody", "isKinematic": true, "mass": 0.02},
                         {"type": "BoxCollider", "size": [0.02, 0.02, 0.012], "center": [0, 0.01, 0.004]}]}]})");
    for (const char* nombre : {"Clavo izquierdo", "Clavo derecho", "Clavo central"})
        component<encerrado::TrabaClavo>(nombre)->accion_general();
    // The board goes on counting nails after it has fallen, but reaching three must not repeat
    // what two did: one lock counted and one breaking sound.
    EXPECT_EQ(component<encerrado::TrabaMadera>("Tabla clavada")->clavosSacados, 3);
    EXPECT_EQ(contadas(), 1);
    EXPECT_EQ(sonidos("pruebas/madera_rompiendose.wav").size(), 1u);
}

TEST_F(Trabas, TheShotHookDropsCountsOnceAndVanishesThreeSecondsLater) {
    cargar();
    auto* gancho = component<encerrado::Gancho>("Gancho");
    ASSERT_TRUE(find("Gancho")->compareTag("Gancho"));
    // The hook has no tool or button in these tests; it is undone by calling destruir() on it.
    gancho->destruir();
    EXPECT_TRUE(gancho->destruido);
    expectReleased(cuerpo("Gancho"), "the hook");
    EXPECT_EQ(contadas(), 1);
    stepSeconds(1);
    // This second call comes one second into the delay. The times below still measure from the
    // first one, so it must not start the three seconds again.
    gancho->destruir();
    EXPECT_EQ(contadas(), 1) << "a second shot counts nothing";
    EXPECT_TRUE(sonidos().empty()) << "the shot's sound is the shotgun's";
    // The limit is 2 - 0.62 - 0.3 = 1.08 m, which a second of falling leaves far behind.
    EXPECT_LT(find("Gancho")->transform().position().y, lugar_soga.y - 0.62f - 0.3f) << "it fell from the rope";
    // 1 + 1.9 = 2.9 seconds since the first shot, and 3.1 after the next wait. Had the second shot
    // restarted the delay, the hook would last until 4.
    stepSeconds(1.9);
    EXPECT_TRUE(find("Gancho")->activeSelf());
    stepSeconds(0.2);
    EXPECT_FALSE(find("Gancho")->activeSelf());
    EXPECT_TRUE(find("Soga")->activeSelf()) << "the rope stays";
}

TEST_F(Trabas, WithoutTheDoorALockIsStillUndone) {
    cargar();
    // With the door's static pointer empty, a lock has nowhere to count itself. The test therefore
    // looks at each lock's own flag and not at contadas(), which would follow the empty pointer.
    PuertaFinal::puertaFinal.reset();
    llevar("Llave azul");
    pulsar(lugar_candado_azul);
    EXPECT_TRUE(component<encerrado::TrabaLlaveAzul>("Candado azul")->desbloqueada);
    // The hook is tried as well because it is undone by another route than the padlock, without
    // view or button.
    component<encerrado::Gancho>("Gancho")->destruir();
    EXPECT_TRUE(component<encerrado::Gancho>("Gancho")->destruido);
}
