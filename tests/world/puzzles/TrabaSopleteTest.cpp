// The pipe of the final door, cut with the blowtorch: two seconds within two
// metres of it swap the pipe for its falling pieces and count one lock once;
// walking away first abandons the cut and fades the torch's sound out.
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Soplete.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/TrabaSoplete.h"

using encerrado::Elemento;
using encerrado::ObjetosEnMano;
using encerrado::PuertaFinal;
using encerrado::TrabaSoplete;
using platform::vec3;

namespace {

const vec3 lugar_tubo{0, 0.5f, 0};

class CorteDeTubo : public world_tests::MundoDePrueba {
protected:
    CorteDeTubo() {
        // Longer than any cut, so that the torch sounds through a whole one.
        auto largo = std::make_shared<platform::AudioClip>(1, 44100, std::vector<std::int16_t>(44100 * 10, 900));
        engine().assets().put<platform::AudioClip>("pruebas/soplete.wav", largo);
        otro_.path = "pruebas/otro.wav";
        otro_.value = std::make_shared<platform::AudioClip>(1, 44100, std::vector<std::int16_t>(44100 * 10, 700));
        engine().assets().put<platform::AudioClip>(otro_.path, otro_.value);
    }
    platform::Asset<platform::AudioClip> otro_;

    // The door, the house's pipe lock, the player, the camera with its
    // audio source and the hands, and the house's blowtorch, knocked down
    // and carried unless `llevar` is false.
    void cargar(bool llevar = true) {
        std::string banco_ = banco();
        banco_.insert(banco_.size() - 3, R"(, "soplete": "pruebas/soplete.wav")");
        loadScene(R"({"objects": [)" + banco_ + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Puerta", "components": [{"type": "PuertaFinal"}]},
          {"name": "Jugador", "position": [0, 0.5, 1], "components": [{"type": "Jugador"}]},
          {"name": "Camara", "position": [0, 1.5, 1], "components": [{"type": "Camara"}, {"type": "AudioSource"}],
           "children": [{"template": "templates/jugador/manos.json"}]},
          {"name": "Piso", "tag": "Piso", "layer": "Estatico", "position": [0, -0.1, 0],
           "components": [{"type": "BoxCollider", "size": [40, 0.2, 40]}]},
          {"template": "templates/trabas/tubo.json", "position": )" + world_tests::json(lugar_tubo) + R"(},
          {"template": "templates/objetos/soplete.json", "position": [3, 0, 3]}
        ]})");
        step();
        if (llevar) {
            auto* soplete = component<encerrado::Soplete>("Soplete");
            soplete->derribado = true;
            soplete->accion_general();
        }
        step();
    }

    TrabaSoplete& traba() { return *component<TrabaSoplete>("Tubo"); }
    platform::AudioSource& fuente() { return *component<platform::AudioSource>("Camara"); }
    int contadas() { return PuertaFinal::puertaFinal->trabas_desbloqueadas; }
    // The player this far from the lock.
    void alejar(float d) { find("Jugador")->transform().setPosition(lugar_tubo + vec3(0, 0, d)); }
    static std::string estado_manos() {
        const auto* a = ObjetosEnMano::soplete->getComponent<platform::Animator>();
        return a ? a->currentState() : "(no animator)";
    }
    bool sano() { return find("Cano")->activeSelf(); }
    bool cortado() {
        return find("Cano cortado izquierdo")->activeSelf() && find("Cano cortado derecho")->activeSelf();
    }
};

TEST_F(CorteDeTubo, ItOffersTheCutOnlyWhileTheBlowtorchIsCarriedAndThePipeIsWhole) {
    cargar(false);
    EXPECT_EQ(traba().accion, Elemento::Accion::SinAccion);
    EXPECT_TRUE(sano());
    EXPECT_FALSE(find("Cano cortado izquierdo")->activeSelf()) << "the pieces are hidden at first";
    EXPECT_FALSE(find("Cano cortado derecho")->activeSelf());
    cargar(true);
    EXPECT_EQ(traba().accion, Elemento::Accion::Cortar);
}

TEST_F(CorteDeTubo, TwoSecondsWithinTwoMetresCutThePipeAndCountItOnce) {
    cargar();
    alejar(1.9f);
    traba().accion_general();
    EXPECT_TRUE(traba().cortando);
    EXPECT_EQ(estado_manos(), "C_Soplete");
    EXPECT_TRUE(fuente().isPlaying());
    EXPECT_FLOAT_EQ(fuente().volume(), 1.0f);
    // Dropping the blowtorch during the cut does not stop it.
    encerrado::Cartera::cartera->objeto_en_mano->accion_secundaria(false);
    stepSeconds(1.9);
    EXPECT_TRUE(traba().cortando);
    EXPECT_TRUE(sano());
    EXPECT_EQ(contadas(), 0);
    stepSeconds(0.2);
    EXPECT_FALSE(traba().cortando);
    EXPECT_TRUE(traba().accionado);
    EXPECT_FALSE(sano());
    EXPECT_TRUE(cortado());
    EXPECT_EQ(contadas(), 1);
    EXPECT_EQ(estado_manos(), "C_Soplete") << "only an abandoned cut plays S_Soplete";
    const float altura = find("Cano cortado izquierdo")->transform().position().y;

    // A press in the very next frame, or any later one, counts nothing more.
    traba().accion_general();
    stepSeconds(2.5);
    traba().accion_general();
    stepSeconds(2.5);
    EXPECT_EQ(contadas(), 1);
    EXPECT_EQ(traba().accion, Elemento::Accion::SinAccion);
    EXPECT_LT(find("Cano cortado izquierdo")->transform().position().y, altura - 0.2f) << "the pieces fall";
    EXPECT_FALSE(fuente().isPlaying()) << "the sound faded out";
}

TEST_F(CorteDeTubo, WalkingTwoMetresAwayAbandonsTheCutAndTheSoundFadesOutOverASecond) {
    cargar();
    alejar(1.0f);
    traba().accion_general();
    stepSeconds(1.0);
    alejar(2.0f);
    step();
    EXPECT_FALSE(traba().cortando);
    EXPECT_FALSE(traba().accionado);
    EXPECT_EQ(estado_manos(), "S_Soplete");
    EXPECT_TRUE(sano());
    EXPECT_EQ(contadas(), 0);
    stepSeconds(0.5);
    EXPECT_TRUE(fuente().isPlaying());
    EXPECT_NEAR(fuente().volume(), 0.5f, 0.06f) << "linear over a second";
    stepSeconds(0.6);
    EXPECT_FALSE(fuente().isPlaying());
    EXPECT_FLOAT_EQ(fuente().volume(), 0.0f);

    // A new press counts from nothing again.
    alejar(1.0f);
    traba().accion_general();
    stepSeconds(1.9);
    EXPECT_TRUE(traba().cortando);
    EXPECT_EQ(contadas(), 0);
    stepSeconds(0.2);
    EXPECT_EQ(contadas(), 1);
}

TEST_F(CorteDeTubo, APressFromTwoMetresOrMoreAbandonsAtOnceAndFadesWhatTheSourcePlayed) {
    cargar();
    alejar(2.0f);
    fuente().setClip(otro_);
    fuente().setVolume(0.8f);
    fuente().play();
    traba().accion_general();
    EXPECT_FALSE(traba().cortando);
    EXPECT_EQ(estado_manos(), "S_Soplete");
    EXPECT_EQ(fuente().clip().path, "pruebas/otro.wav") << "the torch never sounded";
    stepSeconds(1.2);
    EXPECT_FALSE(fuente().isPlaying());
    EXPECT_EQ(contadas(), 0);
}

TEST_F(CorteDeTubo, APressDuringACutDoesNothingAndAPressDuringAFadeKeepsItsVolume) {
    cargar();
    alejar(1.0f);
    traba().accion_general();
    stepSeconds(1.0);
    traba().accion_general();  // the cut goes on, counted from the first press
    stepSeconds(1.1);
    EXPECT_EQ(contadas(), 1);

    // Abandoned halfway through a second lock's worth: the fade is stopped
    // by a new press and its volume stays where the fade left it.
    cargar();
    alejar(1.0f);
    traba().accion_general();
    stepSeconds(0.5);
    alejar(3.0f);
    stepSeconds(0.5);
    const float a_medias = fuente().volume();
    EXPECT_LT(a_medias, 0.7f);
    EXPECT_GT(a_medias, 0.3f);
    alejar(1.0f);
    traba().accion_general();
    stepSeconds(0.5);
    EXPECT_TRUE(fuente().isPlaying());
    EXPECT_NEAR(fuente().volume(), a_medias, 0.03f);
}

}  // namespace
