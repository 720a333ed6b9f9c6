// The water heater: the hammer puts its flame out, silently; it keeps
// offering the break, and another hit changes nothing more.
#include <gmock/gmock.h>

#include "platform/render/ParticleEmitter.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Objeto.h"
#include "world/puzzles/Calefon.h"

using encerrado::Calefon;
using A = encerrado::Elemento::Accion;

namespace {

// The fixture fills the bank with clips, so an empty recording means that the heater asked for no
// sound and not that a clip was lacking. The paper is there as an item that must not work, next to
// the hammer that does.
class Calefones : public world_tests::MundoDePrueba {
protected:
    Calefones() {
        loadScene(R"({"objects": [)" + banco({"romper_vidrio", "romper_pintura", "baul_abrir", "abrir_puerta_de_metal"}) + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"template": "templates/muebles/calefon.json", "position": [0, 1, 0]},
          {"template": "templates/objetos/martillo.json", "name": "Martillo", "position": [3, 0, 0]},
          {"template": "templates/objetos/codigo.json", "name": "Papel", "position": [4, 0, 0]}
        ]})");
        step();
        olvidarSonidos();
    }
    Calefon& calefon() { return *component<Calefon>("Calefon"); }
    // The flame's emitter sits on an object of its own, apart from "Parte encendida", so the tests
    // check that both go out.
    platform::ParticleEmitter& llama() { return *component<platform::ParticleEmitter>("Llama"); }
    void llevar(const char* item) {
        component<encerrado::Objeto>(item)->accion_general();
        step();
    }
};

}  // namespace

TEST_F(Calefones, OnlyTheHammerPutsTheFlameOut) {
    EXPECT_EQ(calefon().accion, A::SinAccion);
    llevar("Papel");
    EXPECT_EQ(calefon().accion, A::SinAccion);
    EXPECT_TRUE(llama().isPlaying());
    EXPECT_TRUE(find("Parte encendida")->activeSelf());

    llevar("Martillo");
    EXPECT_EQ(calefon().accion, A::Romper);
    // Moves the emitter alone by 5 x 0.05 = 0.25 s, enough for some particles to be alive before
    // the hit.
    for (int i = 0; i < 5; ++i) llama().simulate(0.05f);
    const int vivas = llama().particleCount();
    // Fatal if there are none, since the counts compared below would then prove nothing.
    ASSERT_GT(vivas, 0);
    olvidarSonidos();
    calefon().accion_general();
    EXPECT_FALSE(llama().isPlaying());
    EXPECT_FALSE(find("Parte encendida")->activeSelf());
    EXPECT_TRUE(sonidos().empty()) << "it goes out silently";

    // The flame's last particles live out their time; no new ones come.
    EXPECT_EQ(llama().particleCount(), vivas);
    // With no new particles the count can stay or fall, but not rise above `vivas`.
    llama().simulate(0.05f);
    EXPECT_LE(llama().particleCount(), vivas);
    EXPECT_GT(llama().particleCount(), 0);
    // A particle has at most one full lifetime left, so moving on by that much clears the last of
    // them.
    llama().simulate(llama().lifetime);
    EXPECT_EQ(llama().particleCount(), 0);
}

TEST_F(Calefones, TheFlameDiesOutAndAnotherHitChangesNothing) {
    llevar("Martillo");
    calefon().accion_general();
    // Gives the heater a frame in which it could withdraw its offer. It keeps the offer, unlike
    // something that can be broken just once.
    step();
    EXPECT_EQ(calefon().accion, A::Romper) << "it still offers the break";
    // The second hit finds the flame already out and has to leave it so, rather than switch it
    // back on.
    calefon().accion_general();
    EXPECT_FALSE(llama().isPlaying());
    EXPECT_FALSE(find("Parte encendida")->activeSelf());
}
