/*
 * Builds a file name from a prefix and the local time, finds a free path in the capture folder and
 * asks the renderer for a screenshot there. Paths already requested are remembered for the life of
 * the component, so the choice does not depend on the files having been written yet.
 */
#include "interface/developer/CaptureScreen.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace encerrado {

namespace {

void reemplazar(std::string& texto, char de, char por) { std::replace(texto.begin(), texto.end(), de, por); }

// The locale the device is set to, or the classic one where it names none we have.
std::locale cultura_del_dispositivo() {
    // An empty name selects the environment's locale, and the constructor throws if the system
    // does not have it.
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

constexpr int maximo_de_copias = 10000;

}  // namespace

void CaptureScreen::declare(platform::ClassBuilder<CaptureScreen>& c) {
    c.field("preString", &CaptureScreen::preString).method("Capture", &CaptureScreen::Capture);
}

std::string CaptureScreen::texto_de_fecha(std::time_t momento, const std::locale& cultura) {
    std::tm local{};
    localtime_r(&momento, &local);
    std::ostringstream out;
    // The locale must be set before the date is written, because %x and %X take their format from
    // it.
    out.imbue(cultura);
    out << std::put_time(&local, "%x %X");
    return out.str();
}

std::string CaptureScreen::nombre_de_archivo(const std::string& prefijo, std::string fecha) {
    // A slash would split the name into folders. With prefix "cap", "03/09/24 14:05:07" becomes
    // "cap_03-09-24_14-05-07.png".
    reemplazar(fecha, '/', '-');
    reemplazar(fecha, ' ', '_');
    reemplazar(fecha, ':', '-');
    return prefijo + "_" + fecha + ".png";
}

std::filesystem::path CaptureScreen::carpeta_de_capturas() {
    // A variable that is set but empty counts as not set.
    if (const char* carpeta = std::getenv(variable_carpeta); carpeta && *carpeta) return carpeta;
    return platform::DataFolder::path();
}

std::filesystem::path CaptureScreen::ruta_libre(const std::filesystem::path& carpeta, const std::string& nombre) {
    const std::filesystem::path primera = carpeta / nombre;
    auto ocupada = [&](const std::filesystem::path& p) {
        std::error_code ec;
        // With an error code, exists reports a failed check as false instead of throwing.
        return pedidas_.count(p) > 0 || std::filesystem::exists(p, ec);
    };
    if (!ocupada(primera)) return primera;
    // Drops only the final ".png", so dots inside the date survive. The first repeat ends in
    // "_2.png".
    const std::string raiz = primera.stem().string();
    for (int n = 2; n < maximo_de_copias; ++n) {
        std::filesystem::path otra = carpeta / (raiz + "_" + std::to_string(n) + ".png");
        if (!ocupada(otra)) return otra;
    }
    return primera;
}

void CaptureScreen::Capture() {
    const std::filesystem::path carpeta = carpeta_de_capturas();
    if (carpeta.empty()) return;  // no folder: no file
    const std::string nombre = nombre_de_archivo(preString, texto_de_fecha(std::time(nullptr), cultura_del_dispositivo()));
    const std::filesystem::path ruta = ruta_libre(carpeta, nombre);
    pedidas_.insert(ruta);
    if (platform::Renderer* renderer = engine().subsystem<platform::Renderer>()) renderer->requestScreenshot(ruta, true);
}

}  // namespace encerrado
