// The menu's language list and buttons, and objects shown in one language.
#include <algorithm>

#include <gmock/gmock.h>

#include "interface/localisation/ManagerIdioma.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "tests/interface/localisation/Idiomas.h"
#include "tests/support/TestComponents.h"

using encerrado::ManagerIdioma;
using platform::ui::Dropdown;
using pruebas_idioma::Idiomas;
using pruebas_idioma::Partida;
using testing::ElementsAre;
using testing_support::entriesOf;

namespace {

// The enable and disable hooks a probe got, in order.
std::vector<std::string> cambios(const std::string& label) {
    std::vector<std::string> out;
    // Entries keep their full form, such as "es.enable", so the result can be compared directly
    // with the expected sequence.
    for (const auto& e : entriesOf(label))
        if (e.ends_with(".enable") || e.ends_with(".disable")) out.push_back(e);
    return out;
}

}  // namespace

TEST_F(Idiomas, TheLanguageListChoosesTheLanguageThroughItsBoundCall) {
    Partida partida;
    partida.arrancar(arranque, menu);
    partida.presionar("Lista");
    // The entries of the opened list are objects named by index and label, so the second language
    // is reached as item 1.
    partida.presionar("Item 1: Español");
    EXPECT_EQ(manager().idioma, "es");
    EXPECT_EQ(guardado(), "es");
    EXPECT_EQ(partida.texto("Titulo"), "Encerrado");

    partida.presionar("Lista");
    partida.presionar("Item 0: English");
    EXPECT_EQ(manager().idioma, "en");
    EXPECT_EQ(guardado(), "en");
    EXPECT_EQ(partida.texto("Jugar"), "Play");
}

TEST_F(Idiomas, AButtonChoosesItsLanguageAndMovesTheCheckMark) {
    Partida partida;
    partida.arrancar(arranque, menu);
    // English is in force at the start, which puts the mark on its pair; the checks after the
    // press show it move.
    ASSERT_TRUE(partida.visible("OnIngles"));

    partida.presionar("BotonEspañol");
    EXPECT_EQ(manager().idioma, "es");
    EXPECT_EQ(guardado(), "es");
    EXPECT_EQ(partida.texto("Titulo"), "Encerrado");
    EXPECT_TRUE(partida.visible("OnEspañol"));
    EXPECT_FALSE(partida.visible("OffEspañol"));
    EXPECT_FALSE(partida.visible("OnIngles"));
    EXPECT_TRUE(partida.visible("OffIngles"));

    // The language already chosen: stored and written again all the same.
    borrarGuardado();
    // With the file deleted and the title spoiled by hand, both can only come back if the press
    // stores and writes again.
    partida.componente<platform::ui::Text>("Titulo")->text = "?";
    partida.presionar("BotonEspañol");
    EXPECT_EQ(guardado(), "es");
    EXPECT_EQ(partida.texto("Titulo"), "Encerrado");
    EXPECT_TRUE(partida.visible("OnEspañol"));

    partida.presionar("BotonIngles");
    EXPECT_EQ(guardado(), "en");
    EXPECT_EQ(partida.texto("Titulo"), "Locked in");
    EXPECT_TRUE(partida.visible("OnIngles"));
    EXPECT_FALSE(partida.visible("OffIngles"));
    EXPECT_FALSE(partida.visible("OnEspañol"));
    EXPECT_TRUE(partida.visible("OffEspañol"));
}

TEST_F(Idiomas, OnlyTheButtonOfTheChosenLanguageMarksThePairWhenEnabled) {
    Partida partida;
    partida.arrancar(arranque, menu);
    // Marks set by hand against the language; enabling the other button changes nothing.
    partida.buscar("OnIngles")->setActive(false);
    partida.buscar("OffIngles")->setActive(true);
    // Switching the button off and on makes it run its enabling step again. English is in force,
    // so the Spanish button must leave the wrong marks as they are.
    partida.buscar("BotonEspañol")->setActive(false);
    partida.buscar("BotonEspañol")->setActive(true);
    EXPECT_FALSE(partida.visible("OnIngles"));
    // The same for the button of the language in force, which puts both pairs right.
    partida.buscar("BotonIngles")->setActive(false);
    partida.buscar("BotonIngles")->setActive(true);
    EXPECT_TRUE(partida.visible("OnIngles"));
    EXPECT_FALSE(partida.visible("OffIngles"));
    EXPECT_TRUE(partida.visible("OffEspañol"));
}

// The probes record the whole story. "es" is enabled on loading, disabled because the game starts
// in English, enabled for language 1 and disabled again for language 0, which makes four entries.
// "en" is already right at the start, so it has three.
TEST_F(Idiomas, AnObjectPerLanguageShowsItsFirstChildOnlyInItsLanguage) {
    Partida partida;
    partida.arrancar(arranque, menu);
    EXPECT_FALSE(partida.visible("CartelEs"));
    EXPECT_TRUE(partida.visible("Segundo")) << "only the first child is switched";
    EXPECT_TRUE(partida.visible("LetreroEn"));

    manager().EstablecerIdioma(1);
    EXPECT_FALSE(partida.visible("CartelEs")) << "it follows at its next frame";
    partida.paso();
    EXPECT_TRUE(partida.visible("CartelEs"));
    EXPECT_FALSE(partida.visible("LetreroEn"));
    // Extra frames with no change of language; an object that switched itself every frame would
    // add entries to the lists checked below.
    partida.paso(5);
    manager().EstablecerIdioma(0);
    partida.paso(5);
    EXPECT_FALSE(partida.visible("CartelEs"));
    EXPECT_TRUE(partida.visible("LetreroEn"));
    // Switched only on a change, never frame after frame.
    EXPECT_THAT(cambios("es"), ElementsAre("es.enable", "es.disable", "es.enable", "es.disable"));
    EXPECT_THAT(cambios("en"), ElementsAre("en.enable", "en.disable", "en.enable"));
}

TEST_F(Idiomas, TheListShowsTheStoredLanguageWithoutAnotherChange) {
    // Stored before the engine exists, so the game finds the language already chosen when it
    // starts.
    guardar("es");
    Partida partida;
    partida.arrancar(arranque, menu);
    // Value 1 is the Spanish entry, the one pressed elsewhere as "Item 1: Español".
    EXPECT_EQ(partida.componente<Dropdown>("Lista")->value(), 1);
    EXPECT_EQ(partida.texto("Titulo"), "Encerrado");
    EXPECT_EQ(guardado(), "es");
}
