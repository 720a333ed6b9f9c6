/*
 * Saves and loads typed values, one file per key, through a process-wide set of slots. A public
 * save puts its value in a slot, and Guardar copies that slot into a fresh record, has
 * EscritorDatos turn it into bytes and hands them to escribirArchivo. A load runs the other way:
 * leerArchivo fetches the bytes, LectorDatos parses them and Cargar fills the slot that the caller
 * then returns. Failures are logged rather than returned, so a caller of a save can't tell from
 * the call whether the file changed.
 */
#include "flow/ArchivoDatos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "flow/EscritorDatos.h"
#include "flow/FormatoNrbf.h"
#include "flow/LectorDatos.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace encerrado {

// Before the first operation the text slot is none, while a load that finds no file leaves it as
// "".
struct ArchivoDatos::Ranuras {
    std::int32_t valorInt = 0;
    float valorFloat = 0.0f;
    std::optional<std::string> valorString;
    std::optional<std::vector<std::int32_t>> valorArrayInt;
    std::optional<Texturas2D> valorTexture2D;
};

// Built on the first call and kept for the rest of the process, so values outlive the operation
// that set them.
ArchivoDatos::Ranuras& ArchivoDatos::ranuras() {
    static Ranuras r;
    return r;
}

// The optional tells "not resolved yet" from a resolved but empty path, so an empty result is kept
// as well and is not looked up again.
std::optional<std::filesystem::path>& ArchivoDatos::carpetaResuelta() {
    static std::optional<std::filesystem::path> carpeta;
    return carpeta;
}

// Resolved on the first operation and kept: a folder set later in the run
// does not move the saves.
const std::filesystem::path& ArchivoDatos::rutaDatos() {
    std::optional<std::filesystem::path>& carpeta = carpetaResuelta();
    if (!carpeta) carpeta = platform::DataFolder::path();
    return *carpeta;
}

// Drops just the folder; the slots keep their values.
void ArchivoDatos::olvidarCarpeta() { carpetaResuelta().reset(); }

void ArchivoDatos::GuardarInt(std::string_view clave, std::int32_t valor) {
    // The slot must be filled first, because Guardar receives no value and reads it from there. It
    // keeps the new value even when nothing reaches the disk. The other saves follow the same
    // order.
    ranuras().valorInt = valor;
    Guardar("Int", clave);
}

std::int32_t ArchivoDatos::CargarInt(std::string_view clave) {
    // Cargar reports through the slot alone, so it has to run before the slot is read. A failed
    // load gives 0 here, the same as a stored 0.
    Cargar("Int", clave);
    return ranuras().valorInt;
}

void ArchivoDatos::GuardarFloat(std::string_view clave, float valor) {
    ranuras().valorFloat = valor;
    Guardar("Float", clave);
}

float ArchivoDatos::CargarFloat(std::string_view clave) {
    Cargar("Float", clave);
    return ranuras().valorFloat;
}

void ArchivoDatos::GuardarString(std::string_view clave, std::string valor) {
    ranuras().valorString = std::move(valor);
    Guardar("String", clave);
}

std::optional<std::string> ArchivoDatos::CargarString(std::string_view clave) {
    Cargar("String", clave);
    // Returns a copy; the slot keeps the text until a later save or load replaces it.
    return ranuras().valorString;
}

void ArchivoDatos::GuardarArrayInt(std::string_view clave, std::optional<std::vector<std::int32_t>> valor) {
    ranuras().valorArrayInt = std::move(valor);
    Guardar("ArrayInt", clave);
}

std::optional<std::vector<std::int32_t>> ArchivoDatos::CargarArrayInt(std::string_view clave) {
    Cargar("ArrayInt", clave);
    return ranuras().valorArrayInt;
}

void ArchivoDatos::GuardarTexture2D(std::string_view clave, std::optional<Texturas2D> valor) {
    ranuras().valorTexture2D = std::move(valor);
    Guardar("Texture2D", clave);
}

std::optional<ArchivoDatos::Texturas2D> ArchivoDatos::CargarTexture2D(std::string_view clave) {
    Cargar("Texture2D", clave);
    return ranuras().valorTexture2D;
}

std::int32_t ArchivoDatos::valorInt() { return ranuras().valorInt; }
float ArchivoDatos::valorFloat() { return ranuras().valorFloat; }
// These references point into the live slot, so a later operation changes what a holder sees.
const std::optional<std::string>& ArchivoDatos::valorString() { return ranuras().valorString; }
const std::optional<std::vector<std::int32_t>>& ArchivoDatos::valorArrayInt() { return ranuras().valorArrayInt; }
const std::optional<ArchivoDatos::Texturas2D>& ArchivoDatos::valorTexture2D() { return ranuras().valorTexture2D; }

// Keys become file names, so only plain names are allowed.
bool ArchivoDatos::claveValida(std::string_view clave) {
    // The characters are checked as well as the length: "nivel-1" passes, while "a/b" and "a.b"
    // fail, so a key can't name another folder or bring its own extension.
    if (clave.empty() || clave.size() > 64) return false;
    for (char c : clave) {
        // Explicit ASCII ranges keep the answer independent of the locale.
        const bool valido = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                            c == '-';
        if (!valido) return false;
    }
    return true;
}

std::filesystem::path ArchivoDatos::archivo(std::string_view clave) {
    // An empty path stands for both a bad key and a lack of folder; Guardar and Cargar call
    // claveValida again to tell them apart for the log.
    if (!claveValida(clave) || rutaDatos().empty()) return {};
    return rutaDatos() / (std::string(clave) + ".dat");
}

void ArchivoDatos::Guardar(std::string_view tipo, std::string_view clave) {
    const std::filesystem::path ruta = archivo(clave);
    if (ruta.empty()) {
        platform::Log::info(claveValida(clave) ? "save store: no data folder; nothing saved"
                                               : "save store: a key outside [A-Za-z0-9_-]{1,64}; nothing saved");
        return;
    }
    const Ranuras& r = ranuras();
    // Starts from empty fields and copies one slot, so values left in the other slots by earlier
    // operations don't get into this file.
    Datos datos;
    if (tipo == "Int") {
        datos.datosInt = r.valorInt;
    } else if (tipo == "Float") {
        datos.datosFloat = r.valorFloat;
    } else if (tipo == "String") {
        datos.datosString = r.valorString;
    } else if (tipo == "ArrayInt") {
        datos.datosArrayInt = r.valorArrayInt;
    } else if (tipo == "Texture2D") {
        datos.datosTexture2D = r.valorTexture2D;
    }
    // The whole stream is built in memory before the disk is touched, so a refused value leaves
    // the key's existing file as it was.
    const std::optional<std::vector<std::uint8_t>> bytes = EscritorDatos::escribir(datos);
    if (!bytes) {
        platform::Log::info("save store: the value of '" + std::string(clave) +
                            "' has no stored form (a texture, or too large); nothing saved");
        return;
    }
    if (!escribirArchivo(ruta, *bytes)) {
        platform::Log::info("save store: could not write '" + ruta.string() + "'; the old file is kept");
    }
}

void ArchivoDatos::Cargar(std::string_view tipo, std::string_view clave) {
    std::optional<Datos> datos;
    const std::filesystem::path ruta = archivo(clave);
    if (!ruta.empty()) {
        bool existe = false;
        const std::optional<std::vector<std::uint8_t>> bytes = leerArchivo(ruta, existe);
        if (bytes) datos = LectorDatos::leer(*bytes);
        // A file that doesn't exist is normal for a key never saved and passes silently; one that
        // exists but can't be read or parsed is logged.
        if (existe && !datos) {
            platform::Log::info("save store: '" + ruta.string() + "' is not a readable save file; read as missing");
        }
    } else if (!claveValida(clave)) {
        platform::Log::info("save store: a key outside [A-Za-z0-9_-]{1,64}; read as missing");
    }
    if (!datos) {
        // Clears all the slots, not just the requested one, whereas a successful load below
        // changes only the slot of its own type.
        vaciarRanuras();
        return;
    }
    Ranuras& r = ranuras();
    if (tipo == "Int") {
        r.valorInt = datos->datosInt;
    } else if (tipo == "Float") {
        r.valorFloat = datos->datosFloat;
    } else if (tipo == "String") {
        // The requested type picks the field, whatever type was saved: after GuardarInt a load of
        // the same key as text gives none, not "".
        r.valorString = std::move(datos->datosString);
    } else if (tipo == "ArrayInt") {
        r.valorArrayInt = std::move(datos->datosArrayInt);
    } else if (tipo == "Texture2D") {
        r.valorTexture2D = std::move(datos->datosTexture2D);
    }
}

// A missing file: every slot empty, the text as "" rather than none.
void ArchivoDatos::vaciarRanuras() {
    Ranuras& r = ranuras();
    r.valorInt = 0;
    r.valorFloat = 0.0f;
    r.valorString = std::string();
    r.valorArrayInt.reset();
    r.valorTexture2D.reset();
}

std::optional<std::vector<std::uint8_t>> ArchivoDatos::leerArchivo(const std::filesystem::path& ruta, bool& existe) {
    // No link is followed and no device or pipe is waited on.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    // Any failure other than ENOENT counts as existing, so a link refused by O_NOFOLLOW is logged
    // by Cargar instead of passing for a key never saved.
    existe = fd >= 0 || errno != ENOENT;
    if (fd < 0) return std::nullopt;

    std::optional<std::vector<std::uint8_t>> resultado;
    struct stat estado {};
    // Checks the open descriptor rather than the path, so the type and size belong to the file
    // being read. The cap is tested before the buffer is allocated.
    if (::fstat(fd, &estado) == 0 && S_ISREG(estado.st_mode) && estado.st_size >= 0 &&
        static_cast<std::uintmax_t>(estado.st_size) <= FormatoNrbf::limiteBytes) {
        // One byte more than the size, so that a file that grew meanwhile is seen.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(estado.st_size) + 1);
        std::size_t leidos = 0;
        bool fallo = false;
        while (leidos < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + leidos, bytes.size() - leidos);
            // A read interrupted by a signal is retried without counting as a failure.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fallo = true;
            if (n <= 0) break;
            leidos += static_cast<std::size_t>(n);
        }
        // For a size of 100 the buffer has 101 bytes: 100 read and then end of file is accepted,
        // while 101 read means the file grew and the result stays empty.
        if (!fallo && leidos < bytes.size()) {
            bytes.resize(leidos);
            resultado = std::move(bytes);
        }
    }
    ::close(fd);
    return resultado;
}

bool ArchivoDatos::escribirArchivo(const std::filesystem::path& ruta, std::span<const std::uint8_t> bytes) {
    // A name of this writer's own, made new (never through a link), so that
    // two saves at once never share a temporary file.
    std::string temporal = ruta.string() + ".tmp-XXXXXX";
    // mkostemp replaces the X's inside the string, so temporal holds the real name for the rename
    // and the unlink below.
    const int fd = ::mkostemp(temporal.data(), O_CLOEXEC);
    if (fd < 0) return false;

    bool bien = true;
    std::size_t escritos = 0;
    while (bien && escritos < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + escritos, bytes.size() - escritos);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a failure, so the loop can't spin without progress.
        if (n <= 0) bien = false;
        else escritos += static_cast<std::size_t>(n);
    }
    // The content must be flushed before the rename; otherwise a crash could leave the key's name
    // on an incomplete file.
    bien = bien && ::fsync(fd) == 0;
    // close stands first so that it runs even after an earlier failure; its own error also stops
    // the rename.
    bien = ::close(fd) == 0 && bien;
    // Both names are in one folder, so the rename replaces the old file in one step and a reader
    // finds either the old content or the new.
    bien = bien && ::rename(temporal.c_str(), ruta.c_str()) == 0;
    if (!bien) {
        ::unlink(temporal.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int carpeta = ::open(ruta.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that can't be opened doesn't turn the save
    // into a failure.
    if (carpeta >= 0) {
        ::fsync(carpeta);
        ::close(carpeta);
    }
    return true;
}

}  // namespace encerrado
