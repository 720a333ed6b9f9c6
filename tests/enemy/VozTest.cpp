// The enemy's voice: half of the requests stay silent, a patrol or alert
// line restarts the source with a clip of its groups, and a chase line is
// said once, only into silence, never cutting another line off.
#include <gmock/gmock.h>

#include "enemy/Psicopata.h"
#include "enemy/Voz.h"
#include "platform/audio/AudioSource.h"
#include "tests/enemy/CasaDelEnemigo.h"

using encerrado::Voz;
using pruebas_enemigo::Casa;

namespace {

// Shared setup for the voice tests. They drive the voice through SolicitarVoz and judge it by the
// playbacks recorded for its source, which lineas() lists from the start or from the last
// olvidarSonidos().
class VozDelEnemigo : public pruebas_enemigo::CasaDelEnemigo {
protected:
    void SetUp() override {
        cargar({});
        step();
        enemigo().cancelCalls("despertar");  // only the test's own requests
    }
    std::vector<platform::AudioRequest> lineas() { return reproducciones("Psicopata/Voz"); }
    // Asks once every 0.3 s (each line, 0.1 s long, is over by the next request).
    int pedir(int identificador, int veces) {
        // The earlier lines are subtracted, so the result counts just the lines started by this
        // call, whatever is already on record.
        const size_t antes = lineas().size();
        for (int i = 0; i < veces; ++i) {
            voz().SolicitarVoz(identificador);
            stepSeconds(0.3);
        }
        return static_cast<int>(lineas().size() - antes);
    }
};

TEST_F(VozDelEnemigo, HalfOfThePatrolAndAlertRequestsAreSilent) {
    struct Caso {
        int identificador;
        std::vector<std::string> clips;
    };
    const Caso casos[] = {
        {Voz::patrulla, {"pruebas/patrulla.wav", "pruebas/patrulla_y_alerta.wav", "pruebas/patrulla_y_persecucion.wav"}},
        {Voz::alerta, {"pruebas/alerta.wav", "pruebas/patrulla_y_alerta.wav"}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.identificador);
        // Without this the alert case would also see the patrol clips of the case before and fail
        // the Contains check.
        olvidarSonidos();
        // Half of 300 is 150, with a standard deviation of about 8.7, so the bounds 120 and 180
        // lie some 3.5 deviations away.
        const int oidas = pedir(caso.identificador, 300);
        EXPECT_GT(oidas, 120);
        EXPECT_LT(oidas, 180);
        for (const auto& l : lineas()) {
            EXPECT_THAT(caso.clips, testing::Contains(l.clip));
            EXPECT_FLOAT_EQ(l.volume, 0.275f);
        }
        for (const std::string& clip : caso.clips) {
            int veces = 0;
            for (const auto& l : lineas()) veces += l.clip == clip;
            EXPECT_GT(veces, 0) << clip << ": every group is drawn";
        }
    }
}

TEST_F(VozDelEnemigo, AChaseLineIsSaidOnceIntoSilence) {
    const int oidas = pedir(Voz::persecucion, 30);
    // An assertion, because back() below needs a line to look at.
    ASSERT_EQ(oidas, 1) << "once, however often the chase asks";
    EXPECT_THAT(lineas().back().clip,
                testing::AnyOf("pruebas/persecucion.wav", "pruebas/patrulla_y_persecucion.wav"));
    EXPECT_FLOAT_EQ(lineas().back().volume, 0.275f);

    // How many patrol lines are heard is left to chance, so the count is ignored.
    pedir(Voz::patrulla, 10);  // a patrol line lets the chase line be said again
    EXPECT_EQ(pedir(Voz::persecucion, 30), 1);
}

TEST_F(VozDelEnemigo, AChaseLineNeverCutsAnotherLineOff) {
    // A patrol request draws from three groups. All three are cut down to the same long clip, so
    // that whichever is drawn keeps the source busy. The copies are made after path and value are
    // set.
    voz().estadoPatrulla = {voz().estadoPatrulla[0]};
    voz().estadoPatrulla[0].path = "pruebas/largo.wav";
    std::string problema;
    voz().estadoPatrulla[0].value = engine().assets().load<platform::AudioClip>("pruebas/largo.wav", problema);
    ASSERT_TRUE(voz().estadoPatrulla[0].value) << problema;
    voz().estadoPatrullaYAlerta = voz().estadoPatrulla;
    voz().estadoPatrullaYPersecucion = voz().estadoPatrulla;
    auto* fuente = component<platform::AudioSource>("Voz");
    while (lineas().empty()) pedir(Voz::patrulla, 1);
    // pedir steps 0.3 s after its request, so a clip still playing here has outlasted that step.
    ASSERT_TRUE(fuente->isPlaying());
    const size_t antes = lineas().size();
    for (int i = 0; i < 10; ++i) {
        voz().SolicitarVoz(Voz::persecucion);
        stepSeconds(0.3);
    }
    EXPECT_EQ(lineas().size(), antes) << "the long line goes on";
    EXPECT_EQ(fuente->clip().path, "pruebas/largo.wav");
    EXPECT_EQ(voz().identificador_actual, Voz::persecucion) << "the chase line passed, unheard";
    // The voice still holds persecucion as its current line and no patrol request comes in
    // between, so the twenty requests below must stay unheard.
    stepSeconds(5);
    EXPECT_EQ(pedir(Voz::persecucion, 20), 0) << "and is not said later";
}

TEST_F(VozDelEnemigo, NothingIsSaidWhileHeAttacksLiesKnockedOutOrIsHeld) {
    // Each pass sets one of the three flags and clears the other two: 0 attacks, 1 is knocked out,
    // 2 is held.
    for (int caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE(caso);
        enemigo().atacando = caso == 0;
        enemigo().desmayado = caso == 1;
        enemigo().inmovil = caso == 2;
        // With half of the requests normally heard, twenty silent ones in a row would come up by
        // chance about once in a million.
        EXPECT_EQ(pedir(Voz::patrulla, 20), 0);
        EXPECT_EQ(pedir(Voz::alerta, 20), 0);
    }
}

}  // namespace
