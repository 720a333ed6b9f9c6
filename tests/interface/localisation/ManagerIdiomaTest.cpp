// The language of the run: chosen at start from the save store, stored again,
// pushed to every translatable text, and kept by one manager only.
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "flow/ArchivoDatos.h"
#include "interface/localisation/ManagerIdioma.h"
#include "interface/localisation/UI_Traducir.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "tests/interface/localisation/Idiomas.h"

using encerrado::ManagerIdioma;
using platform::ui::Dropdown;
using pruebas_idioma::Idiomas;
using pruebas_idioma::Partida;
using testing::HasSubstr;

// Each case prepares the save folder, starts a fresh run and checks the same things: the manager's
// language, the file, the texts and the widgets. Only the exact code es starts in Spanish; the
// other cases fall back to English and are overwritten with en.
TEST_F(Idiomas, TheStoredLanguageChoosesTheLanguageOfTheStart) {
    const struct {
        const char* what;
        std::function<void()> store;
        bool spanish;
        const char* storedAfter;
    } cases[] = {
        {"nothing stored: the first run", [] {}, false, "en"},
        {"Spanish", [] { guardar("es"); }, true, "es"},
        {"English", [] { guardar("en"); }, false, "en"},
        {"another code", [] { guardar("fr"); }, false, "en"},
        {"a code in capitals", [] { guardar("ES"); }, false, "en"},
        {"an empty code", [] { guardar(""); }, false, "en"},
        {"a number under the key", [] { encerrado::ArchivoDatos::GuardarFloat("i", 1.0f); }, false, "en"},
        {"a damaged file",
         [] {
             std::ofstream(carpeta() / "i.dat", std::ios::binary) << "not a save file";
         },
         false, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each start writes the file again, so without this the first-run case would depend on
        // what came before it, and later cases would not begin from a known state.
        borrarGuardado();
        // This has to come before the run is started, because the stored code is read during the
        // start.
        c.store();
        Partida partida;
        partida.arrancar(arranque, menu);
        EXPECT_EQ(manager().idioma, c.spanish ? "es" : "en");
        EXPECT_EQ(manager().ObtenerIdioma(), c.spanish ? 1 : 0);
        EXPECT_EQ(guardado(), c.storedAfter) << "the language is stored again at every start";
        EXPECT_EQ(partida.texto("Titulo"), c.spanish ? "Encerrado" : "Locked in");
        EXPECT_EQ(partida.texto("Jugar"), c.spanish ? "Jugar" : "Play");
        // The menu's widgets show the language from their first frame.
        EXPECT_EQ(partida.componente<Dropdown>("Lista")->value(), c.spanish ? 1 : 0);
        // Each button has two marks and shows one of them: the On mark when its language is in
        // force, otherwise the Off mark. The four checks together catch a button that shows both
        // or neither.
        EXPECT_EQ(partida.visible("OnEspañol"), c.spanish);
        EXPECT_EQ(partida.visible("OffEspañol"), !c.spanish);
        EXPECT_EQ(partida.visible("OnIngles"), !c.spanish);
        EXPECT_EQ(partida.visible("OffIngles"), c.spanish);
    }
}

TEST_F(Idiomas, TheLanguageChosenInOneRunIsTheLanguageOfTheNext) {
    {
        // The inner block ends this run before the second begins, so the language can only travel
        // through the save file.
        Partida primera;
        primera.arrancar(arranque, menu);
        primera.presionar("BotonEspañol");
        EXPECT_EQ(guardado(), "es");
    }
    EXPECT_FALSE(ManagerIdioma::managerIdioma) << "the first run is over";
    Partida segunda;
    segunda.arrancar(arranque, menu);
    EXPECT_EQ(manager().idioma, "es");
    EXPECT_EQ(segunda.texto("Titulo"), "Encerrado");
    EXPECT_TRUE(segunda.visible("OnEspañol"));

    segunda.presionar("BotonIngles");
    EXPECT_EQ(guardado(), "en");
}

// No frame is stepped after the start, so every text checked here must change inside the call that
// sets the language or enables the object.
TEST_F(Idiomas, AChangeShowsAtOnceInShownTextsAndHiddenOnesCatchUpWhenShown) {
    Partida partida;
    partida.arrancar(arranque, menu);
    ASSERT_EQ(partida.texto("Titulo"), "Locked in");

    // Within the call, without a frame.
    manager().EstablecerIdioma(1);
    EXPECT_EQ(partida.texto("Titulo"), "Encerrado");
    EXPECT_EQ(partida.texto("Jugar"), "Jugar");
    EXPECT_EQ(guardado(), "es");

    platform::SceneObject* panel = partida.buscar("Panel");
    panel->setActive(true);
    EXPECT_EQ(partida.texto("Ayuda"), "Ayuda") << "a text hidden during the change shows it when enabled";
    panel->setActive(false);
    // Ayuda was shown in Spanish and is now hidden again. This change to English passes it by, so
    // it keeps the old text until it is next enabled.
    manager().EstablecerIdioma(0);
    EXPECT_EQ(partida.texto("Titulo"), "Locked in");
    EXPECT_EQ(partida.texto("Ayuda"), "Ayuda") << "hidden texts are not collected";
    panel->setActive(true);
    EXPECT_EQ(partida.texto("Ayuda"), "Help");
}

// Español and Ingles write to the texts already collected, while EstablecerIdioma collects the
// active ones first. The steps below tell the two apart by following Ayuda, which becomes active
// after the load.
TEST_F(Idiomas, OnlyEstablecerIdiomaAndSceneLoadsCollectTheTexts) {
    Partida partida;
    partida.arrancar(arranque, menu);
    // The menu's load collected its texts: a bare Español reaches them.
    manager().Español();
    EXPECT_EQ(partida.texto("Titulo"), "Encerrado");

    // A text shown since is not in the collection until the next EstablecerIdioma.
    partida.buscar("Panel")->setActive(true);
    manager().Ingles();
    EXPECT_EQ(partida.texto("Titulo"), "Locked in");
    EXPECT_EQ(partida.texto("Ayuda"), "Ayuda");
    // A number that is no language only collects again.
    manager().EstablecerIdioma(2);
    EXPECT_EQ(manager().idioma, "en");
    EXPECT_EQ(guardado(), "en");
    EXPECT_EQ(partida.texto("Ayuda"), "Ayuda");
    // The file already says en, so storing en again would not show. With the file removed, a write
    // by the next call would bring it back.
    borrarGuardado();
    manager().EstablecerIdioma(-1);
    EXPECT_EQ(guardado(), std::nullopt) << "nothing is stored";
    // Ayuda changes now because the calls with 2 and -1 collected it, even though they set no
    // language.
    manager().Ingles();
    EXPECT_EQ(partida.texto("Ayuda"), "Help");
}

TEST_F(Idiomas, TextsThatAreGoneAreSkipped) {
    Partida partida;
    partida.arrancar(arranque, menu);
    // Collects the two active texts, Titulo and Jugar. The count at the end of the test rests on
    // this.
    manager().EstablecerIdioma(1);
    // Destroyed but not yet freed, and freed.
    const platform::ui::Text* titulo = partida.componente<platform::ui::Text>("Titulo");
    partida.engine().destroy(*partida.buscar("Titulo"));
    manager().Ingles();
    EXPECT_EQ(partida.texto("Jugar"), "Play");
    EXPECT_EQ(titulo->text, "Encerrado") << "a destroyed text is not written";
    // The step frees the destroyed object, so from here the collection holds an entry that leads
    // nowhere, and Español must pass over it and still reach Jugar.
    partida.paso();
    ASSERT_EQ(partida.buscar("Titulo"), nullptr);
    manager().Español();
    EXPECT_EQ(partida.texto("Jugar"), "Jugar");
    EXPECT_EQ(manager().textos_traducibles.size(), 2u) << "the collection still holds the freed text";
}

// The second manager is given a different table, so a lookup shows which of the two answers:
// Puerta from the first, Portón from the copy.
TEST_F(Idiomas, ASecondManagerDestroysItselfAndTheFirstStaysInForce) {
    guardar("es");
    Partida partida;
    partida.arrancar(arranque, menu);
    ManagerIdioma* primero = ManagerIdioma::managerIdioma.get();
    // Being persistent is what lets the first manager outlive the scene load that follows.
    ASSERT_TRUE(primero->object().isPersistent());
    // Back to the start-up scene, whose manager has another table and language.
    borrarGuardado();
    partida.cargar(R"({"objects": [
      {"name": "OtroIdioma", "components": [{"type": "ManagerIdioma", "idioma": "en", "elementos": [
        {"key": "Puerta", "español": "Portón", "ingles": "Gate"}]}]},
      {"name": "Rotulo", "components": [{"type": "Text"},
        {"type": "UI_Traducir", "TextoEspañol": "Hola", "TextoIngles": "Hello"}]}]})",
                   "Arranque");
    partida.paso(2);
    EXPECT_EQ(ManagerIdioma::managerIdioma.get(), primero);
    EXPECT_EQ(partida.engine().findObjectsOfType<ManagerIdioma>().size(), 1u);
    EXPECT_EQ(partida.buscar("OtroIdioma"), nullptr);
    EXPECT_EQ(primero->idioma, "es");
    EXPECT_EQ(guardado(), std::nullopt) << "the copy never ran its start";
    EXPECT_EQ(primero->ObtenerTraduccion("Puerta")->traduccion(), "Puerta");
    // Read before the call to Ingles below: the new text took Spanish from the first manager, not
    // the en written in the copy's record.
    EXPECT_EQ(partida.texto("Rotulo"), "Hola");
    // The load still reached the first manager: the new scene's text is collected.
    primero->Ingles();
    EXPECT_EQ(partida.texto("Rotulo"), "Hello");
}

// While the manager is disabled it can still change the language but does not notice the new
// scene, so its collection goes on pointing at texts of the scene that was replaced.
TEST_F(Idiomas, ADisabledManagerNoLongerCollectsOnSceneLoads) {
    Partida partida;
    partida.arrancar(arranque, menu);
    manager().setEnabled(false);
    partida.cargar(menu, "EscenaMenu");
    partida.paso();
    // The language becomes Spanish here but no live text is in the collection, so the new Titulo
    // keeps the English it had from its load.
    manager().Español();
    EXPECT_EQ(partida.texto("Titulo"), "Locked in");
    for (const auto& texto : manager().textos_traducibles) EXPECT_FALSE(texto) << "only the old scene's texts, gone";

    manager().setEnabled(true);
    partida.cargar(menu, "EscenaMenu");
    partida.paso();
    // Spanish without a further call: the language was set while the manager was disabled, and the
    // texts of this load read it as they start.
    EXPECT_EQ(partida.texto("Titulo"), "Encerrado");
    // A change that reaches Titulo proves that the load was collected again after enabling.
    manager().Ingles();
    EXPECT_EQ(partida.texto("Titulo"), "Locked in");
}

// The number and the texts test different codes: the number is 0 only for en, and a text is
// Spanish only for es. A code that is neither, such as fr, therefore gives the number 1 with
// English text.
TEST_F(Idiomas, ObtenerIdiomaIsEnglishOnlyForExactlyEn) {
    Partida partida;
    // The scene is loaded without stepping a frame, since the manager's first run would fill in
    // the code and the empty state could not be seen.
    partida.cargar(R"({"objects": [
      {"name": "Idioma", "components": [{"type": "ManagerIdioma", "elementos": [
        {"key": "Puerta", "español": "Puerta", "ingles": "Door"}]}]},
      {"name": "Rotulo", "components": [{"type": "Text"},
        {"type": "UI_Traducir", "TextoEspañol": "Hola", "TextoIngles": "Hello"}]}]})",
                   "Arranque");
    // Before the manager first runs its code is still empty: the number says
    // Spanish, and so do the records, but texts are English.
    EXPECT_EQ(manager().idioma, "");
    EXPECT_EQ(manager().ObtenerIdioma(), 1);
    EXPECT_EQ(manager().ObtenerTraduccion("Puerta")->traduccion(), "Puerta");
    EXPECT_EQ(partida.texto("Rotulo"), "Hello");
    // Texts say Spanish only for exactly "es".
    auto* rotulo = partida.componente<encerrado::UI_Traducir>("Rotulo");
    const struct {
        const char* codigo;
        int numero;
        const char* texto;
    } cases[] = {{"en", 0, "Hello"}, {"es", 1, "Hola"}, {"EN", 1, "Hello"}, {"en ", 1, "Hello"},
                 {"fr", 1, "Hello"}, {"", 1, "Hello"}};
    for (const auto& c : cases) {
        // The quotes make the empty code and the trailing space visible in a failure message.
        SCOPED_TRACE(std::string("'") + c.codigo + "'");
        // The field is written directly, so nothing is stored or pushed to the texts. The text has
        // to be told to read the language again by the call to InicializarTexto.
        manager().idioma = c.codigo;
        EXPECT_EQ(manager().ObtenerIdioma(), c.numero);
        rotulo->InicializarTexto();
        EXPECT_EQ(partida.texto("Rotulo"), c.texto);
    }
}

// The menu is loaded alone, without the start-up scene that brings the manager, so every part that
// asks for the language must cope with there being none.
TEST_F(Idiomas, WithoutAManagerEverythingIsEnglish) {
    Partida partida;
    partida.cargar(menu, "EscenaMenu");
    partida.paso(2);
    EXPECT_FALSE(ManagerIdioma::managerIdioma);
    EXPECT_EQ(partida.texto("Titulo"), "Locked in");
    EXPECT_EQ(partida.componente<Dropdown>("Lista")->value(), 0);
    EXPECT_TRUE(partida.visible("OnIngles"));
    EXPECT_TRUE(partida.visible("OffEspañol"));
    // The two signs are tied to opposite languages, one by name and one by number, so English
    // hides the first and shows the second.
    EXPECT_FALSE(partida.visible("CartelEs"));
    EXPECT_TRUE(partida.visible("LetreroEn"));
    // The static calls have defaults when no manager exists: 0, which is English, and a null
    // record that callers must check.
    EXPECT_EQ(ManagerIdioma::idiomaActual(), 0);
    EXPECT_EQ(ManagerIdioma::traduccionActual("Puerta"), nullptr);
    // The buttons still move their marks; nothing is stored.
    partida.presionar("BotonEspañol");
    EXPECT_TRUE(partida.visible("OnEspañol"));
    EXPECT_FALSE(partida.visible("OnIngles"));
    // Pressing the button moved its marks, but storing the language and changing the texts are the
    // manager's work, so neither happened.
    EXPECT_EQ(guardado(), std::nullopt);
    EXPECT_EQ(partida.texto("Titulo"), "Locked in");
}

TEST_F(Idiomas, ATextWithoutATextElementSaysSoAndIsLeftAlone) {
    Partida partida;
    // The start-up scene still supplies the manager. The second scene holds one translated text
    // whose object has no Text element to write to.
    partida.arrancar(arranque, R"({"objects": [{"name": "Suelto", "components": [
        {"type": "UI_Traducir", "TextoEspañol": "Hola", "TextoIngles": "Hello"}]}]})");
    EXPECT_TRUE(partida.log().contains("Suelto (UI_Traducir): no Text on this object"));
    manager().EstablecerIdioma(1);
    // The text is collected even though it has nothing to show, and changing the language must
    // pass over it without failing.
    EXPECT_EQ(manager().textos_traducibles.size(), 1u);
}
