// The HUD canvas with its panels and movement group, the in-game buttons,
// the clock and the look-sensitivity slider kept in the save store.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "enemy/Hueso.h"
#include "flow/ArchivoDatos.h"
#include "flow/EstadoEscena.h"
#include "interface/localisation/ManagerIdioma.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DataFolder.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/world/player/CasaDePrueba.h"
#include "world/player/Controlador.h"

using encerrado::ArchivoDatos;
using encerrado::Cartera;
using encerrado::UI_Canvas;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::journal;

namespace pruebas_hud {
namespace {

// Every panel of the canvas, by field and object.
const std::pair<const char*, const char*> paneles[] = {
    {"sangre", "Sangre"},         {"sangreEstatica", "SangreEstatica"},
    {"parpado", "Parpado"},       {"joystick", "Joystick"},
    {"agacharse", "Agacharse"},   {"disparar", "DisparoArma"},
    {"hora", "Hora"},             {"game_over", "GameOver"},
    {"desvanecer", "Desvanecer"}, {"pantalla_negra", "PantallaNegra"},
    {"dejar_caer", "DejarCaer"},  {"mano", "Mano"},
    {"configuracion", "Configuracion"}, {"cartel_configuracion", "Cartel"},
    {"punto", "Punto"},           {"cartel_fin", "CartelFin"}};

// Builds the canvas component with one field per panel, as in {"type": "UI_Canvas", "sangre":
// "Sangre", ...}. The object names must match those in the scene.
std::string canvas() {
    std::string campos;
    // The comma goes in front of each field because the type is already written before the first
    // one.
    for (const auto& [campo, objeto] : paneles) campos += std::string(", \"") + campo + "\": \"" + objeto + "\"";
    return R"({"type": "UI_Canvas")" + campos + "}";
}

// A button of 100 units at a point of the canvas (from its centre).
std::string boton(const std::string& nombre, int x, int y, const std::string& componente, bool activo = true) {
    // The component text is pasted as it stands into the array, so it may hold several components
    // separated by commas, as the "Arrojar" button does.
    return R"({"name": ")" + nombre + R"(", "active": )" + (activo ? "true" : "false") +
           R"(, "components": [{"type": "UiRect", "anchoredPosition": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "size": [100, 100]}, {"type": "Image"}, )" + componente + "]}";
}

// A bare object with no components: the tests look only at whether such a panel is active.
std::string panel(const std::string& nombre) { return R"({"name": ")" + nombre + R"("})"; }

// The children of the canvas, as JSON without the enclosing brackets. The buttons placed directly
// on the canvas are 100 units wide and at least 150 apart, so a press on one cannot land on
// another. The clock and the settings panel start inactive, because the tests watch what happens
// when they are shown. The slider is 400 units wide for a range of 0 to 4, so its middle stands
// for 2.
std::string hijos() {
    return panel("Sangre") + "," + panel("SangreEstatica") + "," + panel("Parpado") + "," + panel("Joystick") + "," +
           panel("GameOver") + "," + panel("Desvanecer") + "," + panel("PantallaNegra") + "," + panel("Punto") + "," +
           panel("CartelFin") + "," +
           boton("Agacharse", -500, 200, R"({"type": "UI_Agacharse", "iconos": [
               "generated/pictures/agacharse_agachado.png", "generated/pictures/agacharse_de_pie.png"]})") +
           "," + boton("DisparoArma", 300, 200, R"({"type": "UI_Disparar"})") + "," +
           boton("Arrojar", 300, 50, R"({"type": "BotonArrojar"}, {"type": "Soltar"})") + "," +
           boton("DejarCaer", 500, 50, R"({"type": "DejarCaer"})") + "," +
           boton("Soltar", 500, -100, R"({"type": "Soltar"})") + "," +
           boton("Disparo", 300, -100, R"({"type": "Disparar"})") + "," +
           boton("Configuracion", 500, -250, R"({"type": "UI_Configuracion"})") + "," +
           R"({"name": "Hora", "active": false, "components": [{"type": "UiRect"}, {"type": "Text"}, {"type": "UI_Hora"}]},
             {"name": "Cartel", "active": false, "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "size": [10, 10]}],
              "children": [)" +
           boton("Resumir", -300, -250, R"({"type": "BotonResumir"})") + "," +
           boton("Menu", -100, -250, R"({"type": "BotonMenu"})") + "," +
           R"({"name": "Deslizador", "components": [
                 {"type": "UiRect", "anchoredPosition": [-200, 0], "size": [400, 40]}, {"type": "Image"},
                 {"type": "Slider", "minValue": 0, "maxValue": 4, "value": 0.5,
                  "onValueChanged": [{"target": "/HUD/Cartel/Deslizador", "component": "Sensibilidad", "method": "AsignarValor"}]},
                 {"type": "Sensibilidad"}]}]})";
}

// The objects beside the player. The key is at height 1.6 and two units ahead, where the hand
// button takes it. The weapon and the bone are five units off to the sides, and the tests pick
// them up by code. Extra objects get a comma only when there are some, since JSON allows no
// trailing comma.
std::string objetos(const std::string& mas = "") {
    return R"({"name": "Estado", "components": [{"type": "EstadoEscena"}]},
      {"name": "Anuncios", "components": [{"type": "AdsManager"}]},
      {"name": "Sonidos", "components": [{"type": "Sonidos", "seleccionar": "generated/sounds/seleccionar.wav",
                                          "seleccionar_2": "generated/sounds/seleccionar_2.wav"}]},
      {"name": "Llave", "layer": "Elemento", "position": [0, 1.6, 2], "components": [
        {"type": "BoxCollider", "size": [0.4, 0.4, 0.2]}, {"type": "ObjetoDePrueba", "etiqueta": "llave"}]},
      {"name": "Escopeta", "layer": "Elemento", "position": [5, 0, 0], "components": [{"type": "ArmaDePrueba", "etiqueta": "escopeta"}]},
      {"name": "Brazo", "layer": "Hueso", "position": [-5, 0, 0], "components": [{"type": "Hueso"}]})" +
           (mas.empty() ? "" : ",\n" + mas);
}

class Hud : public pruebas_jugador::CasaDePrueba {
protected:
    // Runs once after the last test of the suite and removes the folder the tests shared.
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(carpeta(), ec);
    }
    static std::filesystem::path carpeta() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        return std::filesystem::temp_directory_path() / ("encerrado-test-hud-" + std::to_string(::getpid()));
    }
    // An empty folder of its own, whatever an earlier test of the process set.
    void SetUp() override {
        std::error_code ec;
        // The error code form reports a failure instead of throwing, and a folder that does not
        // exist is not an error.
        std::filesystem::remove_all(carpeta(), ec);
        platform::DataFolder::set(carpeta());
        ArchivoDatos::olvidarCarpeta();
    }
    void TearDown() override { borrar_sensibilidad(); }
    static void borrar_sensibilidad() {
        std::error_code ec;
        std::filesystem::remove(ArchivoDatos::archivo("s"), ec);
    }
    static bool hay_sensibilidad() { return std::filesystem::exists(ArchivoDatos::archivo("s")); }

    // The look's own sensitivity in the scene is 1.5.
    void cargar(const std::string& mas = "", const std::string& controlador = "") {
        // The player's look component is written by the base scene, so its sensitivity is put in
        // by replacing text. The search must find exactly this spelling: if the base scene wrote
        // it differently, find would return npos and replace would throw.
        std::string s = escena(objetos(mas), canvas(), controlador, hijos());
        const std::string mirada = R"({"type": "FirstPersonLook"})";
        s.replace(s.find(mirada), mirada.size(), R"({"type": "FirstPersonLook", "sensitivity": 1.5})");
        loadScene(s);
    }

    // This and the helpers below dereference what they find, so call them after cargar() and with
    // names that the scene has.
    UI_Canvas& hud() { return *UI_Canvas::ui_canvas; }
    Cartera& cartera() { return *Cartera::cartera; }
    // Reads the object's own switch, not that of its parents. Compare imagen_activa(), which reads
    // whether the picture is enabled on an object that may stay active.
    bool mostrado(const std::string& nombre) { return find(nombre)->activeSelf(); }
    bool imagen_activa(const std::string& nombre) { return component<platform::ui::Image>(nombre)->enabled(); }
    std::string dibujo(const std::string& nombre) { return component<platform::ui::Image>(nombre)->picture.path; }
    platform::FirstPersonLook& mirada() { return *component<platform::FirstPersonLook>("Jugador"); }
    platform::ui::Slider& deslizador() { return *component<platform::ui::Slider>("Deslizador"); }
    // Advertisements the policy was asked for, shown or not.
    int anunciosPedidos() {
        return engine().subsystem<platform::PreferenceStore>()->getInt(encerrado::AdsManager::adAmountKey);
    }
    platform::AudioSource& fuente_camara() { return *component<platform::AudioSource>("Ojos"); }
};

using ArmaDePrueba = pruebas_jugador::ArmaDePrueba;

TEST_F(Hud, TheCanvasPublishesItsPanelsAndSwitchesOnlyTheMovementGroup) {
    cargar();
    step();
    ASSERT_TRUE(UI_Canvas::ui_canvas);
    for (const auto& [campo, objeto] : paneles) {
        const auto* clase = platform::ClassRegistry::global().find<UI_Canvas>();
        // Checks that the name is a registered field of the class; the two checks after the loop
        // compare what the fields hold with the objects of the scene.
        ASSERT_NE(clase->field(campo), nullptr) << campo;
    }
    EXPECT_EQ(hud().mano.get(), find("Mano"));
    EXPECT_EQ(hud().cartel_fin.get(), find("CartelFin"));

    const std::set<std::string> grupo = {"Joystick", "Agacharse", "Mano", "DejarCaer", "Configuracion"};
    auto estados = [&] {
        std::map<std::string, bool> r;
        for (const auto& [campo, objeto] : paneles) r[objeto] = mostrado(objeto);
        return r;
    };
    // Panels outside the group are compared with their own state before the switch, not with a
    // fixed value. "Cartel" has to stay hidden and "Punto" shown, both when the group goes off and
    // when it comes back.
    const auto antes = estados();
    hud().estado_ui_de_movimiento(false);
    for (const auto& [objeto, visible] : estados())
        EXPECT_EQ(visible, grupo.count(objeto) ? false : antes.at(objeto)) << objeto;
    hud().estado_ui_de_movimiento(true);
    for (const auto& [objeto, visible] : estados())
        EXPECT_EQ(visible, grupo.count(objeto) ? true : antes.at(objeto)) << objeto;
    // Scene data can switch it by name too (the eyelids' animation events).
    EXPECT_TRUE(platform::ClassRegistry::global().find<UI_Canvas>()->call(hud(), "estado_ui_de_movimiento",
                                                                        platform::Value(false)));
    // One member of the group is enough here, since the loops above have already covered the rest;
    // this only shows that the call by name arrived.
    EXPECT_FALSE(mostrado("Mano"));
}

TEST_F(Hud, WithTheMovementGroupHiddenTheKeysDoNothingAndTheIconStays) {
    cargar();
    step();
    ASSERT_TRUE(imagen_activa("Icono"));
    hud().estado_ui_de_movimiento(false);
    // Gives the icon a reason to change: the key's action is now to break, while the icon still
    // shows the picture for taking. If the icon were still updated, the check below would see the
    // other picture.
    component<encerrado::Elemento>("Llave")->asignar_accion(encerrado::Elemento::Accion::Romper, true);
    for (const char* tecla : {"e", "r", "c", "space"}) pressKey(tecla);
    // Likewise for the marker: something is put in the hand directly, so the marker would have
    // cause to show if it were still being updated.
    cartera().objeto_en_mano = component<encerrado::Objeto>("Escopeta");
    step();
    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_FALSE(component<platform::FirstPersonController>("Jugador")->crouching());
    EXPECT_EQ(dibujo("Icono"), "generated/pictures/accion_agarrar.png") << "the icon keeps its last state";
    EXPECT_FALSE(imagen_activa("Marca")) << "the carried-item marker too";

    hud().estado_ui_de_movimiento(true);
    // The hand is emptied again, so that the key press below can take the item in view.
    cartera().objeto_en_mano = nullptr;
    pressKey("e");
    step();
    EXPECT_THAT(journal(), ElementsAre("llave.tomar"));
    // The action assigned while the group was hidden shows only now.
    EXPECT_EQ(dibujo("Icono"), "generated/pictures/accion_romper.png");
    EXPECT_TRUE(imagen_activa("Marca"));
}

TEST_F(Hud, ThePostureIconShowsThePostureHoweverItChanged) {
    cargar();
    stepSeconds(0.2);
    const auto& fp = *component<platform::FirstPersonController>("Jugador");
    // The scene gives the button both pictures in this order, crouching first and standing second.
    const char* const agachado = "generated/pictures/agacharse_agachado.png";
    const char* const de_pie = "generated/pictures/agacharse_de_pie.png";
    presionar("Agacharse");
    EXPECT_TRUE(fp.crouching());
    EXPECT_EQ(dibujo("Postura"), agachado);
    presionar("Agacharse");
    EXPECT_FALSE(fp.crouching());
    // A second press goes back to standing, so the button toggles.
    EXPECT_EQ(dibujo("Postura"), de_pie);
    // The key, in the frame it is read.
    pressKey("c");
    step();
    EXPECT_TRUE(fp.crouching());
    EXPECT_EQ(dibujo("Postura"), agachado);
    pressKey("c");
    step();
    EXPECT_EQ(dibujo("Postura"), de_pie);
    // Standing up by code shows by the end of the frame.
    pressKey("c");
    step();
    // The posture is changed by code, with neither button nor key. The player is crouching at this
    // point, and with the argument true ends up standing, as the checks below show.
    encerrado::Controlador::controlador->agacharse(true);
    step();
    EXPECT_FALSE(fp.crouching());
    EXPECT_EQ(dibujo("Postura"), de_pie);
}

// The ceiling is a box 0.5 high centred at 1.55, so its underside is at 1.3 and leaves no room to
// stand. The player starts crouching through the extra controller field, and the press that would
// otherwise make him stand has to leave both posture and icon as they are.
TEST_F(Hud, UnderALowCeilingTheCrouchButtonKeepsThePlayerDown) {
    cargar(R"({"name": "Techo", "layer": "Estatico", "position": [0, 1.55, 0],
               "components": [{"type": "BoxCollider", "size": [4, 0.5, 4]}]})",
           R"(, "crouching": true)");
    stepSeconds(0.2);
    presionar("Agacharse");
    EXPECT_TRUE(component<platform::FirstPersonController>("Jugador")->crouching());
    EXPECT_EQ(dibujo("Postura"), "generated/pictures/agacharse_agachado.png");
}

TEST_F(Hud, TheShootControlShowsAndFiresOnlyWithALoadedWeaponHeld) {
    cargar();
    step();
    EXPECT_FALSE(imagen_activa("DisparoArma"));
    auto* escopeta = component<ArmaDePrueba>("Escopeta");
    // Taken by code, because the weapon is not in view. A held but unloaded weapon is the middle
    // case between empty hands and ready to fire.
    escopeta->tomar();
    step();
    EXPECT_FALSE(imagen_activa("DisparoArma")) << "not loaded";
    escopeta->cargada = true;
    // The control follows the weapon's state at the next frame, so each change of the flag needs a
    // step before the check.
    step();
    EXPECT_TRUE(imagen_activa("DisparoArma"));
    presionar("DisparoArma");
    EXPECT_THAT(journal(), ElementsAre("escopeta.disparar"));

    // The test weapon's flag is cleared by hand to stand for a spent shot.
    escopeta->cargada = false;
    step();
    EXPECT_FALSE(imagen_activa("DisparoArma")) << "hidden the first frame after it is spent";
    presionar("DisparoArma");
    // The one entry is the shot fired earlier; the press on the hidden control added nothing.
    EXPECT_EQ(journal().size(), 1u) << "a hidden control takes no press";
}

// The throw button, as the HUD has it: shown while a bone is dragged, and
// then it lets the bone go, with no push; hidden otherwise, so it neither
// throws a carried item nor takes the press.
TEST_F(Hud, TheThrowButtonShowsWhileABoneIsDraggedAndLetsItGo) {
    cargar();
    step();
    EXPECT_FALSE(imagen_activa("Arrojar"));
    presionar("Arrojar");
    EXPECT_THAT(journal(), IsEmpty()) << "empty hands";

    presionar("Mano");  // takes the key in view
    ASSERT_TRUE(cartera().contiene_objeto());
    EXPECT_FALSE(imagen_activa("Arrojar"));
    presionar("Arrojar");
    EXPECT_TRUE(cartera().contiene_objeto()) << "an item is not the throw button's";
    EXPECT_THAT(journal(), ElementsAre("llave.tomar"));
    // Empties the hands before the bone is taken. Dropping writes to the journal too, so it is
    // cleared to let the later check see only what the bone causes.
    presionar("DejarCaer");
    journal().clear();

    auto* brazo = component<encerrado::Hueso>("Brazo");
    brazo->agarrar_hueso();
    // The button looks at what is held once a frame, so it needs this step to appear, and another
    // one further down to disappear.
    step();
    EXPECT_TRUE(imagen_activa("Arrojar"));
    presionar("Arrojar");
    EXPECT_FALSE(cartera().contiene_algo()) << "let go";
    EXPECT_THAT(journal(), IsEmpty()) << "nothing thrown or pushed";
    step();
    EXPECT_FALSE(imagen_activa("Arrojar"));
}

TEST_F(Hud, DropAndThrowButtonsThrowWhatIsCarriedAndShootFiresLoadedOrNot) {
    cargar();
    step();
    // Nothing carried: nothing happens.
    for (const char* b : {"DejarCaer", "Soltar", "Disparo"}) presionar(b);
    EXPECT_THAT(journal(), IsEmpty());

    for (const char* b : {"DejarCaer", "Soltar"}) {
        // Each button is tried from the same start: an empty journal and empty hands. The second
        // pass takes the same key again after the first has thrown it.
        journal().clear();
        presionar("Mano");  // takes the key in view
        ASSERT_TRUE(cartera().contiene_objeto());
        presionar(b);
        EXPECT_THAT(journal(), ElementsAre("llave.tomar", "llave.lanzar")) << b;
        EXPECT_FALSE(cartera().contiene_algo()) << b;
    }
    journal().clear();
    // The weapon was never loaded in this test. The "Disparo" button still passes the shot on,
    // unlike "DisparoArma", which hides itself in that case.
    component<ArmaDePrueba>("Escopeta")->tomar();
    presionar("Disparo");
    EXPECT_THAT(journal(), ElementsAre("escopeta.disparar")) << "unloaded, the weapon decides";
}

TEST_F(Hud, SettingsOpenWithAClickAndResumeAsksForAnAdvertisementEachTime) {
    cargar();
    step();
    EXPECT_FALSE(mostrado("Cartel"));
    presionar("Configuracion");
    EXPECT_TRUE(mostrado("Cartel"));
    // The interface sounds play through the camera's audio source, so its clip tells which button
    // was heard last.
    EXPECT_EQ(fuente_camara().clip().path, "generated/sounds/seleccionar.wav");
    EXPECT_FLOAT_EQ(fuente_camara().volume(), 0.5f);
    EXPECT_FALSE(fuente_camara().loop());
    EXPECT_TRUE(fuente_camara().isPlaying());

    presionar("Resumir");
    EXPECT_FALSE(mostrado("Cartel"));
    EXPECT_EQ(anunciosPedidos(), 1);
    EXPECT_EQ(fuente_camara().clip().path, "generated/sounds/seleccionar_2.wav");
    EXPECT_FLOAT_EQ(fuente_camara().volume(), 0.5f);
    // A second round shows that the request is made on each resume and not just the first time:
    // the count goes from 1 to 2.
    presionar("Configuracion");
    presionar("Resumir");
    EXPECT_EQ(anunciosPedidos(), 2);
}

TEST_F(Hud, BackToTheMenuTellsTheAdvertisingPolicyAndLeavesTheScene) {
    cargar();
    step();
    // A build whose menu scene is a file of this test.
    struct Carpeta {
        std::filesystem::path ruta =
            std::filesystem::temp_directory_path() / ("encerrado-test-hud-escenas-" + std::to_string(::getpid()));
        // The destructor removes the folder however the test ends, including when a failed ASSERT
        // returns early.
        ~Carpeta() {
            std::error_code ec;
            std::filesystem::remove_all(ruta, ec);
        }
    } temporal;
    const std::filesystem::path& carpeta = temporal.ruta;
    std::filesystem::create_directories(carpeta / "scenes");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the scene is asked for.
    std::ofstream(carpeta / "scenes" / "EscenaMenu.json") << R"({"objects": [{"name": "Menu"}]})";
    // Scenes are looked up under the assets root, so from here on the game finds the menu in the
    // temporary folder.
    engine().assets().setRoot(carpeta);
    platform::Project proyecto = engine().project();
    // The project is copied and given a scene list that contains the menu, so that the button has
    // a scene of that name to go to.
    proyecto.setScenes({"Prueba", "EscenaMenu"});
    engine().setProject(proyecto);

    presionar("Configuracion");
    presionar("Menu");
    EXPECT_EQ(engine().activeScene().name(), "EscenaMenu");
    EXPECT_NE(find("Menu"), nullptr);
    // The old scene's objects are gone, which shows that the menu replaced the scene and was not
    // added to it.
    EXPECT_EQ(find("Mano"), nullptr);
    ASSERT_TRUE(encerrado::AdsManager::instance) << "the policy outlives the scene";
    EXPECT_EQ(anunciosPedidos(), 1);
}

TEST_F(Hud, TheClockShowsTheHourAndWarnsOfTheLastOneInTheLanguageInForce) {
    cargar(R"({"name": "Idioma", "components": [{"type": "ManagerIdioma"}]})");
    step();
    auto& estado = *encerrado::EstadoEscena::estadoEscena;
    auto& texto = *component<platform::ui::Text>("Hora");
    struct Caso {
        int idioma;
        int hora;
        const char* esperado;
    };
    // Language 1 is Spanish and 0 English. Only hour 5 gets the extra words: {1, 5} gives "05:00
    // (ultima hora)" and {0, 5} gives "05:00 (last hour)", while hours before and after it are
    // plain in both.
    const Caso casos[] = {{1, 1, "01:00"}, {1, 5, "05:00 (ultima hora)"}, {1, 6, "06:00"},
                          {0, 1, "01:00"}, {0, 3, "03:00"},
                          {0, 5, "05:00 (last hour)"}, {0, 6, "06:00"}};
    for (const Caso& c : casos) {
        encerrado::ManagerIdioma::managerIdioma->EstablecerIdioma(c.idioma);
        estado.hora_actual = c.hora;
        // A faint red is set by hand, so the white checked below can only come from the clock
        // being shown.
        texto.setColor({1, 0, 0, 0.2f});
        // No frame runs between showing the clock and reading it: the text must be right as soon
        // as the object becomes active.
        UI_Canvas::mostrar(hud().hora, true);
        EXPECT_EQ(texto.text, c.esperado);
        EXPECT_EQ(texto.color, (platform::Color{1, 1, 1, 1}));
        // Hidden again, so that the next case starts with a real change from hidden to shown.
        UI_Canvas::mostrar(hud().hora, false);
    }
    // Without the scene's state the clock keeps its text.
    engine().destroy(estado.object());
    // The frame lets the destruction finish. The reference to the state must not be used after
    // this.
    step();
    UI_Canvas::mostrar(hud().hora, true);
    // This is the text left by the last case of the table, hour 6 in English.
    EXPECT_EQ(texto.text, "06:00");
}

TEST_F(Hud, TheSensitivityIsSavedFromTheSliderAndRestoredWhenTheSceneStarts) {
    cargar();
    step();
    // The scene's own value, since SetUp() emptied the folder and there is nothing to restore.
    EXPECT_FLOAT_EQ(mirada().sensitivity, 1.5f);
    EXPECT_FALSE(hay_sensibilidad()) << "nothing saved before the panel opens";

    // Nothing saved: the view's own sensitivity goes to the slider and is saved.
    presionar("Configuracion");
    EXPECT_FLOAT_EQ(deslizador().value(), 1.5f);
    EXPECT_FLOAT_EQ(ArchivoDatos::CargarFloat("s"), 1.5f);

    // A press in the middle of the slider: 2 of 0 to 4.
    presionar("Deslizador");
    EXPECT_FLOAT_EQ(deslizador().value(), 2.0f);
    // The slider's change event carries the value on to the view and to the file, so the three are
    // checked together.
    EXPECT_FLOAT_EQ(mirada().sensitivity, 2.0f);
    EXPECT_FLOAT_EQ(ArchivoDatos::CargarFloat("s"), 2.0f);

    // The next game scene: the saved value reaches the view without opening the panel.
    cargar();
    step();
    EXPECT_FALSE(mostrado("Cartel"));
    // The reloaded scene text says 1.5 again, so 2 can only have come from the file.
    EXPECT_FLOAT_EQ(mirada().sensitivity, 2.0f);
    presionar("Configuracion");
    EXPECT_FLOAT_EQ(deslizador().value(), 2.0f);
    EXPECT_FLOAT_EQ(mirada().sensitivity, 2.0f);
}

TEST_F(Hud, ASavedZeroOrADamagedFileCountsAsNothingSaved) {
    struct Caso {
        const char* que;
        std::function<void()> preparar;
    };
    // Three ways in which the key exists without giving a usable number. In each of them the view
    // must keep its 1.5 on starting, and opening the panel must then save that value over what was
    // there.
    const Caso casos[] = {
        {"a saved zero", [] { ArchivoDatos::GuardarFloat("s", 0); }},
        {"a damaged file", [] { std::ofstream(ArchivoDatos::archivo("s"), std::ios::binary) << "not a record"; }},
        {"a text under the key", [] { ArchivoDatos::GuardarString("s", "3"); }},
    };
    for (const Caso& c : casos) {
        // The case before ends with 1.5 saved, so the file is removed to let the new case start
        // from its own preparation alone.
        borrar_sensibilidad();
        c.preparar();
        // The scene is loaded after the preparation, because the saved value is read when it
        // starts.
        cargar();
        step();
        EXPECT_FLOAT_EQ(mirada().sensitivity, 1.5f) << c.que;
        presionar("Configuracion");
        EXPECT_FLOAT_EQ(deslizador().value(), 1.5f) << c.que;
        EXPECT_FLOAT_EQ(ArchivoDatos::CargarFloat("s"), 1.5f) << c.que << ": the view's own value is saved";
    }
    // Moving the slider to exactly 0 saves 0, which the next opening reads as nothing saved.
    deslizador().setValue(0);
    EXPECT_FLOAT_EQ(ArchivoDatos::CargarFloat("s"), 0);
    EXPECT_FLOAT_EQ(mirada().sensitivity, 0);
    // A value found nowhere else in the test, so its arrival in the slider shows that it was taken
    // from the view and not from the file or the scene.
    mirada().sensitivity = 1.25f;
    // The panel is still open from the last case. It has to be hidden first, because the value is
    // read when the panel goes from hidden to shown.
    UI_Canvas::mostrar(hud().cartel_configuracion, false);
    UI_Canvas::mostrar(hud().cartel_configuracion, true);
    EXPECT_FLOAT_EQ(deslizador().value(), 1.25f);
    EXPECT_FLOAT_EQ(ArchivoDatos::CargarFloat("s"), 1.25f);
}

}  // namespace
}  // namespace pruebas_hud
