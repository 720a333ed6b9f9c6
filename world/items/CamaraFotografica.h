#pragma once

#include <filesystem>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Routine.h"
#include "world/items/Objeto.h"

namespace encerrado {

// The photo camera: a carriable item whose on-screen control saves a picture
// of the screen, without the HUD, as "shared img.png" in the data folder.
class CamaraFotografica : public Objeto {
public:
    static void declare(platform::ClassBuilder<CamaraFotografica>& c);

    static constexpr const char* nombre_archivo = "shared img.png";

    // A capture is under way.
    bool capturando = false;

    void accion_general() override;
    void accion_secundaria(bool lanzar) override;

    // Bound to the photo control: one capture at a time.
    void TomarFotografia();
    // A new capture of this camera, not started.
    platform::Routine capturar_pantalla();

    // Where the picture goes; empty when there is no data folder.
    static std::filesystem::path ruta_foto();

private:
    // The carried camera's object is hidden, and a hidden object runs no
    // routine: the capture runs on the first-person camera's object.
    platform::Component* anfitrion();
};

}  // namespace encerrado
