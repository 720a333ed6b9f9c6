// The noise sources and zones placed in the house: each where the game
// finds it, its triggers on the zones' layer, and a few walked into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/Inestable.h"
#include "enemy/PatrullaDePolicia.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/EngineFixture.h"
#include "world/player/Jugador.h"

using platform::vec3;

namespace {

class ZonasDeLaCasa : public testing_support::EngineFixture {
protected:
    ZonasDeLaCasa() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        loadSceneFile("scenes/EscenaJuego.json", "EscenaJuego");
    }
    encerrado::Jugador& jugador() { return *component<encerrado::Jugador>("Jugador"); }
    // The middle of an object's trigger, where the player's centre goes to be inside it.
    vec3 centro_del_disparador(const std::string& nombre) {
        for (auto& c : find(nombre)->components())
            if (auto* col = dynamic_cast<platform::Collider*>(c.get()); col && col->isTrigger()) return col->worldCenter();
        ADD_FAILURE() << nombre << " has no trigger";
        return vec3(0);
    }
};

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
                          // The prop's trigger moves with it and must not meet the floor once it falls.
                          {"Bote inestable", "Inestable", "Fantasma"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.objeto);
        platform::SceneObject* o = find(caso.objeto);
        ASSERT_NE(o, nullptr);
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

TEST_F(ZonasDeLaCasa, TheHouseStartsQuietAndThePropRestsUntilThePlayerComes) {
    step(3);
    auto* perro = component<platform::AudioSource>("Perro");
    ASSERT_NE(perro, nullptr);
    EXPECT_FALSE(perro->enabled()) << "the dog is heard only from its zone";
    EXPECT_TRUE(perro->playOnEnable());
    EXPECT_TRUE(component<encerrado::PatrullaDePolicia>("Patrulla de policia")->hasPendingCall("reproducir"));
    auto* bote = component<encerrado::Inestable>("Bote inestable");
    const vec3 donde = find("Bote inestable")->transform().position();
    stepSeconds(2);
    EXPECT_FALSE(bote->caido);
    EXPECT_TRUE(component<platform::RigidBody>("Bote inestable")->isKinematic());
    EXPECT_EQ(find("Bote inestable")->transform().position(), donde);
    EXPECT_FALSE(jugador().muerto);
}

TEST_F(ZonasDeLaCasa, WalkingIntoTheZonesOfTheHouse) {
    step(3);
    auto* perro = component<platform::AudioSource>("Perro");
    find("Jugador")->transform().setPosition(centro_del_disparador("Zona del perro"));
    step(3);
    EXPECT_TRUE(perro->enabled());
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

}  // namespace
