// The photo camera: taken like any item, with no model in the hands; its
// control shows only while it is carried and saves a picture of the screen,
// with the HUD switched off for that frame, as "shared img.png" in the data
// folder, written through a temporary file so that a failed write keeps the
// picture saved before.
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "interface/ui/UI_Fotografia.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/CamaraFotografica.h"
#include "world/items/LlaveAzul.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"

using encerrado::Cartera;
using encerrado::CamaraFotografica;
using encerrado::ObjetosEnMano;

namespace {

namespace fs = std::filesystem;

// Notes, after the other components' frame work and before the frame is
// drawn, whether the HUD canvas was on and the picture already there.
class TestigoDeCaptura : public platform::Component {
public:
    struct Nota {
        bool lienzo;
        bool archivo;
    };
    std::vector<Nota> notas;
    // Hidden in the frame the HUD is off, cutting the capture short there.
    platform::Ref<platform::SceneObject> ocultar;

protected:
    void onLateFrame() override {
        const auto* lienzo = engine().findObjectOfType<platform::ui::Canvas>();
        std::error_code ec;
        notas.push_back({lienzo && lienzo->enabled(), fs::exists(CamaraFotografica::ruta_foto(), ec)});
        if (ocultar && !notas.back().lienzo) ocultar->setActive(false);
    }
};

std::string leer(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Fotografias : public world_tests::MundoDePrueba {
protected:
    Fotografias() {
        platform::ClassRegistry::global().add<TestigoDeCaptura>("TestigoDeCaptura");
        fs::create_directories(platform::DataFolder::path());
        limpiar();
    }
    ~Fotografias() override { limpiar(); }
    static void limpiar() {
        std::error_code ec;
        fs::remove_all(foto(), ec);
        for (const auto& e : fs::directory_iterator(platform::DataFolder::path(), ec))
            if (e.path().filename().string().rfind(CamaraFotografica::nombre_archivo, 0) == 0)
                fs::remove_all(e.path(), ec);
    }
    static fs::path foto() { return CamaraFotografica::ruta_foto(); }

    // The camera with the hands, the inventory, the HUD canvas with the
    // photo control, a floor, a blue key and the house's photo camera.
    void cargar() {
        loadScene(R"({"objects": [)" + banco() + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Camara", "position": [0, 1.6, 0], "components": [{"type": "Camara"}],
           "children": [{"template": "templates/jugador/manos.json"}]},
          {"name": "HUD", "components": [{"type": "Canvas"}, {"type": "TestigoDeCaptura"}],
           "children": [{"name": "Fotografia", "components": [{"type": "UiRect", "size": [100, 100]},
             {"type": "Image"}, {"type": "UI_Fotografia"}]}]},
          {"name": "Piso", "tag": "Piso", "layer": "Estatico", "position": [0, -0.1, 0],
           "components": [{"type": "BoxCollider", "size": [40, 0.2, 40]}]},
          {"template": "templates/objetos/llave_azul.json", "name": "Llave", "position": [1, 0.05, 1]},
          {"template": "templates/objetos/camara_fotografica.json", "name": "Fotos", "position": [0, 0.05, 1]}
        ]})");
        step();
    }
    CamaraFotografica& camara() { return *component<CamaraFotografica>("Fotos"); }
    encerrado::UI_Fotografia& control() { return *component<encerrado::UI_Fotografia>("Fotografia"); }
    bool control_visible() { return component<platform::ui::Image>("Fotografia")->enabled(); }
    void pulsar() { control().onPointerDown(platform::PointerEvent{}); }
    std::vector<TestigoDeCaptura::Nota>& notas() { return component<TestigoDeCaptura>("HUD")->notas; }
    void llevar() {
        camara().accion_general();
        step();
    }
};

TEST_F(Fotografias, TakingItPutsTheKeyDownShowsNoModelAndShowsTheControl) {
    cargar();
    EXPECT_FALSE(control_visible()) << "hidden while the camera is not carried";
    component<encerrado::LlaveAzul>("Llave")->accion_general();
    step();
    EXPECT_FALSE(control_visible());
    llevar();
    EXPECT_EQ(Cartera::cartera->objeto_en_mano.get(), &camara());
    EXPECT_TRUE(find("Llave")->activeSelf()) << "the key was put down";
    EXPECT_FALSE(find("Fotos")->activeSelf());
    for (auto* modelo : ObjetosEnMano::modelos()) {
        ASSERT_TRUE(*modelo);
        EXPECT_FALSE((*modelo)->activeSelf()) << (*modelo)->name();
    }
    EXPECT_TRUE(control_visible());
    // Thrown, it is an item like any other, and the control goes.
    camara().accion_secundaria(true);
    step();
    EXPECT_TRUE(find("Fotos")->activeSelf());
    EXPECT_EQ(Cartera::cartera->objeto_en_mano.get(), nullptr);
    EXPECT_FALSE(control_visible());
    pulsar();
    EXPECT_FALSE(camara().capturando) << "the control does nothing without the camera";
}

// The HUD is off in the frame whose end writes the picture, and on again
// right after; the picture is the screen, 24-bit RGB.
TEST_F(Fotografias, ThePictureIsWrittenAtTheEndOfAFrameWithoutTheHud) {
    cargar();
    llevar();
    notas().clear();
    pulsar();
    EXPECT_TRUE(camara().capturando);
    step();
    ASSERT_EQ(notas().size(), 1u);
    EXPECT_FALSE(notas()[0].lienzo) << "the HUD is off while the frame is drawn";
    EXPECT_FALSE(notas()[0].archivo) << "the picture is read once the frame is drawn";
    EXPECT_TRUE(component<platform::ui::Canvas>("HUD")->enabled()) << "and the HUD is back at once";
    EXPECT_FALSE(camara().capturando);
    std::string error;
    auto imagen = platform::Image::load(foto(), error);
    ASSERT_TRUE(imagen) << error;
    EXPECT_GT(imagen->width(), 0);
    // The file itself is 24-bit RGB: PNG colour type 2, 8 bits a channel.
    const std::string png = leer(foto());
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
    step();
    EXPECT_TRUE(notas().back().lienzo);
    EXPECT_TRUE(log().count("was not saved") == 0);
    // Nothing is left beside it.
    int archivos = 0;
    for (const auto& e : fs::directory_iterator(platform::DataFolder::path()))
        archivos += e.path().filename().string().rfind(CamaraFotografica::nombre_archivo, 0) == 0 ? 1 : 0;
    EXPECT_EQ(archivos, 1);
}

// A capture cut short, its routine ended with the object it ran on, still
// gives the HUD back and frees the camera for the next one.
TEST_F(Fotografias, ACaptureCutShortGivesTheHudBack) {
    cargar();
    llevar();
    auto& testigo = *component<TestigoDeCaptura>("HUD");
    testigo.ocultar = find("Camara");
    pulsar();
    step();
    ASSERT_FALSE(find("Camara")->activeSelf()) << "the capture was under way";
    EXPECT_TRUE(component<platform::ui::Canvas>("HUD")->enabled());
    EXPECT_FALSE(camara().capturando);
    EXPECT_FALSE(fs::exists(foto()));
    testigo.ocultar = nullptr;
    find("Camara")->setActive(true);
    pulsar();
    step(2);
    EXPECT_TRUE(fs::exists(foto()));
}

// A failure to write, at the temporary file or at the final rename, keeps
// the picture saved before, says so once, and leaves the camera and the HUD
// ready; a second press in the same frame starts no second capture.
TEST_F(Fotografias, AFailedWriteKeepsTheOldPictureAndTheHud) {
    struct Caso {
        const char* que;
        bool bloquear_temporal;
    };
    const Caso casos[] = {{"the temporary file cannot be made", true}, {"the rename fails", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        limpiar();
        cargar();
        llevar();
        const fs::path bloqueo = c.bloquear_temporal
                                     ? fs::path(foto().string() + ".tmp." + std::to_string(::getpid()))
                                     : foto();
        const std::string antes = "the picture saved before";
        if (c.bloquear_temporal) {
            std::ofstream(foto(), std::ios::binary) << antes;
            fs::create_directories(bloqueo / "lleno");
        } else {
            // A folder in the picture's place: no file can be renamed over it.
            fs::create_directories(bloqueo / "lleno");
        }
        const int avisos = log().count("was not saved");
        pulsar();
        pulsar();
        step(2);
        EXPECT_EQ(log().count("was not saved"), avisos + 1) << "one capture, one line";
        EXPECT_FALSE(camara().capturando);
        EXPECT_TRUE(component<platform::ui::Canvas>("HUD")->enabled());
        if (c.bloquear_temporal) EXPECT_EQ(leer(foto()), antes);
        else EXPECT_TRUE(fs::is_directory(foto() / "lleno"));
        // Once the way is clear the next press writes the picture.
        limpiar();
        if (c.bloquear_temporal) std::ofstream(foto(), std::ios::binary) << antes;
        pulsar();
        step(2);
        std::string error;
        EXPECT_TRUE(platform::Image::load(foto(), error)) << error;
    }
}

}  // namespace
