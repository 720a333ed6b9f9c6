/*
 * Handles a press in three separate steps, the advertisement, the click sound and the closing of
 * the panel, so that a missing manager or sound table does not keep the panel open. The click goes
 * to the camera's audio source, which is looked up once when the button is created.
 */
#include "interface/ui/BotonResumir.h"

#include "ads/AdsManager.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "world/player/Camara.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void BotonResumir::onCreate() {
    if (Camara* camara = Camara::buscar(engine())) reproductor_audio = camara->getComponent<platform::AudioSource>();
    if (!reproductor_audio) platform::Log::warning(describe() + ": no audio source on the camera; the click is silent");
}

void BotonResumir::onPointerDown(const platform::PointerEvent&) {
    if (AdsManager* anuncios = AdsManager::instance.get()) anuncios->ShowAd();
    if (const Sonidos* sonidos = Sonidos::sonidos.get())
        Reproduccion::en_fuente(reproductor_audio.get(), sonidos->seleccionar_2, 0.5f);
    if (const UI_Canvas* hud = UI_Canvas::ui_canvas.get()) UI_Canvas::mostrar(hud->cartel_configuracion, false);
}

}  // namespace encerrado
