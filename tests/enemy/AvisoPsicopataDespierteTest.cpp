// The warning of how long the knocked-out enemy stays down: its sentence in
// both languages, and its pause, hold and fade.
#include <gtest/gtest.h>

#include <optional>

#include "enemy/AvisoPsicopataDespierte.h"
#include "enemy/Psicopata.h"
#include "interface/localisation/ManagerIdioma.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "tests/enemy/CasaDelEnemigo.h"

using encerrado::AvisoPsicopataDespierte;
using pruebas_enemigo::Casa;

namespace {

// Each test loads a fresh house through cargarAviso, calls Activar itself and then reads the
// line's text, colour and active flag as the clock moves on.
class Aviso : public pruebas_enemigo::CasaDelEnemigo {
protected:
    // The house with the warning's line hidden, and a language manager set
    // to `idioma` unless none.
    void cargarAviso(std::optional<std::string> idioma = std::nullopt) {
        Casa casa;
        casa.extra = R"({"name": "Aviso", "components": [{"type": "AvisoPsicopataDespierte", "texto": "Texto"}],
           "children": [{"name": "Texto", "active": false, "components": [{"type": "Text"}]}]})";
        // Casa::extra is pasted into a list of objects after a comma that cargar adds, so the
        // first object carries no comma and this second one brings its own.
        if (idioma) casa.extra += R"(, {"name": "Idioma", "components": [{"type": "ManagerIdioma"}]})";
        cargar(casa);
        // cargar leaves the first frame unrun. This step runs it, so the language is set on a
        // manager that has already had its first run.
        step();
        if (idioma) encerrado::ManagerIdioma::managerIdioma->idioma = *idioma;
    }
    AvisoPsicopataDespierte& aviso() { return *component<AvisoPsicopataDespierte>("Aviso"); }
    platform::ui::Text& texto() { return *component<platform::ui::Text>("Texto"); }
    bool visible() { return find("Texto") && find("Texto")->activeSelf(); }
    double ahora() { return engine().time().now(); }
    // Steps whole frames until the clock reaches t, so it may stop up to one dt late. The 1e-9
    // keeps a rounding error in the summed frame times from costing an extra frame.
    void hastaElInstante(double t, double dt = 0.02) {
        while (ahora() < t - 1e-9) step(1, dt);
    }
};

// The first case has no language manager and must still give the English sentence. 0.1f has no
// exact binary value, so its case would show any stray digits behind the 0.1.
TEST_F(Aviso, SaysTheKnockOutTimeInTheShortestFormInTheCurrentLanguage) {
    const struct {
        std::optional<std::string> idioma;
        float dormir;
        const char* frase;
    } casos[] = {
        {std::nullopt, 15, "You have 15 seconds until the psychopath wakes up"},
        {"en", 10, "You have 10 seconds until the psychopath wakes up"},
        {"en", 7.5f, "You have 7.5 seconds until the psychopath wakes up"},
        {"en", 2.25f, "You have 2.25 seconds until the psychopath wakes up"},
        {"es", 30, "Tienes 30 segundos antes de que el psicópata despierte"},
        {"es", 0.1f, "Tienes 0.1 segundos antes de que el psicópata despierte"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.frase);
        cargarAviso(c.idioma);
        enemigo().tiempoDormir = c.dormir;
        aviso().Activar();
        EXPECT_TRUE(visible());
        EXPECT_EQ(texto().text, c.frase);
        // No frame runs after Activar, so the call itself must switch the line on and make it
        // wholly transparent: active, yet not to be seen.
        const platform::Color transparente{0, 0, 0, 0};
        EXPECT_EQ(texto().color, transparente);
    }
}

TEST_F(Aviso, ShowsAfterTwoSecondsHoldsFourAndFadesOutAtAnyFrameRate) {
    // The checks near 2 s and 6 s stand 0.1 s to either side of the change, which is two frames
    // even at the slowest step of 0.05 s. A stop one frame late therefore still falls on the right
    // side.
    for (const double dt : {0.01, 0.02, 0.05}) {
        SCOPED_TRACE(dt);
        cargarAviso();
        // Taken after cargarAviso, which steps a frame of its own; all later instants are counted
        // from here.
        const double golpe = ahora();
        aviso().Activar();
        hastaElInstante(golpe + 1.9, dt);
        EXPECT_TRUE(visible());
        EXPECT_EQ(texto().color.a, 0.0f);
        hastaElInstante(golpe + 2.1, dt);
        const platform::Color blanco{1, 1, 1, 1};
        EXPECT_EQ(texto().color, blanco);
        hastaElInstante(golpe + 5.9, dt);
        EXPECT_EQ(texto().color, blanco);
        hastaElInstante(golpe + 6.5, dt);
        EXPECT_TRUE(visible());
        EXPECT_LT(texto().color.a, 0.5f);
        EXPECT_GT(texto().color.a, 0.1f);
        // Gone about 0.77 s into the fade, at whatever frame rate.
        hastaElInstante(golpe + 6.9, dt);
        EXPECT_FALSE(visible());
    }
}

// The first warning's clock must not run on into the second. With the second hit at 3 s, the first
// would be gone by 6.9 s, yet the line must still be opaque at 3 + 5.9 = 8.9 s.
TEST_F(Aviso, ASecondHitGivesTheNewWarningItsWholeTime) {
    // Seconds after the first hit: during the hold, during the fade, after it.
    for (const double segundo : {3.0, 5.0, 6.5, 10.0}) {
        SCOPED_TRACE(segundo);
        cargarAviso();
        const double golpe = ahora();
        aviso().Activar();
        hastaElInstante(golpe + segundo);
        // A new time changes the sentence, so the text below can only come from the second call.
        enemigo().tiempoDormir = 12;
        aviso().Activar();
        EXPECT_EQ(texto().text, "You have 12 seconds until the psychopath wakes up");
        EXPECT_EQ(texto().color.a, 0.0f);
        hastaElInstante(golpe + segundo + 2.1);
        EXPECT_TRUE(visible());
        EXPECT_EQ(texto().color.a, 1.0f);
        hastaElInstante(golpe + segundo + 5.9);
        EXPECT_TRUE(visible());
        EXPECT_EQ(texto().color.a, 1.0f);
        hastaElInstante(golpe + segundo + 6.9);
        EXPECT_FALSE(visible());
    }
}

}  // namespace
