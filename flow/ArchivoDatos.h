#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Image.h"

namespace encerrado {

// The game's key-value store on disk: one file per key ("<key>.dat" in the
// data folder), each holding one record with a single typed value. Static
// operations over five shared value slots; a save fills its slot and writes
// it, a load reads the file into its slot and returns the slot.
//
// Keys are 1 to 64 characters from [A-Za-z0-9_-]; any other key saves nothing
// and reads as a missing file. A file that is missing, damaged or not a save
// record reads as missing: every slot takes its empty value. A save replaces
// the file only once the new one is completely on disk.
class ArchivoDatos {
public:
    using Texturas2D = std::vector<std::shared_ptr<platform::Image>>;

    // What one file holds; only the field of the saved type carries a value.
    struct Datos {
        std::int32_t datosInt = 0;
        float datosFloat = 0.0f;
        std::optional<std::string> datosString;
        std::optional<std::vector<std::int32_t>> datosArrayInt;
        std::optional<Texturas2D> datosTexture2D;
    };

    static void GuardarInt(std::string_view clave, std::int32_t valor);
    static std::int32_t CargarInt(std::string_view clave);
    static void GuardarFloat(std::string_view clave, float valor);
    static float CargarFloat(std::string_view clave);
    static void GuardarString(std::string_view clave, std::string valor);
    // "" when the key has no file; none when the file holds another type.
    static std::optional<std::string> CargarString(std::string_view clave);
    static void GuardarArrayInt(std::string_view clave, std::optional<std::vector<std::int32_t>> valor);
    static std::optional<std::vector<std::int32_t>> CargarArrayInt(std::string_view clave);
    // Textures are engine resources with no stored form: an array of empty
    // references is saved (its length kept), one holding a texture saves nothing.
    static void GuardarTexture2D(std::string_view clave, std::optional<Texturas2D> valor);
    static std::optional<Texturas2D> CargarTexture2D(std::string_view clave);

    // The slots as the last operation left them.
    static std::int32_t valorInt();
    static float valorFloat();
    static const std::optional<std::string>& valorString();
    static const std::optional<std::vector<std::int32_t>>& valorArrayInt();
    static const std::optional<Texturas2D>& valorTexture2D();

    static bool claveValida(std::string_view clave);
    // The file of a key; empty for a key outside the allowed set or without a data folder.
    static std::filesystem::path archivo(std::string_view clave);

    // The data folder is resolved at the first operation of the process and
    // kept; after this call the next operation resolves it again. For tests,
    // which give each fixture a folder of its own.
    static void olvidarCarpeta();

private:
    struct Ranuras;
    static Ranuras& ranuras();
    static const std::filesystem::path& rutaDatos();
    static std::optional<std::filesystem::path>& carpetaResuelta();

    static void Guardar(std::string_view tipo, std::string_view clave);
    static void Cargar(std::string_view tipo, std::string_view clave);
    static void vaciarRanuras();

    // A regular file of at most the size cap; nothing otherwise. `existe`
    // tells a missing file from one that could not be read.
    static std::optional<std::vector<std::uint8_t>> leerArchivo(const std::filesystem::path& ruta, bool& existe);
    // Through "<file>.tmp-XXXXXX", a new file of this writer's own in the same
    // folder, flushed, then renamed over the file.
    static bool escribirArchivo(const std::filesystem::path& ruta, std::span<const std::uint8_t> bytes);
};

}  // namespace encerrado
