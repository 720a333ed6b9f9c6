// The enemy's sight: the player seen in the open is chased, not through a
// wall, never in ghost mode; close enough he is attacked, unless the enemy
// lies knocked out, is blind, or the game is in ghost mode.
#include <gmock/gmock.h>

#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "flow/EstadoJuego.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "tests/enemy/CasaDelEnemigo.h"

using encerrado::EstadoJuego;
using platform::vec3;
using pruebas_enemigo::Casa;

namespace {

// A wall across the line between the enemy and a player 4 m in front of him.
const char* const muro = R"({"name": "Muro", "layer": "Estatico", "position": [0, 1.25, 2],
  "components": [{"type": "BoxCollider", "size": [4, 2.5, 0.2]}]})";

// A box 0.4 m high on the floor between them: his line goes over it to the
// centre of the player's capsule.
const char* const caja_baja = R"({"name": "Caja", "layer": "Elemento", "position": [0, 0.2, 3.2],
  "components": [{"type": "BoxCollider", "size": [1, 0.4, 0.4]}]})";

class Vista : public pruebas_enemigo::CasaDelEnemigo {
protected:
    bool cono() { return component<platform::MeshCollider>("Vista")->enabled(); }
    bool capsula() { return component<platform::CapsuleCollider>("Vista")->enabled(); }
};

TEST_F(Vista, ThePlayerInTheOpenIsChasedNotThroughAWallNorInGhostMode) {
    struct Caso {
        const char* nombre;
        const char* entre;  // what stands between them
        bool fantasma;
        bool loVe, persigue;
    };
    const Caso casos[] = {{"open", "", false, true, true},
                          {"wall", muro, false, false, false},
                          {"a low item", caja_baja, false, true, true},
                          {"ghost", "", true, true, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Casa casa;
        casa.jugador = {0, 0.9f, 4};
        casa.estadoJuego = true;
        casa.extra = caso.entre;
        cargar(casa);
        EstadoJuego::estadoJuego->modoFantasma = caso.fantasma;
        step(5);
        EXPECT_EQ(vista().loVe, caso.loVe);
        EXPECT_EQ(enemigo().estado_actual == estado("EstadoPersecucion"), caso.persigue);
        EXPECT_EQ(enemigo().persiguiendo, caso.persigue);
        EXPECT_EQ(vista().en_zona, caso.persigue);
        EXPECT_EQ(cono(), !caso.persigue) << "the capsule replaces the cone once he has seen the player";
        EXPECT_EQ(capsula(), caso.persigue);
        if (caso.persigue) {
            EXPECT_FLOAT_EQ(component<platform::NavigationAgent>("Psicopata")->speed, 4.0f);
            EXPECT_FLOAT_EQ(vista().transform().localScale().x, 0.6f);
        }
    }
}

TEST_F(Vista, APlayerWhoLeavesTheVolumeBringsTheConeBack) {
    Casa casa;
    casa.jugador = {0, 0.9f, 4};
    cargar(casa);
    step(5);
    ASSERT_TRUE(vista().en_zona);
    mover("Jugador", {0, 0.9f, -25});
    step(3);
    EXPECT_FALSE(vista().en_zona);
    EXPECT_TRUE(cono());
    EXPECT_FALSE(capsula());
}

TEST_F(Vista, WithinReachThePlayerInSightIsAttackedUnlessRefused) {
    struct Caso {
        const char* nombre;
        bool desmayado, fantasma, ciego, lejos, pared;
        bool ataca;
    };
    const Caso casos[] = {{"in reach", false, false, false, false, false, true},
                          {"knocked out", true, false, false, false, false, false},
                          {"ghost mode", false, true, false, false, false, false},
                          {"blind", false, false, true, false, false, false},
                          {"beyond 1.25 m", false, false, false, true, false, false},
                          {"behind a wall", false, false, false, false, true, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Casa casa;
        // From his feet to the centre of the player's capsule: 1.20 m, or 1.30 m.
        casa.jugador = {0, 0.9f, caso.lejos ? 0.95f : 0.8f};
        casa.estadoJuego = true;
        if (caso.pared)
            casa.extra = R"({"name": "Tabique", "layer": "Estatico", "position": [0, 1.25, 0.45],
              "components": [{"type": "BoxCollider", "size": [2, 2.5, 0.05]}]})";
        cargar(casa);
        EstadoJuego::estadoJuego->modoFantasma = caso.fantasma;
        enemigo().desmayado = caso.desmayado;
        vista().hacer_ojos_ciegos = caso.ciego;
        // Keep him standing, so that only the sight decides.
        component<platform::NavigationAgent>("Psicopata")->setEnabled(false);
        step(5);
        EXPECT_EQ(vista().loVe, !caso.pared);
        EXPECT_EQ(enemigo().atacando, caso.ataca);
        EXPECT_EQ(sonidos("pruebas/psicopata_grito.wav").size(), caso.ataca ? 1u : 0u);
        EXPECT_EQ(component<platform::Animator>("Psicopata")->getInteger("Estado") == 2, caso.ataca);
    }
}

}  // namespace
