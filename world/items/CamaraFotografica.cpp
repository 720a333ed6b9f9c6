#include "world/items/CamaraFotografica.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "world/player/Camara.h"

namespace encerrado {

namespace {

// Whatever ends the capture (its last step, or the routine stopped with its
// object), the HUD comes back and the camera is free for the next one.
struct Restaurar {
    platform::Ref<CamaraFotografica> camara;
    platform::Ref<platform::ui::Canvas> lienzo;
    explicit Restaurar(platform::Ref<CamaraFotografica> c) : camara(std::move(c)) {}
    Restaurar(const Restaurar&) = delete;
    Restaurar& operator=(const Restaurar&) = delete;
    ~Restaurar() {
        if (platform::ui::Canvas* l = lienzo.get()) l->setEnabled(true);
        if (CamaraFotografica* c = camara.get()) c->capturando = false;
    }
};

// Runs the capture; the camera is reached through a weak reference, since the
// routine may run on another object and outlive it.
platform::Routine captura(platform::Ref<CamaraFotografica> camara, platform::Engine& engine) {
    Restaurar restaurar(camara);
    if (CamaraFotografica* c = camara.get()) c->capturando = true;
    co_await platform::NextFrame{};
    if (platform::ui::Canvas* lienzo = engine.findObjectOfType<platform::ui::Canvas>(); lienzo && lienzo->enabled()) {
        lienzo->setEnabled(false);
        restaurar.lienzo = lienzo;
    }
    co_await platform::EndOfFrame{};

    std::shared_ptr<platform::Image> imagen;
    if (platform::Renderer* renderer = engine.subsystem<platform::Renderer>()) imagen = renderer->readFrame(true);
    if (platform::ui::Canvas* l = restaurar.lienzo.get()) l->setEnabled(true);
    restaurar.lienzo = nullptr;

    const std::filesystem::path ruta = CamaraFotografica::ruta_foto();
    std::string error;
    if (ruta.empty()) error = "there is no data folder";
    else if (!imagen) error = "there is no frame to read";
    else if (imagen->writePng(ruta, error)) error.clear();
    else if (error.empty()) error = "the write failed";
    if (!error.empty())
        platform::Log::warning("photo '" + ruta.string() + "' was not saved (the old one is kept): " + error);
}

}  // namespace

void CamaraFotografica::declare(platform::ClassBuilder<CamaraFotografica>& c) {
    c.inherit<Objeto>().method("TomarFotografia", &CamaraFotografica::TomarFotografia);
}

void CamaraFotografica::accion_general() { Objeto::accion_general(); }

void CamaraFotografica::accion_secundaria(bool lanzar) { Objeto::accion_secundaria(lanzar); }

std::filesystem::path CamaraFotografica::ruta_foto() {
    const std::filesystem::path carpeta = platform::DataFolder::path();
    if (carpeta.empty()) return {};
    return carpeta / nombre_archivo;
}

platform::Component* CamaraFotografica::anfitrion() {
    // Not on its own object, which is hidden when it is taken.
    if (Camara* camara = Camara::buscar(engine()); camara && camara->object().activeInHierarchy()) return camara;
    return object().activeInHierarchy() ? this : nullptr;
}

void CamaraFotografica::TomarFotografia() {
    if (capturando) return;
    platform::Component* donde = anfitrion();
    if (!donde) {
        platform::Log::warning(describe() + ": no active object to run the capture on; no photo");
        return;
    }
    donde->startRoutine(capturar_pantalla(), "CapturarPantallaRutina");
}

platform::Routine CamaraFotografica::capturar_pantalla() {
    return captura(platform::Ref<CamaraFotografica>(this), engine());
}

}  // namespace encerrado
