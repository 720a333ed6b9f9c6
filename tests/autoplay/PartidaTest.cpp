// The game played through its input by the autoplayer: from the loader
// through the menu into the house, taking tools and undoing locks as a
// player who knows the house would.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "app/GameSetup.h"
#include "enemy/Inestable.h"
#include "enemy/Psicopata.h"
#include "flow/ArchivoDatos.h"
#include "flow/EstadoEscena.h"
#include "platform/ads/AdService.h"
#include "platform/app/CommandLine.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Toggle.h"
#include "tests/autoplay/Autoplayer.h"
#include "tests/autoplay/EscapePlan.h"
#include "tests/autoplay/Evasion.h"
#include "tests/support/EngineFixture.h"
#include "world/items/Objeto.h"
#include "world/puzzles/PuertaFinal.h"

using encerrado::EstadoEscena;
using platform::SceneObject;
using testing_support::Autoplayer;
using testing_support::EscapePlan;

namespace {

class Partida : public testing_support::EngineFixture {
protected:
    Partida() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        // No interstitial fills, so none covers the game and holds its time.
        engine().subsystem<platform::AdService>()->script().setLoads(platform::AdUnit::Interstitial,
                                                                      platform::AdLoadOutcome::never());
        encerrado::ArchivoDatos::GuardarString("i", "en");
        EXPECT_TRUE(engine().scenes().loadNow("Cargador"));
    }

    // The menu's play on a difficulty of the dropdown (0 Extrema to 3 Facil).
    bool jugar(Autoplayer& a, int dificultad, bool adicionales) {
        if (!a.waitFor(5, [&] { return engine().activeScene().name() == "EscenaMenu"; })) return false;
        if (!a.tap("Jugar") || !a.tap("Dificultad") || !a.tap("Item " + std::to_string(dificultad) + ":", true))
            return false;
        const auto* toggle = component<platform::ui::Toggle>("Adicionales");
        if (toggle && toggle->isOn() != adicionales && !a.tap("Adicionales")) return false;
        if (!a.tap("Jugar carpeta")) return false;
        // The new scene's first frame sets the house up.
        return a.waitFor(10, [&] { return engine().activeScene().name() == "EscenaJuego"; }) && a.frame();
    }

    // The fixture's hand, not the player's: the enemy never wakes.
    void enemigoDormido() {
        if (auto* p = engine().findObjectOfType<encerrado::Psicopata>()) p->object().setActive(false);
    }

    // Through the menu into a Fácil house with the enemy asleep, until the
    // player can move.
    bool enLaCasa(Autoplayer& a) { return jugar(a, 3, false) && (enemigoDormido(), a.waitAwake(15)); }

    static const SceneObject* activo(const EstadoEscena::Grupo& grupo) {
        for (const auto& o : grupo)
            if (o && o->activeSelf()) return o.get();
        return nullptr;
    }

    static std::string diario(const Autoplayer& a) {
        std::string out;
        for (const auto& l : a.journal()) out += l + "\n";
        return out;
    }
};

TEST_F(Partida, OnFacilItTakesThePincersAndPullsBothNailsOfTheBoard) {
    Autoplayer a(engine(), 1);
    ASSERT_TRUE(enLaCasa(a)) << a.failure();
    const EstadoEscena* estado = EstadoEscena::estadoEscena.get();
    ASSERT_NE(estado, nullptr);
    const auto* puerta = encerrado::PuertaFinal::puertaFinal.get();
    ASSERT_NE(puerta, nullptr);
    const int antes = puerta->trabas_desbloqueadas;

    const SceneObject* tenaza = activo(estado->tenazas);
    ASSERT_NE(tenaza, nullptr);
    ASSERT_TRUE(a.take(*tenaza)) << a.failure() << "\n" << diario(a);
    const SceneObject* madera = estado->madera.get();
    ASSERT_NE(madera, nullptr);
    for (const char* clavo : {"Clavo izquierdo", "Clavo derecho"}) {
        const platform::Transform* t = madera->transform().find(clavo);
        ASSERT_NE(t, nullptr) << clavo;
        ASSERT_TRUE(a.use(*madera, t->object())) << a.failure() << "\n" << diario(a);
        a.wait(0.5);
    }
    EXPECT_TRUE(a.waitFor(3, [&] { return puerta->trabas_desbloqueadas == antes + 1; })) << diario(a);
}

}  // namespace

namespace {

TEST_F(Partida, OnFacilItBreaksTheMirrorOpensTheSafeAndUndoesTheRedPadlock) {
    Autoplayer a(engine(), 2);
    ASSERT_TRUE(enLaCasa(a)) << a.failure();
    const EstadoEscena* estado = EstadoEscena::estadoEscena.get();
    ASSERT_NE(estado, nullptr);
    const auto* puerta = encerrado::PuertaFinal::puertaFinal.get();
    ASSERT_NE(puerta, nullptr);
    const int antes = puerta->trabas_desbloqueadas;

    const SceneObject* martillo = activo(estado->martillos);
    const SceneObject* codigo = activo(estado->codigos);
    const SceneObject* espejo = find("Espejo");
    const SceneObject* cerradura = find("Cerradura");
    ASSERT_TRUE(martillo && codigo && espejo && cerradura);
    ASSERT_TRUE(a.take(*martillo)) << a.failure() << "\n" << diario(a);
    ASSERT_TRUE(a.use(*espejo)) << a.failure() << "\n" << diario(a);
    ASSERT_TRUE(a.take(*codigo)) << a.failure() << "\n" << diario(a);
    ASSERT_TRUE(a.use(*cerradura)) << a.failure() << "\n" << diario(a);
    ASSERT_TRUE(a.take(*estado->llaveRoja)) << a.failure() << "\n" << diario(a);
    ASSERT_TRUE(a.use(*estado->candadoRojo)) << a.failure() << "\n" << diario(a);
    EXPECT_TRUE(a.waitFor(3, [&] { return puerta->trabas_desbloqueadas == antes + 1; })) << diario(a);
}

// Taking a tool puts down what the hand carried, and its fall on the floor
// calls him: the autoplayer throws it onto furniture first, where it lies
// without ever landing on a floor.
TEST_F(Partida, WhatTheHandNoLongerNeedsIsPutOnFurnitureNotDroppedOnTheFloor) {
    Autoplayer a(engine(), 1);
    ASSERT_TRUE(enLaCasa(a)) << a.failure();
    const EstadoEscena* estado = EstadoEscena::estadoEscena.get();
    ASSERT_NE(estado, nullptr);
    const SceneObject* tenaza = activo(estado->tenazas);
    const SceneObject* martillo = activo(estado->martillos);
    ASSERT_TRUE(tenaza && martillo);
    ASSERT_TRUE(a.take(*tenaza)) << a.failure() << "\n" << diario(a);
    ASSERT_TRUE(a.take(*martillo)) << a.failure() << "\n" << diario(a);
    const auto* objeto = tenaza->getComponent<encerrado::Objeto>();
    ASSERT_NE(objeto, nullptr);
    ASSERT_TRUE(tenaza->activeInHierarchy()) << "back in the house";
    const bool puesta = diario(a).find("put " + tenaza->name() + " on ") != std::string::npos;
    EXPECT_TRUE(puesta) << diario(a);
    EXPECT_TRUE(objeto->lanzado) << "it never landed on a floor: no noise";
    EXPECT_GT(tenaza->transform().position().y - a.feet().y, 0.25f) << "it lies on a top, not on the floor";
}

// Where he can be soonest is reckoned by his walk round the walls, up and
// down the stairs: between any two of his patrol's points it is about the
// navigation mesh's own way, never a line through a wall or a floor, and
// never missing because the floor was cut in pieces.
TEST_F(Partida, TheEvasionReckonsWalksRoundTheWallsOverTheWholeHouse) {
    Autoplayer a(engine(), 1);
    ASSERT_TRUE(enLaCasa(a)) << a.failure();
    const auto* mesh = engine().subsystem<platform::NavigationMesh>();
    const SceneObject* patrulla = nullptr;
    engine().forEachObject([&](SceneObject& o) {
        if (o.name() == "Puntos de patrulla") patrulla = &o;
    });
    ASSERT_TRUE(mesh && patrulla);
    std::vector<platform::vec3> puntos;
    for (int k = 0; k < patrulla->transform().childCount(); ++k)
        if (const auto q = mesh->nearestPoint(patrulla->transform().child(k)->position())) puntos.push_back(*q);
    ASSERT_GE(puntos.size(), 8u);
    testing_support::Evasion evasion(engine());
    for (const auto& desde : puntos)
        for (const auto& hasta : puntos) {
            if (glm::distance(desde, hasta) < 1.0f) continue;
            const auto camino = mesh->findPath(desde, hasta);
            ASSERT_TRUE(camino && !camino->partial);
            const float largo = testing_support::Evasion::pathLength(desde, camino->corners);
            const float calculado = evasion.walkBetween(desde, hasta);
            SCOPED_TRACE(testing::Message() << "from (" << desde.x << ", " << desde.y << ", " << desde.z << ") to ("
                                            << hasta.x << ", " << hasta.y << ", " << hasta.z << ")");
            EXPECT_GE(calculado, glm::distance(desde, hasta) - 0.01f);
            EXPECT_NEAR(calculado, largo, 1.0f + 0.25f * largo);
        }
}

// The tin over the fuse box comes down with a noise as the player brushes
// past: its reach is where it hangs over the floor, by its own trigger (not
// the tin's little body), widened by the player's girth, and once it lies on
// the floor it is nothing to walk round any more.
TEST_F(Partida, TheReachOfAPropThatFallsIsKeptToUntilItLiesOnTheFloor) {
    Autoplayer a(engine(), 1);
    ASSERT_TRUE(enLaCasa(a)) << a.failure();
    encerrado::Inestable* lata = nullptr;
    for (auto* p : engine().findObjectsOfType<encerrado::Inestable>())
        if (p->object().name() == "Lata inestable") lata = p;
    const auto* mesh = engine().subsystem<platform::NavigationMesh>();
    ASSERT_TRUE(lata && mesh);
    const platform::BoxCollider* disparador = nullptr;
    for (const auto* caja : lata->object().getComponents<platform::BoxCollider>())
        if (caja->isTrigger()) disparador = caja;
    ASSERT_NE(disparador, nullptr);
    const auto bajo = mesh->nearestPoint(disparador->worldCenter() - platform::vec3(0, 0.9f, 0));
    ASSERT_TRUE(bajo);
    testing_support::Evasion evasion(engine());
    EXPECT_TRUE(evasion.noisy(*bajo));
    // A step beyond its edge, the player's shoulder still brushes it; two metres off, nothing.
    const platform::vec3 borde = disparador->size() * lata->transform().lossyScale() * 0.5f;
    EXPECT_TRUE(evasion.noisy(*bajo + platform::vec3(borde.x + 0.25f, 0, 0)));
    EXPECT_FALSE(evasion.noisy(*bajo + platform::vec3(borde.x + 2.0f, 0, 0)));
    // A way across it is told; one along beside it is not.
    const platform::vec3 lado(0, 0, borde.z + 1.0f);
    EXPECT_TRUE(evasion.noisyOnWay(*bajo - platform::vec3(2, 0, 0), {*bajo + platform::vec3(2, 0, 0)}));
    EXPECT_FALSE(evasion.noisyOnWay(*bajo + lado - platform::vec3(2, 0, 0), {*bajo + lado + platform::vec3(2, 0, 0)}));
    lata->hacer_caer();
    EXPECT_FALSE(evasion.noisy(*bajo)) << "down on the floor, it makes no more noise";
}

}  // namespace

namespace {

struct Caso {
    const char* nombre;
    int dificultad;  // in the menu's list: 0 Extrema to 3 Facil
    bool adicionales;
};

const Caso facil{"Facil", 3, false}, facil_mas{"Facil with extra locks", 3, true}, normal{"Normal", 2, false},
    normal_mas{"Normal with extra locks", 2, true}, dificil{"Dificil", 1, false},
    dificil_mas{"Dificil with extra locks", 1, true}, extrema{"Extrema", 0, true};

#ifndef ENCERRADO_AUTOPLAY_SEEDS
#define ENCERRADO_AUTOPLAY_SEEDS 5
#endif
// The environment's ENCERRADO_AUTOPLAY_SEEDS plays more or fewer: "N" the
// seeds 1 to N, "A-B" the seeds A to B (all within 1 to 1000).
const std::vector<std::uint32_t> semillas = [] {
    std::uint32_t first = 1, last = ENCERRADO_AUTOPLAY_SEEDS;
    if (const char* e = std::getenv("ENCERRADO_AUTOPLAY_SEEDS")) {
        char* end = nullptr;
        long a = std::strtol(e, &end, 10), b = a;
        if (end != e && *end == '-') {
            const char* rest = end + 1;
            b = std::strtol(rest, &end, 10);
            if (end == rest) b = 0;
        } else {
            a = 1;
        }
        if (end != e && *end == '\0' && a >= 1 && a <= b && b <= 1000) {
            first = static_cast<std::uint32_t>(a);
            last = static_cast<std::uint32_t>(b);
        }
    }
    std::vector<std::uint32_t> s;
    for (std::uint32_t k = first; k <= last; ++k) s.push_back(k);
    return s;
}();

// The environment's ENCERRADO_AUTOPLAY_CASE plays only the case of that name.
bool elegido(const Caso& c) {
    const char* e = std::getenv("ENCERRADO_AUTOPLAY_CASE");
    return !e || !*e || std::string(e) == c.nombre;
}

class Partidas : public Partida {
protected:
    // One game from the menu to its end; the run's figures are printed.
    EscapePlan::Outcome jugarUna(const Caso& c, std::uint32_t semilla, bool despierto) {
        if (engine().activeScene().name() != "EscenaMenu") {
            EXPECT_TRUE(engine().scenes().loadNow("EscenaMenu"));
        }
        engine().random().seed(semilla);
        Autoplayer a(engine(), semilla);
        EscapePlan::Outcome fin;
        if (!jugar(a, c.dificultad, c.adicionales)) {
            fin.step = "the menu";
            fin.why = a.failure();
            return fin;
        }
        if (!despierto) enemigoDormido();
        fin = EscapePlan(engine(), a).run();
        std::printf("%-26s %-6s seed %u: %-9s %6.0f s, %d locks, %d catches, %d runs%s%s\n", c.nombre,
                    despierto ? "awake" : "asleep", semilla, EscapePlan::name(fin.kind), fin.escapeTime, fin.locks,
                    fin.catches, fin.threats, fin.step.empty() ? "" : ", at ", fin.step.c_str());
        if (fin.kind == EscapePlan::Outcome::Kind::Stuck) ultimoDiario = diario(a);
        // For a look at how a game went.
        if (const char* d = std::getenv("ENCERRADO_AUTOPLAY_JOURNAL"); d && *d == '1') std::printf("%s", diario(a).c_str());
        return fin;
    }

    // Every seed escapes.
    void escapan(const Caso& c, bool despierto) {
        if (!elegido(c)) return;
        for (std::uint32_t semilla : semillas) {
            SCOPED_TRACE(std::string(c.nombre) + ", seed " + std::to_string(semilla));
            const auto fin = jugarUna(c, semilla, despierto);
            EXPECT_EQ(fin.kind, EscapePlan::Outcome::Kind::Escaped)
                << EscapePlan::name(fin.kind) << " at \"" << fin.step << "\": " << fin.why << "\n" << ultimoDiario;
        }
    }

    std::string ultimoDiario;
};

// From the loader to the opened door and back to the menu, with the enemy
// asleep: the house can be escaped on the easiest and the hardest settings.
TEST_F(Partidas, EscapesOnFacilAndExtremaWithTheEnemyAsleep) {
    for (const Caso* c : {&facil, &facil_mas, &extrema}) escapan(*c, false);
}

// The whole table, run by tests/autoplay/table: every difficulty asleep, and
// the easier ones awake, must escape; the harder ones awake are reported.
TEST_F(Partidas, DISABLED_TheTableAsleep) {
    for (const Caso* c : {&facil, &facil_mas, &normal, &normal_mas, &dificil, &dificil_mas, &extrema})
        escapan(*c, false);
}

TEST_F(Partidas, DISABLED_TheTableAwake) {
    for (const Caso* c : {&facil, &normal}) escapan(*c, true);
    for (const Caso* c : {&dificil, &extrema})
        if (elegido(*c))
            for (std::uint32_t semilla : semillas) jugarUna(*c, semilla, true);
}

}  // namespace

namespace {

long picoDeMemoriaKiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// Ten minutes of game time on each difficulty, by the autoplayer with the
// enemy awake (a new game after each escape or game over) and then by random
// input; run under the sanitizers by tests/autoplay/soak, which also reads
// the peak memory it prints.
TEST_F(Partidas, DISABLED_Soak) {
    const double minutos = 10;
    long primero = 0;
    for (const Caso* c : {&facil, &normal, &dificil, &extrema}) {
        const double fin = engine().time().now() + minutos * 60;
        int partidas = 0;
        std::uint32_t semilla = 1;
        while (engine().time().now() < fin) {
            if (engine().activeScene().name() != "EscenaMenu") {
                ASSERT_TRUE(engine().scenes().loadNow("EscenaMenu"));
            }
            engine().random().seed(semilla);
            Autoplayer a(engine(), semilla++);
            ASSERT_TRUE(jugar(a, c->dificultad, c->adicionales)) << a.failure();
            EscapePlan(engine(), a).run();
            ++partidas;
        }
        ASSERT_TRUE(engine().scenes().loadNow("EscenaMenu"));
        Autoplayer a(engine(), 99);
        ASSERT_TRUE(jugar(a, c->dificultad, c->adicionales)) << a.failure();
        a.playAtRandom(minutos * 60);
        const long pico = picoDeMemoriaKiB();
        if (!primero) primero = pico;
        std::printf("%-8s %d games and %.0f min at random; peak memory %ld KiB\n", c->nombre, partidas, minutos, pico);
    }
    // The first difficulty's games reach the peak: the later ones add little.
    EXPECT_LT(picoDeMemoriaKiB() - primero, 64 * 1024) << "memory grows from game to game";
}

}  // namespace
