#pragma once

#include <ctime>
#include <filesystem>
#include <locale>
#include <set>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// A developer tool: `Capture`, bound to an on-screen control, writes a
// screenshot of the game view named by `preString` and the local date and
// time into the capture folder.
class CaptureScreen : public platform::Component {
public:
    static void declare(platform::ClassBuilder<CaptureScreen>& c);

    // The capture folder: this variable of the environment, or else the
    // persistent data folder.
    static constexpr const char* variable_carpeta = "ENCERRADO_CAPTURE_DIR";

    std::string preString;

    void Capture();

    // The date and time as the locale writes them: short date, a space, long time.
    static std::string texto_de_fecha(std::time_t momento, const std::locale& cultura);
    // preString, "_", the date text with "/" then " " then ":" replaced, ".png".
    static std::string nombre_de_archivo(const std::string& prefijo, std::string fecha);
    static std::filesystem::path carpeta_de_capturas();

private:
    // Names change once a second: a name already written or asked for gets
    // a counter, so a second capture in the same second keeps the first.
    std::filesystem::path ruta_libre(const std::filesystem::path& carpeta, const std::string& nombre);

    std::set<std::filesystem::path> pedidas_;
};

}  // namespace encerrado
