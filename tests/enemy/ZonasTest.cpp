// The noise sources and zones of the house: what each does as the player
// walks in, stays and walks out; the creaking floors per difficulty; the
// falling prop calling the enemy, once per entry; the blind spot ending a chase; the deadly
// zone; the collapsing floor; the police siren's times.
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "enemy/Caida.h"
#include "enemy/Inestable.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "flow/EstadoJuego.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "tests/enemy/CasaDelEnemigo.h"
#include "world/player/Jugador.h"

using encerrado::EstadoJuego;
using encerrado::Jugador;
using platform::vec3;
using pruebas_enemigo::Casa;

namespace {

// Behind the enemy (he looks along +Z), out of his sight.
const vec3 zona{8, 0.9f, -8};
// Six metres from the zone along Z, well clear of a trigger that reaches from z = -9 to z = -7.
const vec3 fuera{8, 0.9f, -14};
// A destination some 30 m from the zone, written over the enemy's own so that only a new report
// can bring the zone back.
const vec3 lejos{-20, 0, -20};

// Scene text for one trigger object centred on the zone, covering x 7 to 9 and z -9 to -7. The box
// is appended after a comma, so componentes must not be empty; hijos may be, and its key is then
// left out.
std::string trigger(const std::string& nombre, const std::string& componentes, const std::string& hijos = "") {
    return R"({"name": ")" + nombre + R"(", "layer": "Disparador", "position": [8, 0.9, -8], "components": [)" +
           componentes + R"(, {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}])" +
           (hijos.empty() ? "" : R"(, "children": [)" + hijos + "]") + "}";
}

// Shared setup for the zone tests. They move the player in and out of triggers and read the effect
// from the enemy's state and destination, the recorded sounds and the components of the scene.
class Zonas : public pruebas_enemigo::CasaDelEnemigo {
protected:
    // Looked up at each call, so it follows a newly loaded scene; a reference kept across cargar
    // would point into the old one.
    Jugador& jugador() { return *component<Jugador>("Jugador"); }
    // Going to a noise uses the same state as chasing the player, so persiguiendo must be false as
    // well, and the destination must lie within 1 cm of the point.
    bool llamado_a(const vec3& punto) {
        return enemigo().estado_actual == estado("EstadoPersecucion") && !enemigo().persiguiendo &&
               glm::distance(enemigo().destino_actual, punto) < 0.01f;
    }
};

TEST_F(Zonas, EachZoneActsOnEntryStayAndExit) {
    // What is expected at one moment of the visit. The sound count is a running total, so a sound
    // made on entry still counts as 1 at the exit.
    struct Momento {
        bool ruido;  // the enemy is called to the zone in this moment
        size_t sonidos;  // one-shots of `clip` so far
        std::function<bool()> estado;
    };
    struct Caso {
        const char* nombre;
        std::string escena;
        const char* clip;
        Momento entrada, dentro, salida;
    };
    // The lambdas look their objects up when called, not when made, so the table can be built
    // before any scene is loaded.
    auto perro_suena = [this] { return component<platform::AudioSource>("Perro")->enabled(); };
    auto perro_calla = [this] { return !component<platform::AudioSource>("Perro")->enabled(); };
    auto muerto = [this] { return jugador().muerto; };
    auto nada = [] { return true; };
    const Caso casos[] = {
        {"creaking floor", trigger("Zona", R"({"type": "PisoCrujiente"})"), "pruebas/piso_cruje-",
         {true, 1, nada}, {false, 1, nada}, {false, 1, nada}},
        {"dog",
         trigger("Perro", R"({"type": "AudioSource", "enabled": false, "playOnEnable": true, "loop": true,
                              "clip": "pruebas/perro.wav"}, {"type": "ZonaPerro"})"),
         "pruebas/perro", {false, 0, perro_suena}, {false, 0, perro_suena}, {false, 0, perro_calla}},
        // The zone's trigger on a child: the source is found on the parent.
        {"dog, trigger below the source",
         R"({"name": "Perro", "components": [{"type": "AudioSource", "enabled": false,
             "playOnEnable": true, "loop": true, "clip": "pruebas/perro.wav"}], "children": [)" +
             trigger("Zona", R"({"type": "ZonaPerro"})") + "]}",
         "pruebas/perro", {false, 0, perro_suena}, {false, 0, perro_suena}, {false, 0, perro_calla}},
        {"deadly", trigger("Zona", R"({"type": "ZonaMortal"})"), "pruebas/", {false, 0, muerto},
         {false, 0, muerto}, {false, 0, muerto}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Casa casa;
        // The player starts outside, so that the later move counts as an entry.
        casa.jugador = fuera;
        casa.estadoJuego = true;
        casa.extra = caso.escena;
        cargar(casa);
        // The options object comes with the loaded scene, so the option can only be set after
        // cargar.
        EstadoJuego::estadoJuego->pisosCrujen = true;
        step(3);
        auto sonidos_del_caso = [&] {
            size_t n = 0;
            // For the creaking floor this gives piso_cruje-0.wav and piso_cruje-1.wav; either may
            // be played, so the two counts are added.
            for (const char* sufijo : {"0.wav", "1.wav"}) n += sonidos(std::string(caso.clip) + sufijo).size();
            return n;
        };
        // Compares only the destination, not the enemy's state, and then overwrites it. Each
        // moment therefore shows its own report: a creak on entry cannot pass for one during the
        // stay.
        auto comprobar = [&](const Momento& m, const char* cuando) {
            SCOPED_TRACE(cuando);
            EXPECT_EQ(glm::distance(enemigo().destino_actual, zona) < 0.01f, m.ruido);
            EXPECT_EQ(sonidos_del_caso(), m.sonidos);
            EXPECT_TRUE(m.estado());
            // A later report would set it again.
            enemigo().destino_actual = lejos;
        };
        // Both must be false before the entry, or the checks after it would prove nothing.
        EXPECT_FALSE(llamado_a(zona));
        ASSERT_FALSE(jugador().muerto);
        mover("Jugador", zona);
        step(2);
        // This must come before comprobar, which moves the destination away and would make
        // llamado_a false.
        if (caso.entrada.ruido) {
            EXPECT_TRUE(llamado_a(zona));
        }
        comprobar(caso.entrada, "entry");
        // Fifty steps inside the zone: a floor that creaked again while the player stays would
        // raise the count above 1.
        step(50);
        comprobar(caso.dentro, "stay");
        mover("Jugador", fuera);
        step(2);
        comprobar(caso.salida, "exit");
    }
}

TEST_F(Zonas, FloorsCreakOnlyOnTheDifficultiesThatHaveIt) {
    struct Caso {
        std::optional<EstadoJuego::Dificultad> dificultad;  // none: no options in the scene
        bool crujen;
    };
    using D = EstadoJuego::Dificultad;
    // The menu sets the option per difficulty; the floor reads the option.
    const Caso casos[] = {{std::nullopt, false}, {D::Extrema, true}, {D::Dificil, true},
                          {D::Normal, false},    {D::Facil, false},  {D::Fantasma, true}};
    for (const Caso& caso : casos) {
        // -1 in the trace stands for the case without options.
        SCOPED_TRACE(caso.dificultad ? static_cast<int>(*caso.dificultad) : -1);
        Casa casa;
        casa.jugador = fuera;
        casa.estadoJuego = caso.dificultad.has_value();
        casa.extra = trigger("Zona", R"({"type": "PisoCrujiente"})");
        cargar(casa);
        // Without options there is no object to write to, and the floor must then stay silent.
        if (caso.dificultad) {
            EstadoJuego::estadoJuego->dificultad = *caso.dificultad;
            EstadoJuego::estadoJuego->pisosCrujen = caso.crujen;
        }
        step(3);
        mover("Jugador", zona);
        step(2);
        EXPECT_EQ(llamado_a(zona), caso.crujen);
        const auto a = sonidos("pruebas/piso_cruje-0.wav"), b = sonidos("pruebas/piso_cruje-1.wav");
        // Exactly one of the two clips is expected, so when one is empty the other holds the
        // sound. The assertion also protects front() below.
        ASSERT_EQ(a.size() + b.size(), caso.crujen ? 1u : 0u);
        if (caso.crujen) {
            // At the floor point under the player, not at the board.
            const vec3 donde = (a.empty() ? b : a).front().point;
            EXPECT_NEAR(donde.y, 0, 0.01f);
            EXPECT_NEAR(donde.x, zona.x, 0.01f);
            EXPECT_FLOAT_EQ((a.empty() ? b : a).front().volume, 0.4f);
        }
    }
}

TEST_F(Zonas, ACreakWithNoFloorUnderThePlayerIsHeardAtThePlayerNotAtTheOrigin) {
    Casa casa;
    // The trigger is moved to x = 20, past the floor's edge; the player walks into it along Z.
    casa.jugador = {20, 0.9f, -14};
    casa.estadoJuego = true;
    // Beyond the edge of the floor.
    casa.extra = R"({"name": "Zona", "layer": "Disparador", "position": [20, 0.9, -8], "components": [
        {"type": "PisoCrujiente"}, {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]})";
    cargar(casa);
    EstadoJuego::estadoJuego->pisosCrujen = true;
    step(3);
    mover("Jugador", {20, 0.9f, -8});
    step(2);
    auto a = sonidos("pruebas/piso_cruje-0.wav"), b = sonidos("pruebas/piso_cruje-1.wav");
    // Joined into one list, so that the count and the position hold for whichever clip was drawn.
    a.insert(a.end(), b.begin(), b.end());
    ASSERT_EQ(a.size(), 1u);
    // The origin is more than 21 m from here, so a sound placed there would fail clearly.
    EXPECT_LT(glm::distance(a.front().point, vec3(20, 0.9f, -8)), 0.05f);
}

TEST_F(Zonas, AFallingPropCallsTheEnemyWhereItLands) {
    Casa casa;
    casa.jugador = fuera;
    // A small solid box inside a much larger trigger. The solid side ends at x = 8.15 and the
    // trigger at x = 9, so a player at x = 8.8 sets it off from beside it.
    casa.extra = R"({"name": "Jarron", "layer": "Elemento", "position": [8, 1.5, -8], "components": [
        {"type": "RigidBody", "isKinematic": true, "mass": 1}, {"type": "BoxCollider", "size": [0.3, 0.3, 0.3]},
        {"type": "BoxCollider", "isTrigger": true, "size": [2, 3, 2]}, {"type": "Inestable"}]})";
    cargar(casa);
    step(3);
    auto& prop = *component<encerrado::Inestable>("Jarron");
    EXPECT_FALSE(prop.caido);
    EXPECT_TRUE(component<platform::RigidBody>("Jarron")->isKinematic()) << "it rests as placed";
    // Into its trigger, beside the prop, not touching it.
    mover("Jugador", {8.8f, 0.9f, -8});
    step(2);
    EXPECT_TRUE(prop.caido);
    // en_caida means that a report is pending: the entry sets it, and the contact that makes the
    // noise clears it.
    EXPECT_TRUE(prop.en_caida);
    EXPECT_FALSE(component<platform::RigidBody>("Jarron")->isKinematic());
    EXPECT_EQ(find("Jarron")->layer(), engine().project().layer("Fantasma"));
    EXPECT_FALSE(llamado_a(posicion("Jarron"))) << "nothing is heard before it lands";
    // From 1.5 m down to a rest height of 0.15 m takes about half a second at normal gravity, so 2
    // s is ample.
    ASSERT_TRUE(hasta([&] { return !prop.en_caida; }, 2)) << "it lands";
    // Read as soon as it lands, because the prop may still move and llamado_a allows only 1 cm.
    const vec3 donde = posicion("Jarron");
    EXPECT_LT(donde.y, 0.5f);
    EXPECT_TRUE(llamado_a(donde)) << "the enemy is called where it landed";
    EXPECT_EQ(sonidos("pruebas/caida_objeto-0.wav").size() + sonidos("pruebas/caida_objeto-1.wav").size(), 1u);
    stepSeconds(1);
    EXPECT_EQ(sonidos("pruebas/caida_objeto-0.wav").size() + sonidos("pruebas/caida_objeto-1.wav").size(), 1u)
        << "later contacts are silent";
}

TEST_F(Zonas, EachEntryIntoAFallenPropsTriggerArmsOneMoreReportAtItsNextContact) {
    Casa casa;
    casa.jugador = fuera;
    // The same prop, plus a stone that stays inactive at first, so that the first landing is the
    // prop's own.
    casa.extra = R"({"name": "Jarron", "layer": "Elemento", "position": [8, 1.5, -8], "components": [
        {"type": "RigidBody", "isKinematic": true, "mass": 1}, {"type": "BoxCollider", "size": [0.3, 0.3, 0.3]},
        {"type": "BoxCollider", "isTrigger": true, "size": [2, 3, 2]}, {"type": "Inestable"}]},
      {"name": "Piedra", "active": false, "position": [8, 1.2, -8], "components": [
        {"type": "RigidBody", "mass": 1}, {"type": "BoxCollider", "size": [0.15, 0.15, 0.15]}]})";
    cargar(casa);
    step(3);
    auto& prop = *component<encerrado::Inestable>("Jarron");
    // Total reports so far, over both clip variants.
    auto caidas = [&] {
        return sonidos("pruebas/caida_objeto-0.wav").size() + sonidos("pruebas/caida_objeto-1.wav").size();
    };
    mover("Jugador", {8.8f, 0.9f, -8});
    step(2);
    ASSERT_TRUE(hasta([&] { return !prop.en_caida; }, 2)) << "it lands";
    // A second to come to rest, so that the prop makes no new contact of its own when the player
    // returns.
    stepSeconds(1);
    ASSERT_EQ(caidas(), 1u);
    // Out and in again: armed, but lying still it touches nothing new.
    mover("Jugador", fuera);
    step(2);
    mover("Jugador", {8.8f, 0.9f, -8});
    step(2);
    EXPECT_TRUE(prop.en_caida);
    stepSeconds(1);
    EXPECT_EQ(caidas(), 1u) << "nothing is heard until something touches it";
    // Something falls on it: that contact is the second report, and the last.
    const vec3 donde = posicion("Jarron");
    // The centres start 0.5 m apart while the half sizes add up to about 0.23 m, so the stone
    // falls a short way before it hits. It is placed first and activated afterwards, so it starts
    // from there.
    find("Piedra")->transform().setPosition(donde + vec3(0, 0.5f, 0));
    find("Piedra")->setActive(true);
    ASSERT_TRUE(hasta([&] { return !prop.en_caida; }, 2)) << "the stone hits it";
    EXPECT_EQ(caidas(), 2u);
    EXPECT_TRUE(llamado_a(posicion("Jarron"))) << "the enemy is called to the prop again";
    // One more second of contacts adds nothing, since the first hit used up the pending report.
    stepSeconds(1);
    EXPECT_EQ(caidas(), 2u);
}

TEST_F(Zonas, LeavingABlindSpotEndsAChaseOnlyOutOfSight) {
    struct Caso {
        const char* nombre;
        bool muro;           // a wall between them once the chase has begun
        bool ruido;          // he goes to a noise instead of chasing the player
        // Whether leaving the blind spot is expected to put him into EstadoAlerta.
        bool alerta;
    };
    const Caso casos[] = {{"chased, out of sight", true, false, true},
                          {"chased, in sight", false, false, false},
                          {"going to a noise", true, true, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Casa casa;
        // The player starts inside the blind spot, so the later move is an exit. The wall at z = 2
        // spans x -2 to 2; seen from the origin, the line to the exit point (1.5, 4.5) crosses it
        // at x = 0.67, so he stays hidden there too.
        casa.jugador = {0, 0.9f, 4};
        casa.extra = R"({"name": "Muro", "active": false, "layer": "Estatico", "position": [0, 1.25, 2],
            "components": [{"type": "BoxCollider", "size": [4, 2.5, 0.2]}]},
          {"name": "Rincon", "layer": "Disparador", "position": [0, 0.9, 4],
            "components": [{"type": "PuntoCiego"}, {"type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1]}]},
          {"name": "Ruido", "position": [-6, 0, 6]})";
        cargar(casa);
        // He stands where he is, so that only the sight decides.
        component<platform::NavigationAgent>("Psicopata")->setEnabled(false);
        // For the noise the wall stands before the first step, so no chase begins; the other cases
        // need a chase first and get their wall later.
        if (caso.ruido) find("Muro")->setActive(true);
        step(5);
        if (caso.ruido) {
            ASSERT_FALSE(enemigo().persiguiendo);
            enemigo().nuevo_ruido(find("Ruido")->transform(), false);
        } else {
            ASSERT_TRUE(enemigo().persiguiendo);
            // He holds the player in his sight's volume here; the alert must clear this below.
            ASSERT_TRUE(vista().en_zona);
            find("Muro")->setActive(caso.muro);
        }
        step(2);
        // In all three cases he is in this state before the exit, even with the wall already up,
        // so a change afterwards comes from leaving the blind spot.
        ASSERT_EQ(enemigo().estado_actual, estado("EstadoPersecucion"));
        // Out of the blind spot, still within his sight's volume and behind the wall.
        mover("Jugador", {1.5f, 0.9f, 4.5f});
        step(2);
        // Compared as booleans, so the cases that must not end in an alert are checked as well.
        EXPECT_EQ(enemigo().estado_actual == estado("EstadoAlerta"), caso.alerta);
        if (caso.alerta) {
            EXPECT_FALSE(vista().en_zona);
            EXPECT_TRUE(component<platform::MeshCollider>("Vista")->enabled()) << "the cone is back";
            // After the alert only one of the two Vista colliders is on, the mesh and not the
            // capsule.
            EXPECT_FALSE(component<platform::CapsuleCollider>("Vista")->enabled());
        }
    }
}

TEST_F(Zonas, TheDeadlyZoneKillsOnceWhateverColliderOfThePlayerEnters) {
    std::vector<std::string> errores;
    // The controller is built from text and stored before cargar, because the scene's Cuerpo
    // refers to it by path.
    auto controller = platform::AnimatorController::parseText(
        R"({"states": [{"name": "Quieto"}, {"name": "Electrocutar"}]})", "pruebas/cuerpo.controller.json", errores);
    for (auto& e : errores) ADD_FAILURE() << e;
    ASSERT_TRUE(controller);
    engine().assets().put<platform::AnimatorController>("pruebas/cuerpo.controller.json", controller);
    Casa casa;
    casa.jugador = fuera;
    // The extra text is a comma-separated list of objects without brackets, so the second object
    // brings its own comma.
    casa.extra = trigger("Zona", R"({"type": "ZonaMortal"})") +
                 R"(, {"name": "Cuerpo", "components": [{"type": "Animator", "controller": "pruebas/cuerpo.controller.json"}]})";
    cargar(casa);
    // A second collider of the player's, on a child of his object, reaching
    // 0.9 m to his side.
    platform::SceneObject& mano = engine().createObject("Mano", find("Jugador"));
    mano.setTag("Jugador");
    // With the player at x = 6.2 the hand's centre is at 7.1, just inside the zone, while his own
    // centre is still 0.8 m short of it.
    mano.transform().setLocalPosition({0.9f, 0, 0});
    mano.addComponent<platform::CapsuleCollider>();
    auto* cuerpo = component<platform::Animator>("Cuerpo");
    // Set by hand, as nothing in the scene text links the player to this animator, which shows
    // whether the death animation was played.
    jugador().animador_cuerpo = cuerpo;
    step(3);
    ASSERT_FALSE(jugador().muerto);
    // Only the hand reaches into the zone (it starts at x = 7).
    mover("Jugador", {6.2f, 0.9f, -8});
    step(2);
    EXPECT_TRUE(jugador().muerto);
    EXPECT_EQ(cuerpo->currentState(), "Electrocutar");
    // Put back as a marker: a second death would play Electrocutar again, and the check at the end
    // would see it.
    cuerpo->play("Quieto");
    // Now his body too, then out and in again: no second death.
    mover("Jugador", zona);
    step(2);
    mover("Jugador", fuera);
    step(2);
    mover("Jugador", zona);
    step(2);
    EXPECT_EQ(cuerpo->currentState(), "Quieto");
}

TEST_F(Zonas, TheSirenFirstSoundsBetweenOneAndThreeMinutesThenEveryThreeToFour) {
    // Starting values beyond the possible range, so the first seed replaces both.
    double primera_min = 1e9, primera_max = 0;
    for (std::uint64_t semilla = 1; semilla <= 12; ++semilla) {
        SCOPED_TRACE(semilla);
        // Seeded before loading, so that a delay drawn as the scene starts already depends on the
        // seed, and each of the twelve runs can be repeated.
        engine().random().seed(semilla);
        Casa casa;
        casa.jugador = fuera;
        casa.extra = R"({"name": "Sirena", "components": [{"type": "AudioSource", "clip": "pruebas/sirena.wav"},
            {"type": "PatrullaDePolicia", "patrullaDePolicia": "/Sirena"}]})";
        cargar(casa);
        const double inicio = engine().time().now();
        std::vector<double> veces;
        // 420 s is the latest first siren, 180 s, plus the longest pause after it, 240 s; the loop
        // ends early once both are heard.
        while (engine().time().now() < inicio + 420 && veces.size() < 2) {
            // One step of half a second, to get through minutes of game time quickly. Times are
            // therefore only good to 0.5 s, hence the slack in the bounds below.
            step(1, 0.5);
            const auto r = reproducciones("Sirena");
            // A longer list than the times noted means a new playback, whose time is kept relative
            // to the start of this run.
            if (r.size() > veces.size()) veces.push_back(r.back().time - inicio);
        }
        ASSERT_EQ(veces.size(), 2u);
        EXPECT_GE(veces[0], 60 - 0.5);
        EXPECT_LT(veces[0], 180);
        EXPECT_GE(veces[1] - veces[0], 180 - 0.5);
        EXPECT_LT(veces[1] - veces[0], 240 + 0.5);
        primera_min = std::min(primera_min, veces[0]);
        primera_max = std::max(primera_max, veces[0]);
    }
    // A fixed delay would give the same first time for every seed. Here the earliest must fall in
    // the lower half of 60 to 180 s, and the latest must be more than 10 s after it.
    EXPECT_LT(primera_min, 120) << "the delay is drawn, not fixed";
    EXPECT_GT(primera_max, primera_min + 10);
}

TEST_F(Zonas, ACollapsingFloorDropsThePlayerEveryTimeButFallsToPiecesOnce) {
    std::vector<std::string> errores;
    auto controller = platform::AnimatorController::parseText(
        R"({"states": [{"name": "Quieto"}, {"name": "Caer"}]})", "pruebas/trozos.controller.json", errores);
    for (auto& e : errores) ADD_FAILURE() << e;
    ASSERT_TRUE(controller);
    engine().assets().put<platform::AnimatorController>("pruebas/trozos.controller.json", controller);
    Casa casa;
    // 0.9 m above the top of the upper storey at 3.05, and outside the trigger, which covers z
    // -8.9 to -7.1 and y 3.4 to 4.4.
    casa.jugador = {8, 3.95f, -14};
    // Caida finds its floor, ceiling piece, landing place and fragments by scene path, so the
    // names here must match the paths in its fields.
    casa.extra = R"({"name": "Planta", "layer": "PisoAgente", "tag": "Piso", "position": [8, 3, -11],
        "components": [{"type": "BoxCollider", "size": [4, 0.1, 8]}]},
      {"name": "Suelo roto", "layer": "PisoAgente", "tag": "Piso", "position": [8, 3, -8], "scale": [2, 0.1, 2],
        "components": [{"type": "MeshCollider", "mesh": "box"}]},
      {"name": "Techo roto", "position": [8, 2.9, -8]},
      {"name": "Trozos", "components": [{"type": "Animator", "controller": "pruebas/trozos.controller.json"}]},
      {"name": "Lugar", "position": [8, 0, -8]},
      {"name": "Derrumbe", "layer": "Disparador", "position": [8, 3.9, -8], "components": [
        {"type": "Caida", "suelo": "/Suelo roto", "trozo_techo": "/Techo roto", "caida_lugar": "/Lugar",
         "trozos_suelo": "/Trozos"},
        {"type": "BoxCollider", "isTrigger": true, "size": [1.8, 1, 1.8]}]},
      {"name": "Bajo el derrumbe", "tag": "Piso", "layer": "Disparador", "position": [8, 0.5, -8],
        "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 0.4, 2]}]})";
    cargar(casa);
    step(3);
    auto* trozos = component<platform::Animator>("Trozos");
    auto* suelo = component<platform::MeshCollider>("Suelo roto");
    // Both rounds run in the same loaded scene, because what is tested is that the zone remembers
    // its first collapse.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // Ceiling piece, animator and sound record are put back by hand, so that each effect of
        // the second collapse shows anew.
        find("Techo roto")->setActive(true);
        trozos->play("Quieto");
        olvidarSonidos();
        mover("Jugador", {8, 3.95f, -8});
        step(2);
        EXPECT_FALSE(suelo->enabled());
        EXPECT_TRUE(jugador().cayendo);
        EXPECT_FALSE(find("Techo roto")->activeSelf());
        EXPECT_TRUE(llamado_a(posicion("Lugar")));
        EXPECT_EQ(sonidos("pruebas/suelo_derrumbe.wav").size(), 1u);
        // In the second round the animator must stay in the Quieto state set above, while the
        // floor, the sound and the call to the enemy happen again.
        EXPECT_EQ(trozos->currentState(), vez == 0 ? "Caer" : "Quieto") << "the pieces fall once";
        ASSERT_TRUE(hasta([&] { return !jugador().cayendo; }, 2)) << "he lands on the storey below";
        EXPECT_LT(posicion("Jugador").y, 2.0f);
        // Still open when he lands, so the floor does not close above him during the fall.
        EXPECT_FALSE(suelo->enabled());
        stepSeconds(3);
        EXPECT_TRUE(suelo->enabled()) << "the floor is solid again after 3 s";
        // The enemy still has the landing place as his destination. Position and destination are
        // reset, so that in the second round llamado_a is true only after a fresh call.
        enemigo().resetear_posicion({0, 0, 0});
        enemigo().actualizar_destino({0, 0, 0}, encerrado::Psicopata::PersiguiendoA::PuntoDeDestino);
        // Back on the upper storey and outside the trigger, so that the next move is an entry
        // again.
        mover("Jugador", {8, 3.95f, -14});
        step(3);
    }
}

}  // namespace
