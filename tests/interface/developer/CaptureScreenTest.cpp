// The developer screenshot: its file name from the prefix and the local date
// and time, and the file it asks the renderer for.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <locale>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "interface/developer/CaptureScreen.h"
#include "platform/app/CommandLine.h"
#include "tests/support/EngineFixture.h"

using encerrado::CaptureScreen;

namespace pruebas_captura {
namespace {

// Sets an environment variable for one test and gives back what was there.
class Variable {
public:
    // The old value is copied into a std::string before setenv runs, since setenv may invalidate
    // the pointer that getenv returned.
    Variable(const char* nombre, const std::string& valor) : nombre_(nombre) {
        if (const char* antes = std::getenv(nombre)) antes_ = antes;
        ::setenv(nombre, valor.c_str(), 1);
    }
    // The optional tells a variable that was unset from one that was set to an empty string: the
    // first is removed again, the second is put back as empty.
    ~Variable() {
        if (antes_) ::setenv(nombre_, antes_->c_str(), 1);
        else ::unsetenv(nombre_);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a string literal does.
    const char* nombre_;
    std::optional<std::string> antes_;
};

TEST(NombreDeCaptura, SlashesSpacesAndColonsOfTheDateBecomeSafe) {
    struct Caso {
        const char* prefijo;
        const char* fecha;
        const char* archivo;
    };
    // Slashes and colons turn into hyphens and spaces into underscores, while dots and hyphens
    // stay. The underscore after the prefix is written even when the prefix is empty.
    const Caso casos[] = {
        {"menu", "3/4/2021 9:05:07 AM", "menu_3-4-2021_9-05-07_AM.png"},
        {"", "31/12/2021 23:59:59", "_31-12-2021_23-59-59.png"},
        {"casa", "2021-12-31 23.59.59", "casa_2021-12-31_23.59.59.png"},
    };
    for (const Caso& c : casos) EXPECT_EQ(CaptureScreen::nombre_de_archivo(c.prefijo, c.fecha), c.archivo) << c.fecha;
}

TEST(NombreDeCaptura, TheDateIsTheShortDateASpaceAndTheLongTimeOfTheLocale) {
    // The expected text is in UTC, and tzset makes the C library read the new TZ before the time
    // is converted.
    Variable zona("TZ", "UTC");
    ::tzset();
    // 4 March 2021, 09:05:07 UTC, as the classic locale writes it.
    EXPECT_EQ(CaptureScreen::texto_de_fecha(1614848707, std::locale::classic()), "03/04/21 09:05:07");
    ::unsetenv("TZ");
    ::tzset();
}

class Captura : public testing_support::EngineFixture {
protected:
    // carpeta_ is declared last in the class but is initialized before this body runs, so the
    // folder can be created here.
    Captura() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        std::filesystem::create_directories(carpeta_);
        loadScene(R"({"objects": [{"name": "C", "components": [{"type": "Camera"},
            {"type": "CaptureScreen", "preString": "casa"}]}]})");
        step();
    }
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    ~Captura() override {
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    CaptureScreen& captura() { return *component<CaptureScreen>("C"); }
    int archivos() {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(carpeta_)) {
            const std::string nombre = e.path().filename().string();
            EXPECT_EQ(nombre.rfind("casa_", 0), 0u) << nombre;
            EXPECT_EQ(e.path().extension(), ".png") << nombre;
            ++n;
        }
        return n;
    }

    // The process id keeps parallel runs apart. Tests within one process share the path, so each
    // has to remove the folder for the next to start counting at 0.
    std::filesystem::path carpeta_ =
        std::filesystem::temp_directory_path() / ("encerrado-test-capturas-" + std::to_string(::getpid()));
};

TEST_F(Captura, WritesAPictureIntoTheCaptureFolderAtTheEndOfTheFrame) {
    Variable carpeta(CaptureScreen::variable_carpeta, carpeta_.string());
    captura().Capture();
    // Nothing is written during the call itself; the file appears once the frame has run.
    EXPECT_EQ(archivos(), 0);
    step();
    EXPECT_EQ(archivos(), 1);
}

TEST_F(Captura, CapturesWithinOneSecondKeepEveryPicture) {
    Variable carpeta(CaptureScreen::variable_carpeta, carpeta_.string());
    // Two in one frame, then one more in the next: all within the same second.
    captura().Capture();
    // The date text stops at whole seconds, so names built from it alone would collide and leave
    // fewer than three files.
    captura().Capture();
    step();
    captura().Capture();
    step();
    EXPECT_EQ(archivos(), 3);
}

TEST_F(Captura, AFolderThatDoesNotExistMeansNoFileAndTheGameGoesOn) {
    Variable carpeta(CaptureScreen::variable_carpeta, (carpeta_ / "no-existe").string());
    captura().Capture();
    step(2);
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "no-existe"));
    // Nothing may land in the existing parent folder either.
    EXPECT_EQ(archivos(), 0);
}

}  // namespace
}  // namespace pruebas_captura
