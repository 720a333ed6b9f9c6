// The noise sources and zones placed in the house: each where the game
// finds it, its triggers on the zones' layer, what each does as the player
// walks in, stays and walks out, the study's floor giving way under him and
// the enemy's way round its hole, and the police siren's first pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/Caida.h"
#include "enemy/Inestable.h"
#include "enemy/PatrullaDePolicia.h"
#include "enemy/Psicopata.h"
#include "flow/EstadoJuego.h"
#include "interface/effects/Parpadeo.h"
#include "platform/ads/AdService.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "tests/scenes/CasaDePrueba.h"
#include "world/player/Jugador.h"

using platform::AudioRequest;
using platform::vec3;

namespace {

// Distance over the ground, with height left out, so points on different storeys can be compared.
// For (0, 3, 0) and (3, 0, 4) it gives 5, whatever the 3 m between them.
float plano(const vec3& a, const vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// Fixture for the tests below. They move the player by setting his position and then step the
// engine, since zones react while it steps: a check made right after the move would still see the
// old state.
class ZonasDeLaCasa : public pruebas_casa::CasaDePrueba {
protected:
    // The base class's constructor has already run here, so any scene error it left behind is
    // reported before a test body starts.
    ZonasDeLaCasa() { sin_errores(); }
    // Gives a case a fresh copy of the game scene, so that a dead player or a fallen prop does not
    // carry over from the case before. Look objects up again after calling it and keep no pointers
    // across it.
    void cargar() {
        loadSceneFile("scenes/EscenaJuego.json", "EscenaJuego");
        sin_errores();
    }
    // ADD_FAILURE does not stop the test, so one run lists all the errors of a load instead of
    // only the first.
    void sin_errores() {
        for (const auto& e : engine().scenes().lastErrors()) ADD_FAILURE() << e;
    }
    encerrado::Jugador& jugador() { return *component<encerrado::Jugador>("Jugador"); }
    // The recorded requests of one kind whose name starts with the given text; rfind with position
    // 0 tests the start alone. One-shots are matched by their clip's path, other kinds by the path
    // of their source. A prefix such as "generated/sounds/piso_cruje-" takes in whichever variant
    // of the creak was played.
    std::vector<AudioRequest> pedidos(AudioRequest::Kind tipo, const std::string& inicio) {
        return pedidos_donde([&](const AudioRequest& r) {
            return r.kind == tipo && (tipo == AudioRequest::Kind::OneShot ? r.clip : r.source).rfind(inicio, 0) == 0;
        });
    }
    // The middle of an object's trigger, where the player's centre goes to be inside it.
    vec3 centro_del_disparador(const std::string& nombre) {
        // Solid colliders are passed over, and the first trigger in component order wins. The
        // object itself must exist, as its components are read without a check.
        for (auto& c : find(nombre)->components())
            if (auto* col = dynamic_cast<platform::Collider*>(c.get()); col && col->isTrigger()) return col->worldCenter();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and the origin handed back to let the caller go on.
        ADD_FAILURE() << nombre << " has no trigger";
        return vec3(0);
    }
};

// Checks the placement alone, with no stepping: what the zones do is left to the tests that
// follow.
TEST_F(ZonasDeLaCasa, EveryKindIsPlacedWithItsTriggerOnTheZonesLayer) {
    struct Caso {
        const char* objeto;
        const char* clase;
        const char* capa;
    };
    const Caso casos[] = {{"Tabla que cruje del pasillo", "PisoCrujiente", "Disparador"},
                          {"Tabla que cruje de arriba", "PisoCrujiente", "Disparador"},
                          {"Punto ciego del trastero", "PuntoCiego", "Disparador"},
                          {"Zona mortal de las calderas", "ZonaMortal", "Disparador"},
                          {"Zona del perro", "ZonaPerro", "Disparador"},
                          {"Derrumbe del estudio", "Caida", "Disparador"},
                          // The prop's trigger moves with it and must not meet the floor once it falls.
                          {"Bote inestable", "Inestable", "Fantasma"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.objeto);
        platform::SceneObject* o = find(caso.objeto);
        ASSERT_NE(o, nullptr);
        // Both flags gather over the whole component list, since the zone's script and its trigger
        // are separate components and may come in either order.
        bool clase = false, disparador = false;
        for (auto& c : o->components()) {
            clase = clase || c->className() == caso.clase;
            if (auto* col = dynamic_cast<platform::Collider*>(c.get())) disparador = disparador || col->isTrigger();
        }
        EXPECT_TRUE(clase);
        EXPECT_TRUE(disparador);
        EXPECT_EQ(o->layer(), engine().project().layer(caso.capa));
    }
    ASSERT_NE(component<encerrado::PatrullaDePolicia>("Patrulla de policia"), nullptr);
    EXPECT_NE(component<encerrado::PatrullaDePolicia>("Patrulla de policia")->patrullaDePolicia, nullptr);
}

// The starting state that the zone tests rely on: the dog silent, the siren still waiting on its
// timed call and the prop held in place.
TEST_F(ZonasDeLaCasa, TheHouseStartsQuietAndThePropRestsUntilThePlayerComes) {
    step(3);
    auto* perro = component<platform::AudioSource>("Perro");
    ASSERT_NE(perro, nullptr);
    EXPECT_FALSE(perro->enabled()) << "the dog is heard only from its zone";
    // With this set, enabling the source is enough to start it, which is why the other tests read
    // enabled() as the dog being heard.
    EXPECT_TRUE(perro->playOnEnable());
    EXPECT_TRUE(component<encerrado::PatrullaDePolicia>("Patrulla de policia")->hasPendingCall("reproducir"));
    auto* bote = component<encerrado::Inestable>("Bote inestable");
    const vec3 donde = find("Bote inestable")->transform().position();
    stepSeconds(2);
    EXPECT_FALSE(bote->caido);
    EXPECT_TRUE(component<platform::RigidBody>("Bote inestable")->isKinematic());
    // Exact equality is meant: a kinematic body is not moved by gravity, so even a small drift
    // would show that the prop had been let go.
    EXPECT_EQ(find("Bote inestable")->transform().position(), donde);
    EXPECT_FALSE(jugador().muerto);
}

// One walk through a single loaded scene, so the order counts: each move leaves the zone before
// it, and the deadly zone comes last because the player is dead from then on.
TEST_F(ZonasDeLaCasa, WalkingIntoTheZonesOfTheHouse) {
    step(3);
    auto* perro = component<platform::AudioSource>("Perro");
    find("Jugador")->transform().setPosition(centro_del_disparador("Zona del perro"));
    step(3);
    EXPECT_TRUE(perro->enabled());
    // This one move is tested twice over, as the exit from the dog's zone and as the entry into
    // the prop's trigger.
    find("Jugador")->transform().setPosition(centro_del_disparador("Bote inestable"));
    step(3);
    EXPECT_FALSE(perro->enabled()) << "left the kitchen";
    EXPECT_TRUE(component<encerrado::Inestable>("Bote inestable")->caido);
    // It lands on the storeroom floor.
    stepSeconds(2);
    EXPECT_LT(find("Bote inestable")->transform().position().y, 0.5f);
    EXPECT_GT(find("Bote inestable")->transform().position().y, -0.1f);
    find("Jugador")->transform().setPosition(centro_del_disparador("Zona mortal de las calderas"));
    step(3);
    EXPECT_TRUE(jugador().muerto);
}

// Runs each zone through the same three moments in a freshly loaded scene. Whether the enemy was
// called is read from his destination: it is set to a far point before each moment, and any change
// from that point counts as a call.
TEST_F(ZonasDeLaCasa, EachZoneActsOnEntryStayAndExit) {
    // What must hold at one moment. The call to the enemy is judged for that moment alone, while
    // the sounds add up from the start of the case: a board's 1, 1, 1 means it creaks on entry and
    // stays silent afterwards.
    struct Momento {
        bool ruido;      // the enemy is called to the noise in this moment
        size_t sonidos;  // one-shots of the case's clip so far
        std::function<bool()> estado;
    };
    struct Caso {
        const char* zona;
        // Heights are those of the player's centre, 0.9 above the floor he stands on: 0.9 on the
        // ground floor, 3.9 upstairs and -2.1 in the basement.
        vec3 fuera;      // out of every zone, on the same storey
        vec3 enemigo;    // where he stands, a storey away, so that he does not see the player
        const char* clip;  // one-shots counted, by the start of their path
        // A function and not a fixed point, because the prop moves as it falls and its place must
        // be read when the noise is checked.
        std::function<vec3()> donde_ruido;
        Momento entrada, dentro, salida;
    };
    auto perro_suena = [this] { return component<platform::AudioSource>("Perro")->enabled(); };
    auto perro_calla = [this] { return !component<platform::AudioSource>("Perro")->enabled(); };
    auto muerto = [this] { return jugador().muerto; };
    auto vivo = [this] { return !jugador().muerto; };
    // The returned function looks the object up by name at each call, so it keeps working after
    // the scene is reloaded and follows the object when it moves.
    auto en = [this](const char* objeto) { return [this, objeto] { return find(objeto)->transform().position(); }; };
    auto bote_cae = [this] { return component<encerrado::Inestable>("Bote inestable")->caido; };
    // Fills the column for zones that call nobody and play no counted clip; its origin is never
    // compared with anything.
    auto sin_ruido = [] { return vec3(0); };
    // Where the enemy waits. Most cases put him in the basement; the deadly zone is itself in the
    // basement, so there he goes upstairs.
    const vec3 sotano{-2.0f, -3, 3.5f}, arriba{-4.5f, 3, -2.0f};
    const char* cruje = "generated/sounds/piso_cruje-";
    const char* cae = "generated/sounds/caida_objeto-";
    const Caso casos[] = {
        {"Tabla que cruje del pasillo", {-1.8f, 0.9f, -0.25f}, sotano, cruje, en("Tabla que cruje del pasillo"),
         {true, 1, vivo}, {false, 1, vivo}, {false, 1, vivo}},
        {"Tabla que cruje de arriba", {4.6f, 3.9f, -0.25f}, sotano, cruje, en("Tabla que cruje de arriba"),
         {true, 1, vivo}, {false, 1, vivo}, {false, 1, vivo}},
        {"Zona del perro", {-5.25f, 0.9f, -0.25f}, sotano, "generated/sounds/perro", sin_ruido,
         {false, 0, perro_suena}, {false, 0, perro_suena}, {false, 0, perro_calla}},
        // Nobody chases him: leaving changes nothing.
        {"Punto ciego del trastero", {3.5f, 0.9f, 2.6f}, sotano, "generated/sounds/", sin_ruido,
         {false, 0, vivo}, {false, 0, vivo}, {false, 0, vivo}},
        // It falls at once and is heard where it lands, within the stay.
        {"Bote inestable", {4.9f, 0.9f, 4.0f}, sotano, cae, en("Bote inestable"),
         {false, 0, bote_cae}, {true, 1, bote_cae}, {false, 1, bote_cae}},
        {"Zona mortal de las calderas", {6.0f, -2.1f, 0.5f}, arriba, "generated/sounds/suelo", sin_ruido,
         {false, 0, muerto}, {false, 0, muerto}, {false, 0, muerto}},
    };
    // Stands for "not called". It must stay far from every noise in the table, or a real call
    // there could pass for none.
    const vec3 lejos{-30, 0, -30};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.zona);
        cargar();
        // The options the menu leaves behind on a difficulty whose floors creak.
        engine().createObject("Opciones").addComponent<encerrado::EstadoJuego>()->pisosCrujen = true;
        step(3);
        ASSERT_EQ(encerrado::EstadoJuego::pisosCrujenActual(), true);
        // A failed warp ends the whole test, not just this case, since with the enemy in the wrong
        // place he might see the player and the later checks would mean nothing.
        ASSERT_TRUE(component<platform::NavigationAgent>("Psicopata")->warp(caso.enemigo));
        jugador().transform().setPosition(caso.fuera);
        step(3);
        // Out of every zone is out of every prop's reach too: one knocked over here would call him later.
        for (const encerrado::Inestable* prop : engine().findObjectsOfType<encerrado::Inestable>())
            EXPECT_FALSE(prop->caido) << prop->object().name() << " fell with the player out of every zone";
        // Drops what was recorded while the scene settled, so that the counts of this case start
        // from zero. The destination is reset on the next line for the same reason.
        olvidar_sonidos();
        enemigo().destino_actual = lejos;
        // Keeps the place of the last noise beyond the moment it was checked in; the sound's own
        // position is compared with it once the player has left.
        vec3 ruido_en{0};
        auto comprobar = [&](const Momento& m, const char* cuando) {
            SCOPED_TRACE(cuando);
            const bool llamado = glm::distance(enemigo().destino_actual, lejos) > 0.01f;
            EXPECT_EQ(llamado, m.ruido);
            if (m.ruido) {
                ruido_en = caso.donde_ruido();
                EXPECT_LT(glm::distance(enemigo().destino_actual, ruido_en), 0.05f);
                EXPECT_EQ(enemigo().estado_actual.get(), enemigo().EstadoPersecucion.get());
            }
            // The blind spot's case counts with the bare folder as prefix, so its zeros mean that
            // no one-shot from there was played at all.
            EXPECT_EQ(pedidos(AudioRequest::Kind::OneShot, caso.clip).size(), m.sonidos);
            EXPECT_TRUE(m.estado());
            // A later report would move it again.
            enemigo().destino_actual = lejos;
        };
        ASSERT_TRUE(vivo());
        jugador().transform().setPosition(centro_del_disparador(caso.zona));
        step(2);
        comprobar(caso.entrada, "entry");
        // Long enough for the prop to land and be heard, and for a zone that wrongly repeated its
        // noise during the stay to be caught by the count.
        step(60);
        comprobar(caso.dentro, "stay");
        jugador().transform().setPosition(caso.fuera);
        step(3);
        comprobar(caso.salida, "exit");
        const auto sonidos = pedidos(AudioRequest::Kind::OneShot, caso.clip);
        if (!sonidos.empty()) {
            // Compares pointers, not text. It works because the table's board cases hold this same
            // variable; a board case written with its own literal could be taken for the prop.
            const bool tabla = caso.clip == cruje;
            // A creak at the floor point under the player, the prop's fall where it lies.
            EXPECT_FLOAT_EQ(sonidos.front().volume, tabla ? 0.4f : 0.75f);
            const vec3 tabla_en = caso.donde_ruido();
            if (tabla) {
                // The board's height is rounded to the nearest storey, 3 m apart, to get the
                // floor: 3.1 / 3 is 1.03, which rounds to 1 and gives 3, while 0.1 gives 0.
                EXPECT_NEAR(sonidos.front().point.y, std::round(tabla_en.y / 3) * 3, 0.05f);
            } else {
                EXPECT_LT(glm::distance(sonidos.front().point, ruido_en), 0.05f);
            }
        }
    }
}

// Drops the player through the floor twice in the same scene, without reloading, so the references
// taken at the start stay in use for both passes.
TEST_F(ZonasDeLaCasa, TheStudysFloorGivesWayEveryTimeAndIsSolidAgainAfterThreeSeconds) {
    auto* caida = component<encerrado::Caida>("Derrumbe del estudio");
    ASSERT_NE(caida, nullptr);
    ASSERT_TRUE(caida->suelo && caida->trozo_techo && caida->caida_lugar && caida->trozos_suelo);
    platform::MeshCollider& suelo = *caida->suelo;
    platform::Animator& trozos = *caida->trozos_suelo;
    platform::SceneObject& techo = *caida->trozo_techo;
    EXPECT_TRUE(trozos.hasState("Caer"));
    // The hole opens over the storeroom, a storey down.
    const vec3 disparador = centro_del_disparador("Derrumbe del estudio");
    const vec3 lugar = caida->caida_lugar->position();
    EXPECT_LT(plano(lugar, disparador), 0.01f);
    EXPECT_NEAR(lugar.y, 0, 0.01f);
    EXPECT_LT(plano(suelo.worldCenter(), disparador), 0.01f);
    EXPECT_LT(plano(techo.transform().position(), disparador), 0.01f);
    // His controller stays off, so he stands where he is put (the eyes are still shut).
    step(3);
    std::vector<platform::Transform*> piezas;
    for (platform::Transform* t : trozos.transform().children()) piezas.push_back(t);
    ASSERT_EQ(piezas.size(), 4u);
    for (platform::Transform* t : piezas) EXPECT_NEAR(t->position().y, 3, 0.01f) << "whole, level with the floor";

    // The second pass shows that the floor can give way again. It depends on the resets at the end
    // of the loop body.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        jugador().transform().setPosition({6.4f, 3.9f, 2.2f});
        step(3);
        ASSERT_TRUE(suelo.enabled());
        ASSERT_TRUE(techo.activeSelf());
        olvidar_sonidos();
        enemigo().destino_actual = vec3(-30, 0, -30);
        jugador().transform().setPosition(disparador);
        step(1);
        // Taken between the two steps in which the entry is noticed, so it may be a step off the
        // true moment. The checks at 2.9 and 3.1 s leave 0.1 s on either side of the 3 s for that.
        const double entrada = engine().time().now();
        step(1);
        EXPECT_FALSE(suelo.enabled());
        EXPECT_TRUE(jugador().cayendo);
        EXPECT_FALSE(component<platform::FirstPersonController>("Jugador")->enabled()) << "he cannot walk in the air";
        EXPECT_FALSE(techo.activeSelf()) << "the ceiling below opens too";
        EXPECT_EQ(trozos.currentState(), "Caer");
        EXPECT_LT(glm::distance(enemigo().destino_actual, lugar), 0.01f) << "the enemy comes where he falls";
        const auto derrumbe = pedidos(AudioRequest::Kind::OneShot, "generated/sounds/suelo_derrumbe");
        ASSERT_EQ(derrumbe.size(), 1u);
        EXPECT_FLOAT_EQ(derrumbe[0].volume, 0.7f);
        EXPECT_LT(glm::distance(derrumbe[0].point, disparador), 0.01f);

        ASSERT_TRUE(hasta([&] { return !jugador().cayendo; }, 1.0)) << "he lands on the storeroom floor";
        EXPECT_LT(plano(jugador().transform().position(), lugar), 0.05f) << "straight down";
        stepSeconds(0.5);
        EXPECT_NEAR(jugador().transform().position().y, 0.9f, 0.1f) << "standing on the storeroom floor";
        EXPECT_TRUE(component<platform::FirstPersonController>("Jugador")->enabled()) << "and free to walk";
        // The floor above stays open for 3 s from the entry, then is solid again.
        while (engine().time().now() < entrada + 2.9) step();
        EXPECT_FALSE(suelo.enabled());
        while (engine().time().now() < entrada + 3.1) step();
        EXPECT_TRUE(suelo.enabled());
        EXPECT_FALSE(techo.activeSelf()) << "the ceiling piece stays gone";
        for (platform::Transform* t : piezas) {
            EXPECT_GT(t->position().y, -0.05f) << "the boards lie on the storeroom floor";
            EXPECT_LT(t->position().y, 0.3f);
            EXPECT_LT(plano(t->position(), lugar), 1.0f);
        }
        // The game leaves the ceiling piece off and gives the player his controller back. Both are
        // undone here, so the next pass can see the piece vanish again and the player stays where
        // he is put.
        techo.setActive(true);
        component<platform::FirstPersonController>("Jugador")->setEnabled(false);
    }
}

// The same fall reached by walking, with the controller on and real input, where the test above
// sets the player down in the middle of the trigger.
TEST_F(ZonasDeLaCasa, WalkingOntoTheBoardsThatGiveWayDropsHimOntoHisFeetInTheStoreroom) {
    // Until the eyes have opened and he may move, with 0.05 s to spare; before that the controller
    // is off and the input would do nothing.
    stepSeconds(encerrado::Parpadeo::tiempo_ojos_cerrados + encerrado::Parpadeo::tiempo_hasta_moverse + 0.05);
    auto* controlador = component<platform::FirstPersonController>("Jugador");
    ASSERT_TRUE(controlador->enabled());
    const vec3 hueco = component<encerrado::Caida>("Derrumbe del estudio")->suelo->worldCenter();
    // On the study's floor, south of the hole, facing it (north).
    jugador().transform().setPosition({hueco.x, 3.9f, hueco.z - 1.3f});
    jugador().transform().setRotation(platform::math::fromEuler(vec3(0, 0, 0)));
    step(5);
    ASSERT_TRUE(controlador->grounded());
    engine().input().setMoveAxis({0, 1});
    const bool cae = hasta([&] { return jugador().cayendo; }, 3.0);
    // Let go of the stick before the assertion and the landing, or he would walk on as soon as his
    // controller came back and end up away from the hole.
    engine().input().setMoveAxis({0, 0});
    ASSERT_TRUE(cae) << "he walks onto the boards and they give way";
    EXPECT_FALSE(controlador->enabled());
    ASSERT_TRUE(hasta([&] { return !jugador().cayendo; }, 1.0));
    stepSeconds(0.5);
    EXPECT_TRUE(controlador->enabled());
    EXPECT_TRUE(controlador->grounded());
    EXPECT_NEAR(jugador().transform().position().y, 0.9f, 0.05f) << "on his feet a storey down";
    // Looser than the 0.05 of the straight drop: he comes in from the side and falls near the
    // edge, up to half a metre from the centre.
    EXPECT_LT(plano(jugador().transform().position(), hueco), 0.6f);
}

TEST_F(ZonasDeLaCasa, TheEnemyWalksRoundTheHoleInTheStudyAndStillReachesItsDesk) {
    auto* nav = engine().subsystem<platform::NavigationMesh>();
    ASSERT_TRUE(nav && nav->ready());
    const vec3 hueco = component<encerrado::Caida>("Derrumbe del estudio")->suelo->worldCenter();
    const float medio = 0.5f;  // half the hole's side
    // Whether a point lies over the hole at the study's height. The sides are drawn in by 0.02, so
    // points on the rim, where the mesh and the path may run, do not count: 0.47 from the centre
    // is inside, 0.49 is not.
    auto dentro = [&](const vec3& p) {
        return std::abs(p.y - 3) < 0.3f && std::abs(p.x - hueco.x) < medio - 0.02f && std::abs(p.z - hueco.z) < medio - 0.02f;
    };
    const auto& tris = nav->debugTriangles();
    ASSERT_FALSE(tris.empty());
    int en_el_estudio = 0;
    // The list is flat, three corners to a triangle, hence the step of 3.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const vec3 centro = (tris[i] + tris[i + 1] + tris[i + 2]) / 3.0f;
        EXPECT_FALSE(dentro(centro) || dentro(tris[i]) || dentro(tris[i + 1]) || dentro(tris[i + 2]))
            << "a triangle over the hole at " << centro.x << ", " << centro.y << ", " << centro.z;
        // Counts the triangles near the hole. Without it the test would also pass on a mesh that
        // had no study floor at all.
        en_el_estudio += std::abs(centro.y - 3) < 0.3f && plano(centro, hueco) < 2.5f ? 1 : 0;
    }
    EXPECT_GT(en_el_estudio, 0) << "the study's floor round it is walked";
    // From the door of the study to its desk, round the hole.
    const vec3 puerta{6.125f, 3, 1.2f}, escritorio{6.125f, 3, 5.6f};
    // Both ends are first moved to the nearest point of the mesh, since the coordinates are only
    // roughly where the door and the desk stand.
    const auto camino = nav->findPath(*nav->nearestPoint(puerta), *nav->nearestPoint(escritorio));
    ASSERT_TRUE(camino);
    // A partial path stops short of its goal, so it would mean that the hole cuts the desk off.
    EXPECT_FALSE(camino->partial);
    ASSERT_FALSE(camino->corners.empty());
    EXPECT_LT(plano(camino->corners.back(), escritorio), 0.3f);
    // Corners alone could lie on either side of the hole, so each leg is sampled at every
    // twentieth of its length. Even a straight leg of 4.4 m from door to desk would be tested
    // every 0.22 m, well under the hole's width.
    for (size_t i = 0; i + 1 < camino->corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f)
            EXPECT_FALSE(dentro(glm::mix(camino->corners[i], camino->corners[i + 1], t))) << "across the hole";
}

TEST_F(ZonasDeLaCasa, TheSirenFirstPassesBetweenOneAndThreeMinutesIntoThePlay) {
    std::vector<double> primeras;
    for (std::uint64_t semilla : {3u, 17u, 29u, 41u}) {
        SCOPED_TRACE(semilla);
        // Seeded before the load, so that a delay drawn as the scene starts already follows from
        // this seed.
        engine().random().seed(semilla);
        cargar();
        // He stands where he starts, so that nothing but time passes.
        component<platform::NavigationAgent>("Psicopata")->setEnabled(false);
        olvidar_sonidos();
        const double inicio = engine().time().now();
        double primera = -1;
        // Runs one second past the limit of 180, so a siren that never comes ends the loop with
        // primera still at -1 and fails below instead of hanging.
        while (primera < 0 && engine().time().now() < inicio + 181) {
            // Coarse steps of a quarter second keep three minutes of play down to some 720 steps.
            step(1, 0.25);
            const auto sirena = pedidos(AudioRequest::Kind::Play, "Zonas de ruido/Patrulla de policia");
            if (!sirena.empty()) primera = sirena.front().time - inicio;
        }
        ASSERT_GE(primera, 0) << "no siren in the first three minutes";
        // One step of tolerance, as the time is only known to the nearest step: 59.75 s still
        // passes.
        EXPECT_GE(primera, 60 - 0.25);
        EXPECT_LT(primera, 180);
        primeras.push_back(primera);
    }
    // Sorted so that last minus first is the full spread; the seeds give the delays in no
    // particular order.
    std::sort(primeras.begin(), primeras.end());
    EXPECT_GT(primeras.back() - primeras.front(), 5) << "the delay is drawn, not fixed";
}

}  // namespace
