// The final door: the number of locks each difficulty asks for, the take
// action offered exactly at that count, the opening and everything it stops
// and hides, the room door changing five seconds later, the locks that swing
// with the leaf, and the enemy that no longer attacks once it is open.
#include <gmock/gmock.h>

#include "enemy/Psicopata.h"
#include "flow/CamaraFinal.h"
#include "flow/EstadoJuego.h"
#include "interface/audio/Agitacion.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "tests/world/items/MundoDePrueba.h"
#include "tests/world/player/CasaDelJugador.h"
#include "world/player/Cartera.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/puzzles/PuertaFinal.h"

using encerrado::CamaraFinal;
using encerrado::Elemento;
using encerrado::EstadoJuego;
using encerrado::ObjetosEnMano;
using encerrado::PuertaFinal;
using platform::vec3;

namespace {

using Dificultad = EstadoJuego::Dificultad;

// Names a difficulty for the failure trace. A value outside the five enumerators falls through the
// switch and gives "?".
const char* nombre(Dificultad d) {
    switch (d) {
        case Dificultad::Extrema: return "Extrema";
        case Dificultad::Dificil: return "Dificil";
        case Dificultad::Normal: return "Normal";
        case Dificultad::Facil: return "Facil";
        case Dificultad::Fantasma: return "Fantasma";
    }
    return "?";
}

// The array size comes from ObjetosEnMano::cantidad. More names than that do not compile, while
// fewer leave null pointers at the end, which cargar() would then append to a string. Keep one
// name for each place.
const char* const modelos[ObjetosEnMano::cantidad] = {
    "bambu",  "martillo",       "pinza",    "codigo",  "llaveOxidada", "llaveRoja", "llaveAzul", "tenaza",
    "caja_de_madera", "escopeta", "agarrar", "soplete", "mujer",        "botella_1", "botella_2", "botella_3"};

// The door of the house's template (its generated swing included) at
// (0, 0, -3), with the electric lock and the red padlock on their anchors,
// the player in front of it with his hands, the HUD, the music, the
// agitation layer, the ending camera, the room door pair and the enemy's
// hidden figure.
class PuertasFinales : public world_tests::MundoDePrueba {
protected:
    // One clip of 44100 samples at 44100 a second, so one second long, is shared by the four
    // names. They are registered before any scene is loaded because the scenes refer to them by
    // path.
    PuertasFinales() {
        auto clip = std::make_shared<platform::AudioClip>(1, 44100, std::vector<std::int16_t>(44100, 1000));
        for (const char* c : {"abrir_puerta_de_metal", "suspenso_3", "musica", "agitacion"})
            engine().assets().put<platform::AudioClip>(std::string("pruebas/") + c + ".wav", clip);
    }

    // Loads the whole house scene, sets the two options and steps once. The options live in a
    // component of that scene, so they can only be set after loadScene, and they must be set
    // before the step so that the first frame already runs with them.
    void cargar(Dificultad dificultad = Dificultad::Dificil, bool adicionales = false) {
        std::string banco_ = banco();
        // The two extra clips go in just before the last three characters of what banco() returns,
        // which have to be the brackets that close its clip list. If banco() ever ends
        // differently, this offset must change with it or the scene is no longer valid JSON.
        banco_.insert(banco_.size() - 3, R"(, "abrir_puerta_de_metal": "pruebas/abrir_puerta_de_metal.wav",
            "suspenso_3": "pruebas/suspenso_3.wav")");
        std::string manos;
        // Builds a list of bare objects, {"name": "bambu"}, {"name": "martillo"} and so on, which
        // become the children of Manos. The comma goes in front of each entry but the first, as
        // JSON allows none at the end.
        for (const char* m : modelos) manos += std::string(manos.empty() ? "" : ", ") + R"({"name": ")" + m + "\"}";
        // The absolute path of the template's root object. The door's lock references below are
        // built from it, so they must follow the names used in the overrides.
        const std::string entrada = "/Entrada";
        loadScene(R"({"objects": [)" + banco_ + R"(,
          {"name": "Opciones", "components": [{"type": "EstadoJuego"}]},
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Musica", "components": [
            {"type": "AudioSource", "clip": "pruebas/musica.wav", "loop": true, "playOnEnable": true},
            {"type": "Musica", "fuente": "/Musica"}]},
          {"name": "Agitacion", "components": [
            {"type": "AudioSource", "clip": "pruebas/agitacion.wav", "loop": true}, {"type": "Agitacion"}]},
          {"name": "Jugador", "tag": "Jugador", "layer": "Jugador", "position": [0, 0.9, -1.5], "rotation": [0, 180, 0],
           "components": [
            {"type": "RigidBody", "isKinematic": true},
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8},
            {"type": "FirstPersonController", "height": 1.8, "radius": 0.3, "view": "Camara"},
            {"type": "FirstPersonLook", "camera": "Camara"},
            {"type": "Jugador"}],
           "children": [{"name": "Camara", "position": [0, 0.65, 0],
             "components": [{"type": "Camera"}, {"type": "AudioSource"}, {"type": "Camara"}, {"type": "CamaraFinal"}],
             "children": [{"name": "Manos", "components": [{"type": "ObjetosEnMano"}], "children": [)" + manos + R"(]}]}]},
          {"name": "HUD", "components": [{"type": "UI_Canvas", "joystick": "Joystick", "agacharse": "Agacharse",
              "mano": "Mano", "dejar_caer": "Dejar caer", "configuracion": "Configuracion", "punto": "Punto"}],
           "children": [{"name": "Joystick"}, {"name": "Agacharse"}, {"name": "Mano"}, {"name": "Dejar caer"},
                        {"name": "Configuracion"}, {"name": "Punto"}]},
          {"template": "templates/estructura/puerta_final.json", "position": [0, 0, -3],
           "overrides": {
             "Trabas/Lugar electricidad": {"children": [{"name": "Traba electrica"}]},
             "Trabas/Lugar candado rojo": {"children": [{"name": "Candado rojo"}]},
             "Trabas/Lugar madera": {"children": [{"name": "Tabla clavada"}]},
             "Puerta final": {"components": [{"type": "PuertaFinal",
               "traba_con_electricidad": ")" + entrada + R"(/Trabas/Lugar electricidad/Traba electrica",
               "candado_rojo": ")" + entrada + R"(/Trabas/Lugar candado rojo/Candado rojo",
               "psicopataFinal": "/Psicopata final",
               "puertaDeSalaAbierta": "/Sala/Abierta", "puertaDeSalaCerrada": "/Sala/Cerrada"}]}}},
          {"name": "Sala", "children": [{"name": "Abierta"}, {"name": "Cerrada", "active": false}]},
          {"name": "Psicopata final", "active": false}
        ]})");
        // As the menu leaves them.
        EstadoJuego::estadoJuego->dificultad = dificultad;
        EstadoJuego::estadoJuego->bloqueosAdicionales = adicionales;
        // The first frame runs with the chosen options, and its sounds are then forgotten so that
        // tests count only their own.
        step();
        olvidarSonidos();
    }

    PuertaFinal& puerta() { return *component<PuertaFinal>("Puerta final"); }
    encerrado::CamaraFinal& camara() { return *component<encerrado::CamaraFinal>("Camara"); }
    bool activo(const char* objeto) { return find(objeto)->activeSelf(); }
    // The ending's first line, written once it has begun.
    int comienzos_del_final() {
        // Counts exact matches over the whole log, so an ending that began twice would give 2. The
        // comparison adds 1 when true and 0 when false.
        int n = 0;
        for (const auto& l : log().lines()) n += l.text == "Abrir >>>>>> 1";
        return n;
    }
    // Undoes locks as the locks do: one at a time on the counter.
    void desbloquear(int n) {
        // Only the counter changes here. The action offered by the door is worked out in a frame,
        // so callers step before they read it.
        for (int i = 0; i < n; ++i) ++PuertaFinal::puertaFinal->trabas_desbloqueadas;
    }
    // What the log says about the door and its content.
    std::vector<std::string> avisos() {
        // Information lines are skipped, leaving warnings and errors that mention the door or the
        // template's root.
        std::vector<std::string> out;
        for (const auto& l : log().lines())
            if (l.level != platform::Log::Level::Info &&
                (l.text.find("Puerta final") != std::string::npos || l.text.find("Entrada") != std::string::npos))
                out.push_back(l.text);
        return out;
    }
};

}  // namespace

TEST_F(PuertasFinales, TheTemplateLoadsWithoutAWordAndItsSwingFitsTheLeaf) {
    cargar();
    EXPECT_THAT(avisos(), testing::IsEmpty());
    EXPECT_EQ(PuertaFinal::puertaFinal.get(), &puerta());
    EXPECT_EQ(puerta().camara_final.get(), &camara());
    // The animator is tested first, so a door without one fails the check instead of following a
    // null pointer.
    EXPECT_TRUE(puerta().animador && puerta().animador->hasState("Abrir"));
    EXPECT_THAT(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), testing::IsEmpty());
}

// The door stands alone in its scene, with none of its partners. Each gap must be named in the
// log, and the opening must still go through.
TEST_F(PuertasFinales, SaysWhatTheHouseLacks) {
    loadScene(R"({"objects": [{"name": "Puerta final", "components": [{"type": "PuertaFinal"}]}]})");
    for (const char* falta : {"no CamaraFinal", "no animator", "red padlock", "enemy figure", "room door"})
        EXPECT_TRUE(log().contains(falta)) << falta;
    // And opening it anyway skips what is missing.
    component<PuertaFinal>("Puerta final")->trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
    // The counter was set straight to the number asked for, so the press is accepted. Six seconds
    // then go past the room door change at five, which has to cope with the absent doors as well.
    component<PuertaFinal>("Puerta final")->accion_general();
    stepSeconds(6);
    EXPECT_TRUE(component<PuertaFinal>("Puerta final")->abierta);
}

// For every difficulty, with and without the option, the door is pressed at each count below the
// target, checked at the target and pressed again one past it.
TEST_F(PuertasFinales, AsksForTheLocksOfTheDifficultyAndTheExtraLocksOption) {
    struct Caso {
        Dificultad dificultad;
        bool adicionales;
        int trabas;
    };
    // The option adds one lock to each difficulty except Extrema, which asks for 6 either way.
    // Fantasma asks for the same numbers as Dificil, 5 and 6.
    const Caso casos[] = {
        {Dificultad::Extrema, false, 6}, {Dificultad::Extrema, true, 6},   {Dificultad::Dificil, false, 5},
        {Dificultad::Dificil, true, 6},  {Dificultad::Normal, false, 4},   {Dificultad::Normal, true, 5},
        {Dificultad::Facil, false, 3},   {Dificultad::Facil, true, 4},     {Dificultad::Fantasma, false, 5},
        {Dificultad::Fantasma, true, 6},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(nombre(caso.dificultad)) + (caso.adicionales ? " with extra locks" : ""));
        cargar(caso.dificultad, caso.adicionales);
        // The loop below runs up to this number, so a wrong count ends the test here rather than
        // producing a string of misleading failures.
        ASSERT_EQ(PuertaFinal::trabas_a_desbloquear(), caso.trabas);
        // Locked: no action, and the door keeps its own layer for the view ray.
        const int propia = capa("Elemento");
        // With three locks n goes 0, 1, 2. Each pass checks and presses with n locks undone, then
        // undoes one, so the loop ends with the counter at 3 and the action due.
        for (int n = 0; n < caso.trabas; ++n) {
            EXPECT_EQ(puerta().accion, Elemento::Accion::SinAccion) << n << " locks undone";
            EXPECT_EQ(find("Puerta final")->layer(), propia) << n << " locks undone";
            puerta().accion_general();
            EXPECT_FALSE(puerta().abierta) << n << " locks undone";
            desbloquear(1);
            step();
        }
        EXPECT_EQ(puerta().accion, Elemento::Accion::Agarrar) << "offered at exactly " << caso.trabas;
        // One lock more than asked for keeps it shut.
        desbloquear(1);
        // The step lets the door see the extra lock and withdraw its offer. The test is for an
        // equal count, not for at least that many.
        step();
        EXPECT_EQ(puerta().accion, Elemento::Accion::SinAccion) << "one past the count";
        puerta().accion_general();
        EXPECT_FALSE(puerta().abierta) << "one past the count";
        // Waits just past the ending's own initial delay. Checked any earlier, an ending wrongly
        // started by the press would not have written its line yet.
        stepSeconds(CamaraFinal::espera_inicial + 0.1);
        EXPECT_EQ(comienzos_del_final(), 0) << "no ending";
        EXPECT_EQ(find("Entidad"), nullptr);
    }
}

// An unknown difficulty gives -1 as the number of locks. The counter starts at 0 and only goes up,
// so the two are never equal and no press is accepted.
TEST_F(PuertasFinales, ADifficultyTheGameDoesNotKnowNeverOpensIt) {
    cargar();
    EstadoJuego::estadoJuego->dificultad = static_cast<Dificultad>(7);
    EXPECT_EQ(PuertaFinal::trabas_a_desbloquear(), -1);
    // Counts 0 to 7 are tried, which goes beyond 6, the highest number any known difficulty asks
    // for.
    for (int n = 0; n <= 7; ++n) {
        step();
        EXPECT_EQ(puerta().accion, Elemento::Accion::SinAccion);
        puerta().accion_general();
        desbloquear(1);
    }
    EXPECT_FALSE(puerta().abierta);
}

// Follows one opening on a single clock: what must happen within the press itself, what has
// happened after one second, and the room door change on either side of five seconds.
TEST_F(PuertasFinales, OpeningEndsThePlay) {
    cargar(Dificultad::Facil);
    // Shows the pliers in his hands, and the next line turns the agitation on, so that there is
    // something for the opening to hide and to stop.
    ObjetosEnMano::activar_elemento(ObjetosEnMano::pinza.get(), "");
    find("Agitacion")->getComponent<encerrado::Agitacion>()->activada = true;
    auto* musica = component<platform::AudioSource>("Musica");
    const float volumen = musica->volume();
    // The fade takes 0.5 off in the first second. A starting volume at or below that would reach
    // zero early and the difference checked later would be wrong.
    ASSERT_GT(volumen, 0.5f);
    desbloquear(3);
    step();

    puerta().accion_general();
    EXPECT_TRUE(puerta().abierta);
    EXPECT_EQ(puerta().animador->currentState(), "Abrir");
    // No frame has passed since the press, so everything checked up to the sounds has to happen
    // inside accion_general() itself.
    EXPECT_EQ(comienzos_del_final(), 0) << "the ending waits a second";
    EXPECT_TRUE(activo("Psicopata final"));
    EXPECT_FALSE(ObjetosEnMano::pinza->activeSelf()) << "the hands are emptied";
    EXPECT_FALSE(component<platform::FirstPersonController>("Jugador")->enabled()) << "he stops walking";
    EXPECT_FALSE(component<platform::FirstPersonLook>("Jugador")->enabled()) << "and looking";
    EXPECT_FALSE(find("Agitacion")->getComponent<encerrado::Agitacion>()->activada);
    for (const char* panel : {"Joystick", "Agacharse", "Mano", "Dejar caer", "Configuracion", "Punto"})
        EXPECT_FALSE(activo(panel)) << panel;

    const auto metal = sonidos("pruebas/abrir_puerta_de_metal.wav");
    const auto suspenso = sonidos("pruebas/suspenso_3.wav");
    ASSERT_EQ(metal.size(), 1u);
    ASSERT_EQ(suspenso.size(), 1u);
    EXPECT_FLOAT_EQ(metal[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(suspenso[0].volume, 0.2f);
    // The template stands at x 0, but the leaf's origin is its hinge at x -0.6, and that is where
    // both sounds are placed.
    EXPECT_EQ(metal[0].point, vec3(-0.6f, 0, -3)) << "at the door";
    EXPECT_EQ(suspenso[0].point, vec3(-0.6f, 0, -3));

    stepSeconds(1);
    // One second at 0.5 a second lowers the volume by 0.5. The tolerance of 0.03 equals 0.06
    // seconds of fading, room for a few frames of difference.
    EXPECT_NEAR(musica->volume(), volumen - 0.5f, 0.03f) << "the music fades at 0.5 a second";
    EXPECT_EQ(comienzos_del_final(), 1) << "the ending begins";
    EXPECT_FALSE(activo("Jugador")) << "the ending hides the player";
    EXPECT_TRUE(activo("Abierta")) << "the room door is still open a second later";
    // This brings the clock to 4.9 seconds, still before the change. The 0.2 further on makes it
    // 5.1, just after it.
    stepSeconds(3.9);
    EXPECT_TRUE(activo("Abierta"));
    EXPECT_FALSE(activo("Cerrada"));
    stepSeconds(0.2);
    EXPECT_FALSE(activo("Abierta")) << "five seconds after the opening";
    EXPECT_TRUE(activo("Cerrada"));
}

// The second press comes three seconds after the first, when the ending is under way but the room
// door has not changed yet.
TEST_F(PuertasFinales, OpensOnlyOnceAndKeepsOfferingTheAction) {
    cargar(Dificultad::Normal);
    desbloquear(4);
    step();
    puerta().accion_general();
    stepSeconds(3);
    olvidarSonidos();
    puerta().accion_general();
    step();
    // The ending began one second after the first press, so a second one would show here as a
    // count of 2 if it started at once.
    EXPECT_EQ(comienzos_del_final(), 1) << "one ending";
    EXPECT_THAT(sonidos(), testing::IsEmpty());
    EXPECT_EQ(puerta().accion, Elemento::Accion::Agarrar) << "the open door still shows the take action";
    // Three seconds, one step and 2.1 more pass five seconds counted from the first press. Had the
    // second press restarted the wait, the room door would still be open here.
    stepSeconds(2.1);
    EXPECT_TRUE(activo("Cerrada"));
    EXPECT_FALSE(activo("Abierta"));
}

TEST_F(PuertasFinales, TheLeafSwingsIntoTheHouseCarryingTwoOfItsLocks) {
    cargar(Dificultad::Facil);
    // The places are read before the press, because the opening gives two of these objects a new
    // parent and the comparisons need where they stood before.
    const vec3 electrica = find("Traba electrica")->transform().position();
    const vec3 candado = find("Candado rojo")->transform().position();
    const vec3 tabla = find("Tabla clavada")->transform().position();
    desbloquear(3);
    step();
    puerta().accion_general();
    // Checked with no step after the press: the locks must hang from the leaf before it starts to
    // swing, or they would be left behind.
    EXPECT_EQ(find("Traba electrica")->transform().parent(), &find("Puerta final")->transform());
    EXPECT_EQ(find("Candado rojo")->transform().parent(), &find("Puerta final")->transform());
    // Changing the parent must keep the world position. If the local one were kept instead, the
    // lock would jump as soon as the door is pressed.
    EXPECT_LT(glm::distance(find("Traba electrica")->transform().position(), electrica), 1e-4f) << "kept in place";
    EXPECT_LT(glm::distance(find("Candado rojo")->transform().position(), candado), 1e-4f);

    stepSeconds(3);
    const vec3 bisagra(-0.6f, 0, -3);
    // The leaf is 1.2 wide along its own x axis, so this point is its free edge. Shut, it lies at
    // x 0.6, and a full quarter turn takes it 1.2 in z from the hinge.
    const vec3 borde = find("Puerta final")->transform().transformPoint(vec3(1.2f, 0, 0));
    // A distance of 1.1 out of 1.2 needs a turn of at least 66 degrees, so a half-finished swing
    // fails.
    EXPECT_GT(borde.z, bisagra.z + 1.1f) << "the free edge swung in, toward the house";
    EXPECT_NEAR(glm::distance(borde, bisagra), 1.2f, 1e-3f);
    // The two locks went with it, each as far from the hinge as before.
    for (const auto& [nombre_, antes] : {std::pair{"Traba electrica", electrica}, std::pair{"Candado rojo", candado}}) {
        const vec3 ahora = find(nombre_)->transform().position();
        // Having moved by more than 0.3 while staying equally far from the hinge means the lock
        // turned with the leaf and did not merely slide or fall.
        EXPECT_GT(glm::distance(ahora, antes), 0.3f) << nombre_;
        EXPECT_NEAR(glm::distance(ahora, bisagra), glm::distance(antes, bisagra), 1e-3f) << nombre_;
    }
    // Compared exactly, without a tolerance, because nothing should have touched this object at
    // all.
    EXPECT_EQ(find("Tabla clavada")->transform().position(), tabla) << "the other locks stay on the frame";
}

namespace {

// The enemy's catch, with a final door in the house.
class PuertaFinalYEnemigo : public pruebas_jugador::CasaDelJugador {
protected:
    // The base class must be named in the call. This method hides the inherited one of the same
    // name, so an unqualified call with an argument would not compile.
    void cargar() {
        CasaDelJugador::cargar(R"({"name": "Puerta final", "components": [{"type": "PuertaFinal"}]})");
    }
    PuertaFinal& puerta() { return *component<PuertaFinal>("Puerta final"); }
};

}  // namespace

// The same catch is played twice, each time in a freshly loaded house, with the door shut and then
// open.
TEST_F(PuertaFinalYEnemigo, AnOpenDoorStopsHisAttack) {
    for (const bool abrir : {false, true}) {
        SCOPED_TRACE(abrir ? "open" : "shut");
        cargar();
        // The counter is met in both cases, so the press alone separates them: it is the open door
        // that stops the attack, not the undone locks.
        puerta().trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
        if (abrir) puerta().accion_general();
        ASSERT_EQ(puerta().abierta, abrir);
        atrapar();
        // With the door shut he attacks and the player dies. With it open neither happens.
        EXPECT_EQ(enemigo().atacando, !abrir);
        EXPECT_EQ(jugador().muerto, !abrir);
    }
}
