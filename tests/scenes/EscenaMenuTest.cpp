// The main menu as the game starts it: the start-up scene, then the menu
// scene with every module set up, pressed as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/GameSetup.h"
#include "flow/AdministradorCodigo.h"
#include "flow/ArchivoDatos.h"
#include "flow/EstadoEscena.h"
#include "flow/EstadoJuego.h"
#include "flow/EstadoMenu.h"
#include "interface/effects/Parpadeo.h"
#include "interface/localisation/ManagerIdioma.h"
#include "interface/ui/UI_Bloqueos_Traducc.h"
#include "platform/ads/AdService.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Application.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

using encerrado::AdministradorCodigo;
using encerrado::EstadoJuego;
using encerrado::EstadoMenu;

namespace {

// The clip paths the tests compare with fuente().clip().path. A selection sound of kind 1 plays
// this one; the other kinds tried below play seleccionar_2.
const char* const seleccionar = "generated/sounds/seleccionar.wav";
const char* const seleccionar_2 = "generated/sounds/seleccionar_2.wav";

// Brings the whole game up to the menu before each test body and gives the tests a player's
// actions as helpers. The lookups search the current scene on every call, so they still work after
// a test has left the menu and come back. A reference a test keeps for itself is good only until
// its scene is replaced.
class EscenaMenu : public testing_support::EngineFixture {
protected:
    EscenaMenu() {
        // The modules have to exist before anything else here: the next statement takes the
        // advertisement service from the engine, and the scenes are loaded after it.
        encerrado::setupGame(engine(), platform::CommandLine{});
        // No interstitial fills, so none covers the game and holds its time.
        engine().subsystem<platform::AdService>()->script().setLoads(platform::AdUnit::Interstitial,
                                                                      platform::AdLoadOutcome::never());
        // Every test starts in English, whatever an earlier one chose.
        encerrado::ArchivoDatos::GuardarString("i", "en");
        // The start-up scene leads to the menu by itself within two frames. These checks are
        // EXPECT because a fatal ASSERT returns from a void function, which a constructor is not.
        // A failed check therefore marks the test as failed but still lets its body run.
        EXPECT_TRUE(engine().scenes().loadNow("Cargador"));
        step(2);
        EXPECT_EQ(engine().activeScene().name(), "EscenaMenu");
        for (const auto& e : engine().scenes().lastErrors()) ADD_FAILURE() << e;
        // Every widget found what it needs.
        for (const auto& line : log().lines())
            if (line.level != platform::Log::Level::Info) ADD_FAILURE() << line.text;
    }

    // Dereferences the result unchecked, so call it only while the menu scene is loaded. After a
    // return from the game it gives the new scene's object.
    EstadoMenu& menu() { return *engine().findObjectOfType<EstadoMenu>(); }
    encerrado::AdsManager& anuncios() { return *encerrado::AdsManager::instance; }
    platform::ui::Dropdown& dificultad() { return *component<platform::ui::Dropdown>("Dificultad"); }
    platform::ui::Toggle& adicionales() { return *component<platform::ui::Toggle>("Adicionales"); }
    AdministradorCodigo& panel() { return *component<AdministradorCodigo>("Codigo"); }
    platform::AudioSource& fuente() { return *component<platform::AudioSource>("Menu"); }
    platform::Application& app() { return *engine().subsystem<platform::Application>(); }
    std::string texto(const std::string& nombre) { return component<platform::ui::Text>(nombre)->text; }
    // The label of a button ("Rotulo", a name many buttons share).
    std::string rotulo(const std::string& boton) {
        // The search starts at the button's own transform, since a search of the scene by this
        // shared name could end at another button's label. A button without a label fails the test
        // and yields a text no check expects.
        platform::Transform* t = find(boton)->transform().find("Rotulo");
        EXPECT_NE(t, nullptr) << boton;
        return t ? t->object().getComponent<platform::ui::Text>()->text : "<no label>";
    }

    // Asks for the state in the hierarchy, so an object beneath a hidden parent counts as hidden.
    // A missing object fails the test as well as returning false, so EXPECT_FALSE(visible(...))
    // cannot pass on a misspelt name.
    bool visible(const std::string& nombre) {
        platform::SceneObject* o = find(nombre);
        EXPECT_NE(o, nullptr) << nombre;
        return o && o->activeInHierarchy();
    }

    // A press on a shown object, delivered with the next frame.
    void presionar(const std::string& nombre) {
        // The assertions leave only this helper, not the test that called it: after a refused
        // press the test goes on without the frame below. A press on a greyed control is not a
        // refusal; it is delivered and changes nothing.
        platform::SceneObject* o = find(nombre);
        ASSERT_NE(o, nullptr) << nombre;
        std::string problem;
        ASSERT_TRUE(engine().subsystem<platform::ui::InterfaceSystem>()->press(*o, problem)) << problem;
        step();
    }

    // The folder opens 0.2 s after the press, so 0.25 s is enough to see it. The button's click
    // has begun by then, which matters to tests that look at the sound afterwards.
    void abrirCarpeta() {
        presionar("Jugar");
        stepSeconds(0.25);
        ASSERT_TRUE(visible("Carpeta"));
    }
    // Needs the folder open and an index within the options. The list's entries are found by a
    // name made of index and option text, such as "Item 2: Normal", so the name is built from the
    // options in force and works in both languages.
    void elegirDificultad(int indice) {
        presionar("Dificultad");
        ASSERT_TRUE(dificultad().isExpanded());
        presionar("Item " + std::to_string(indice) + ": " + dificultad().options[static_cast<size_t>(indice)]);
        ASSERT_EQ(dificultad().value(), indice);
    }
    // The press gives the field the focus; the queued text reaches it with the frame after.
    // Nothing is accepted until a test presses "Aceptar".
    void escribirCodigo(const std::string& codigo) {
        presionar("Campo");
        engine().input().queueText(codigo);
        step();
    }
    // Frames until the game scene has replaced the menu (at most 5 s), and
    // its first frame.
    bool esperarJuego() {
        // The 250 frames of 0.02 s make up the 5 s. The loader's 1.5 s takes about 75 of them, and
        // the rest is slack. On false the menu or another scene is still active, so callers assert
        // the result.
        for (int i = 0; i < 250 && engine().activeScene().name() != "EscenaJuego"; ++i) step();
        if (engine().activeScene().name() != "EscenaJuego") return false;
        step();
        return true;
    }
    // The locks of the final door that the game scene placed.
    int trabasEnLaCasa() {
        // Without a game scene the answer is -1, which equals no expected count, so a scene that
        // did not set itself up cannot pass for a door without locks.
        const encerrado::EstadoEscena* e = encerrado::EstadoEscena::estadoEscena.get();
        if (!e) return -1;
        int n = 0;
        // An unset reference counts as no lock, and each active object adds one, so the highest
        // result is 6.
        for (const auto* r : {&e->electricidad, &e->madera, &e->candadoRojo, &e->candadoAzul, &e->soga, &e->tubo})
            n += *r && (*r)->activeSelf();
        return n;
    }
};

}  // namespace

TEST_F(EscenaMenu, PlayOnEachDifficultyStartsTheGameWithItsOptionsAndLockCount) {
    struct Caso {
        int dificultad;
        bool adicionales;
        bool crujen, fantasma;
        int trabas;
    };
    // The base counts for difficulties 0 to 4 are 6, 5, 4, 3 and 5, and the extra locks add one:
    // difficulty 3 gives 3, or 4 with them. Difficulty 0 appears only without them, as it already
    // has all six.
    const Caso casos[] = {
        {0, false, true, false, 6}, {1, false, true, false, 5}, {1, true, true, false, 6}, {2, false, false, false, 4},
        {2, true, false, false, 5}, {3, false, false, false, 3}, {3, true, false, false, 4}, {4, false, true, true, 5},
        {4, true, true, true, 6},
    };
    // Ghost mode starts so far in this test. The menu is reloaded directly between cases, not
    // through the game's own menu button, so the manager's count is not brought back to 0: it
    // stays 0 for seven cases, then reads 1 and 2.
    int fantasmas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE("difficulty " + std::to_string(c.dificultad) + (c.adicionales ? " with extra locks" : ""));
        // The first case finds the menu from the constructor; each later one starts in the game
        // scene that the case before it reached.
        if (engine().activeScene().name() != "EscenaMenu") {
            ASSERT_TRUE(engine().scenes().loadNow("EscenaMenu"));
            step();
        }
        abrirCarpeta();
        elegirDificultad(c.dificultad);
        // The toggle is forced only when the folder opens on Extrema.
        if (adicionales().isOn() != c.adicionales) presionar("Adicionales");
        ASSERT_EQ(adicionales().isOn(), c.adicionales);
        EXPECT_EQ(menu().BloqueosPorDificultad(), c.trabas);
        EXPECT_EQ(texto("Bloqueos"), std::to_string(c.trabas) + " locks in the door.");

        presionar("Jugar carpeta");
        fantasmas += c.fantasma;
        EXPECT_TRUE(visible("Cargando"));
        EXPECT_TRUE(visible("Cargador"));
        // Read while the menu is still showing: the options are stored by the press itself, not
        // when the game scene loads.
        const EstadoJuego& estado = *EstadoJuego::estadoJuego;
        EXPECT_EQ(static_cast<int>(estado.dificultad), c.dificultad);
        EXPECT_EQ(estado.bloqueosAdicionales, c.adicionales);
        EXPECT_EQ(estado.pisosCrujen, c.crujen);
        EXPECT_EQ(estado.modoFantasma, c.fantasma);
        // The optional has to hold an empty string; one without a value would not compare equal.
        EXPECT_EQ(estado.codigoEnEscena, std::optional<std::string>("")) << "no code accepted: the empty text";
        EXPECT_EQ(anuncios().ghostModeLoops(), fantasmas);

        // The loader shows 1.5 s before the game scene is asked for.
        stepSeconds(1.4);
        // The press took one frame and the wait 1.4 s, about 1.42 s in all, so the load is still
        // to come.
        EXPECT_EQ(engine().activeScene().name(), "EscenaMenu");
        ASSERT_TRUE(esperarJuego());
        // The same number as the menu announced: the text, the stored options and the door must
        // agree.
        EXPECT_EQ(trabasEnLaCasa(), c.trabas);
    }
}

TEST_F(EscenaMenu, PlayPressedTwiceStoresTheOptionsAndLoadsTheGameOnce) {
    abrirCarpeta();
    elegirDificultad(4);
    presionar("Jugar carpeta");
    EXPECT_EQ(fuente().clip().path, seleccionar_2);
    EXPECT_FLOAT_EQ(fuente().volume(), 0.5f);
    EXPECT_TRUE(visible("Cargando")) << "at once";
    // The loading card covers the button; the menu itself ignores a second play too.
    menu().Jugar();
    step();
    menu().Jugar();
    EXPECT_EQ(anuncios().ghostModeLoops(), 1);
    ASSERT_TRUE(esperarJuego());
    EXPECT_EQ(anuncios().ghostModeLoops(), 1);
    // These 120 frames are 2.4 s, longer than the loader's 1.5 s, so a second load started by the
    // repeated calls would have shown itself by now.
    step(120);
    EXPECT_EQ(engine().activeScene().name(), "EscenaJuego");
    EXPECT_FALSE(engine().scenes().loadPending());
    EXPECT_FALSE(log().contains("a scene load is already pending")) << "no second load was asked for";
}

TEST_F(EscenaMenu, BackToTheMenuAndPlayAgainStartsGhostModeEachTime) {
    abrirCarpeta();
    elegirDificultad(4);
    presionar("Jugar carpeta");
    ASSERT_TRUE(esperarJuego());
    EXPECT_EQ(anuncios().ghostModeLoops(), 1);

    // The settings button shows once the eyes are open.
    stepSeconds(encerrado::Parpadeo::tiempo_ojos_cerrados + encerrado::Parpadeo::tiempo_hasta_moverse + 0.05);
    presionar("Configuracion");
    // The saved counter outlives a test, as it outlives a run.
    platform::PreferenceStore& preferencias = *engine().subsystem<platform::PreferenceStore>();
    // Only the difference counts, so the value is read just before the press that raises it.
    const int pedidos = preferencias.getInt(encerrado::AdsManager::adAmountKey, 0);
    // In the game scene this name belongs to a button; in the menu scene it is the object that
    // carries fuente(). The menu is back within the single frame that presionar steps.
    presionar("Menu");
    ASSERT_EQ(engine().activeScene().name(), "EscenaMenu");
    EXPECT_EQ(anuncios().ghostModeLoops(), 0) << "back to the menu ends ghost mode's advertisements";
    EXPECT_EQ(preferencias.getInt(encerrado::AdsManager::adAmountKey, 0), pedidos + 1) << "and asks for one";
    // The menu's copy of the options destroyed itself; the chosen ones stay.
    EXPECT_EQ(engine().findObjectsOfType<EstadoJuego>().size(), 1u);
    EXPECT_EQ(EstadoJuego::dificultadActual(), EstadoJuego::Dificultad::Fantasma);
    EXPECT_FALSE(menu().jugando()) << "a new visit to the menu plays again";

    abrirCarpeta();
    elegirDificultad(4);
    presionar("Jugar carpeta");
    ASSERT_TRUE(esperarJuego());
    EXPECT_EQ(anuncios().ghostModeLoops(), 1) << "started again, and only once";
}

TEST_F(EscenaMenu, TheLockTextReadsInTheLanguageInForce) {
    struct Caso {
        const char* boton;
        int dificultad;
        bool adicionales;
        const char* esperado;
    };
    const Caso casos[] = {
        {"BotonEspañol", 2, true, "5 bloqueos en la puerta."}, {"BotonEspañol", 3, false, "3 bloqueos en la puerta."},
        {"BotonIngles", 0, false, "6 locks in the door."},     {"BotonIngles", 1, true, "6 locks in the door."},
        {"BotonEspañol", 4, false, "5 bloqueos en la puerta."},
    };
    // Opened once before the loop because every pass begins by closing the folder.
    abrirCarpeta();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        presionar("Cerrar carpeta");
        presionar(c.boton);
        abrirCarpeta();
        elegirDificultad(c.dificultad);
        // Set directly instead of pressed, so the toggle's earlier state does not matter. It can
        // differ from what the last case left: the fourth case reopens the folder on difficulty 0,
        // which forces the toggle on.
        adicionales().setIsOn(c.adicionales);
        step();
        EXPECT_EQ(texto("Bloqueos"), c.esperado);
        EXPECT_EQ(component<platform::ui::Text>("Bloqueos")->fontSize, 22);
    }
    // The menu's own texts follow the language too.
    presionar("BotonEspañol");
    EXPECT_EQ(texto("Titulo carpeta"), "Nueva partida");
}

// The rule under test: opening on Extrema (index 0) sets check_forzado if the toggle was off and
// clears it if it was already on, while opening on another difficulty leaves the mark alone.
// Closing switches the toggle off whenever the mark is set.
TEST_F(EscenaMenu, ExtremaForcesTheExtraLocksOnAndGreyedWhileTheFolderIsOpen) {
    auto& toggle = adicionales();
    auto* bloqueos = component<encerrado::UI_Bloqueos_Traducc>("Bloqueos");
    abrirCarpeta();
    elegirDificultad(0);
    EXPECT_FALSE(toggle.isOn()) << "a change of difficulty alone leaves the toggle";
    presionar("Cerrar carpeta");

    abrirCarpeta();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_FALSE(toggle.interactable);
    EXPECT_TRUE(bloqueos->check_forzado);
    EXPECT_EQ(texto("Bloqueos"), "6 locks in the door.");
    presionar("Adicionales");
    EXPECT_TRUE(toggle.isOn()) << "greyed: a press does nothing";
    presionar("Cerrar carpeta");
    EXPECT_FALSE(toggle.isOn()) << "the forced toggle is switched off again";

    // Already on: nothing was forced, and it stays on.
    toggle.setIsOn(true);
    abrirCarpeta();
    EXPECT_FALSE(bloqueos->check_forzado);
    presionar("Cerrar carpeta");
    EXPECT_TRUE(toggle.isOn());

    // Forced once, then opened on Normal: the mark stays, so closing clears
    // a toggle the player turned on meanwhile.
    toggle.setIsOn(false);
    abrirCarpeta();
    ASSERT_TRUE(bloqueos->check_forzado);
    elegirDificultad(2);
    presionar("Cerrar carpeta");
    abrirCarpeta();
    EXPECT_TRUE(toggle.interactable);
    EXPECT_TRUE(bloqueos->check_forzado);
    presionar("Adicionales");
    ASSERT_TRUE(toggle.isOn());
    presionar("Cerrar carpeta");
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(EscenaMenu, BonusCodesAreFoundIgnoringCaseAndUnknownOnesShowTheErrorColour) {
    // The field's picture and its text input are two components of the same object, so the colour
    // and the typed text are checked separately.
    auto& campo = *component<platform::ui::Image>("Campo");
    auto& boton = *component<platform::ui::Image>("Boton codigo");
    auto& entrada = *component<platform::ui::InputField>("Campo");
    abrirCarpeta();

    escribirCodigo("qubal");
    presionar("Aceptar");
    EXPECT_EQ(panel().codigo, "QUBAL") << "the list's own letters";
    EXPECT_EQ(rotulo("Boton codigo"), "QUBAL");
    EXPECT_EQ(boton.color, (platform::Color{0.9f, 0.9f, 0.9f, 1}));
    EXPECT_EQ(campo.color, (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(entrada.text(), "qubal") << "a good code stays typed";
    // This also relies on the click of "Jugar" having ended by now, since it plays on the same
    // source.
    EXPECT_FALSE(fuente().isPlaying()) << "a good code plays nothing";

    escribirCodigo("X");
    presionar("Aceptar");
    EXPECT_EQ(panel().codigo, "") << "a wrong code clears the one accepted before";
    EXPECT_EQ(campo.color, (platform::Color{1, 0.9f, 0.9f, 1}));
    EXPECT_EQ(boton.color, (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(rotulo("Boton codigo"), "");
    EXPECT_EQ(entrada.text(), "");
    EXPECT_EQ(fuente().clip().path, seleccionar_2);
    EXPECT_FLOAT_EQ(fuente().volume(), 0.5f);
    EXPECT_TRUE(fuente().isPlaying());

    // The field stays pale red until an edit of it ends.
    EXPECT_EQ(campo.color, (platform::Color{1, 0.9f, 0.9f, 1}));
    // The first press starts an edit of the field, and the press on the title, outside it, ends
    // that edit; this is what brings white back.
    presionar("Campo");
    presionar("Titulo carpeta");
    EXPECT_EQ(campo.color, (platform::Color{1, 1, 1, 1}));

    escribirCodigo("mExTo");
    presionar("Aceptar");
    EXPECT_EQ(panel().codigo, "MEXTO");
    presionar("Jugar carpeta");
    EXPECT_EQ(EstadoJuego::codigoEnEscenaActual(), "MEXTO");
    // The house shows the code's own object.
    ASSERT_TRUE(esperarJuego());
    EXPECT_TRUE(visible("Tervasol"));
    EXPECT_FALSE(visible("Quorvane"));
}

TEST_F(EscenaMenu, TheCodeListsEdgeCases) {
    abrirCarpeta();
    // Two entries that differ only in case: the first is taken.
    panel().codigos = {"Abc", "ABC"};
    escribirCodigo("abc");
    presionar("Aceptar");
    EXPECT_EQ(panel().codigo, "Abc");

    // Reopening the panel empties the field and keeps the accepted code.
    presionar("Cerrar carpeta");
    abrirCarpeta();
    EXPECT_EQ(component<platform::ui::InputField>("Campo")->text(), "");
    EXPECT_EQ(panel().codigo, "Abc");

    // Rejecting clears everything.
    escribirCodigo("abc");
    presionar("Rechazar");
    EXPECT_EQ(panel().codigo, "");
    EXPECT_EQ(component<platform::ui::InputField>("Campo")->text(), "");

    // An empty list: every code is wrong.
    panel().codigos.clear();
    escribirCodigo("QUBAL");
    presionar("Aceptar");
    EXPECT_EQ(panel().codigo, "");
    EXPECT_EQ(component<platform::ui::Image>("Campo")->color, (platform::Color{1, 0.9f, 0.9f, 1}));
}

TEST_F(EscenaMenu, WithoutThePanelPlayStoresTheEmptyCode) {
    abrirCarpeta();
    // A code is accepted first, so that the empty code at the end shows that the accepted one went
    // with the panel and was not kept elsewhere.
    escribirCodigo("QUBAL");
    presionar("Aceptar");
    ASSERT_EQ(AdministradorCodigo::codigoActual(), "QUBAL");
    // After one more frame the static reference to the panel tests false, and play has to cope
    // with that.
    engine().destroy(*find("Codigo"));
    step();
    EXPECT_FALSE(AdministradorCodigo::administradorCodigo);
    presionar("Jugar carpeta");
    EXPECT_EQ(EstadoJuego::codigoEnEscenaActual(), "");
}

TEST_F(EscenaMenu, ButtonsMoveTheHighlightClickAndOpenTheirPanels) {
    // There is one highlight, moved from button to button by changing its parent, so this
    // reference serves for the whole test.
    platform::SceneObject& seleccion = *find("Seleccion");
    presionar("Jugar");
    EXPECT_EQ(seleccion.transform().parent(), &find("Jugar")->transform());
    EXPECT_EQ(seleccion.transform().siblingIndex(), 0) << "beneath the button's label";
    EXPECT_TRUE(seleccion.activeInHierarchy());
    EXPECT_EQ(fuente().clip().path, seleccionar);
    EXPECT_FLOAT_EQ(fuente().volume(), 0.5f);
    EXPECT_FALSE(visible("Carpeta")) << "the folder opens 0.2 s later";
    stepSeconds(0.2);
    EXPECT_TRUE(visible("Carpeta"));

    presionar("Cerrar carpeta");
    EXPECT_FALSE(visible("Carpeta"));
    EXPECT_FALSE(seleccion.activeSelf());
    EXPECT_EQ(fuente().clip().path, seleccionar_2);

    presionar("Boton opciones");
    EXPECT_EQ(seleccion.transform().parent(), &find("Boton opciones")->transform());
    EXPECT_EQ(fuente().clip().path, seleccionar);
    stepSeconds(0.25);
    ASSERT_TRUE(visible("Opciones"));
    presionar("Calificar");
    presionar("Compartir");
    presionar("Privacidad");
    // Addresses are listed in the order of the presses. Sharing opens none and goes to the list of
    // shared texts, so the store address appears once in each.
    EXPECT_EQ(app().openedAddresses(), (std::vector<std::string>{"https://store.encerrado.example/app/encerrado",
                                                                 "https://encerrado.example/privacidad"}));
    EXPECT_EQ(app().sharedTexts(), (std::vector<std::string>{"https://store.encerrado.example/app/encerrado"}));
    EXPECT_EQ(fuente().clip().path, seleccionar) << "the options' buttons click";
    EXPECT_FLOAT_EQ(fuente().volume(), 0.25f);
    presionar("Cerrar opciones");
    EXPECT_FALSE(visible("Opciones"));
    EXPECT_FALSE(seleccion.activeSelf());

    // The difficulty list clicks when it opens, and again when a difficulty is chosen.
    presionar("Jugar");
    stepSeconds(0.25);
    presionar("Dificultad");
    EXPECT_EQ(fuente().clip().path, seleccionar);
    // The clip is the one "Jugar" has just played at 0.5, so it is the volume that tells the
    // list's own click from that one.
    EXPECT_FLOAT_EQ(fuente().volume(), 0.25f);
    presionar("Item 2: Normal");
    EXPECT_EQ(fuente().clip().path, seleccionar_2);
    EXPECT_FLOAT_EQ(fuente().volume(), 0.2f);
    presionar("Cerrar carpeta");

    // The language buttons click as they choose.
    presionar("BotonEspañol");
    EXPECT_EQ(fuente().clip().path, seleccionar);
    EXPECT_FLOAT_EQ(fuente().volume(), 0.25f);
    EXPECT_TRUE(visible("OnEspañol"));
    EXPECT_EQ(rotulo("Jugar"), "Jugar");
}

TEST_F(EscenaMenu, QuitLeavesOneSecondAfterThePressWithTheHighlightShown) {
    presionar("Salir");
    EXPECT_EQ(find("Seleccion")->transform().parent(), &find("Salir")->transform());
    // With the press's frame this is 0.92 s, short of the second; the 0.15 s below brings it to
    // 1.07 s, past it.
    stepSeconds(0.9);
    EXPECT_FALSE(engine().quitRequested());
    EXPECT_TRUE(visible("Seleccion"));
    stepSeconds(0.15);
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(EscenaMenu, ThePictureOfTheChosenDifficultyShowsAlone) {
    const char* cuadros[] = {"Cuadro extrema", "Cuadro dificil", "Cuadro normal", "Cuadro facil", "Cuadro fantasma"};
    abrirCarpeta();
    // Difficulty 1 comes first because the menu opens on it, so its picture is checked without a
    // choice. Each later value differs from the one before, and the number is also the picture's
    // index in cuadros.
    for (int d : {1, 4, 0, 3, 2}) {
        SCOPED_TRACE(d);
        if (d != 1) elegirDificultad(d);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(visible(cuadros[i]), i == d) << cuadros[i];
    }
}

TEST_F(EscenaMenu, TheSelectionSoundsKind) {
    struct Caso {
        int tipo;
        const char* clip;
    };
    for (const Caso& c : {Caso{1, seleccionar}, Caso{0, seleccionar_2}, Caso{2, seleccionar_2}, Caso{7, seleccionar_2}}) {
        menu().reproducir_sonido_seleccionar(c.tipo, 0.3f);
        EXPECT_EQ(fuente().clip().path, c.clip) << c.tipo;
        EXPECT_FLOAT_EQ(fuente().volume(), 0.3f);
        EXPECT_TRUE(fuente().isPlaying());
    }
    // Difficulties outside 0 to 4 give -1, and the extra lock is not added to it: -1 with extras
    // stays -1 and does not become 0.
    EXPECT_EQ(EstadoMenu::bloqueos(5, false), -1);
    EXPECT_EQ(EstadoMenu::bloqueos(-1, true), -1);
}

TEST_F(EscenaMenu, TheLoaderLightsItsDotsInTurnWhileTheGameIsAskedFor) {
    EXPECT_EQ(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), std::vector<std::string>{});
    abrirCarpeta();
    presionar("Jugar carpeta");
    EXPECT_EQ(find("Cargador")->getComponent<platform::Animator>()->currentState(), "Cargar");
    std::vector<int> vistos;
    // 65 frames are 1.3 s, less than the loader's 1.5 s, so the menu scene and its dots are still
    // there at the last look.
    for (int i = 0; i < 65; ++i) {
        int n = 0;
        for (const char* p : {"Punto 1", "Punto 2", "Punto 3"}) n += visible(p);
        // A count is noted only when it changes, so lit dots of 0, 0, 1, 1, 2 become 0, 1, 2. The
        // expected list thus fixes the order, with all three going out before the next round, but
        // not how long each step lasts.
        if (vistos.empty() || vistos.back() != n) vistos.push_back(n);
        step();
    }
    EXPECT_EQ(vistos, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}
