/*
 * Breaks a surveillance camera by swapping its child models, starting its particles and playing a
 * sound. The hammer arrives through accion_general and is held back by rota in onFrame, while
 * romper itself can run again. Each break schedules detener_particulas by name to end the sparks.
 */
#include "world/puzzles/CamaraDeVigilancia.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleEmitter.h"
#include "world/items/Martillo.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void CamaraDeVigilancia::declare(platform::ClassBuilder<CamaraDeVigilancia>& c) {
    c.inherit<Elemento>()
        .field("rota", &CamaraDeVigilancia::rota)
        .field("particulas", &CamaraDeVigilancia::particulas)
        .method("romper", &CamaraDeVigilancia::romper)
        .method("detener_particulas", &CamaraDeVigilancia::detener_particulas);
}

void CamaraDeVigilancia::onCreate() {
    Elemento::onCreate();
    // A missing child gives a null here, not a failed dereference, so a camera with one or two
    // children still gets the refs it can fill.
    auto hijo = [this](int i) -> platform::SceneObject* {
        platform::Transform* t = transform().child(i);
        return t ? &t->object() : nullptr;
    };
    modelo_intacto = hijo(0);
    modelo_roto = hijo(1);
    parte_activa = hijo(2);
    if (!modelo_intacto || !modelo_roto || !parte_activa)
        platform::Log::warning(describe() + ": fewer than three children (whole, broken, working part); breaking shows less");
    if (!particulas) platform::Log::warning(describe() + ": no particles set; it breaks without sparks");
    if (!compareTag("CamaraDeVigilancia"))
        platform::Log::warning(describe() + ": its object is not tagged \"CamaraDeVigilancia\"; no shot breaks it");
}

void CamaraDeVigilancia::onFirstRun() {
    Elemento::onFirstRun();
    if (platform::SceneObject* roto = modelo_roto.get()) roto->setActive(false);
}

void CamaraDeVigilancia::onFrame() {
    const Cartera* cartera = Cartera::actual();
    // The conditional binds looser than &&, so the whole chain is its condition: a Cartera, a
    // Martillo in it and an unbroken camera.
    asignar_accion(cartera && cartera->contiene<Martillo>() && !rota ? Accion::Romper : Accion::SinAccion, true);
}

void CamaraDeVigilancia::romper() {
    // No guard: a shot at the broken camera sparks and sounds again, and changes nothing else.
    if (platform::SceneObject* o = modelo_intacto.get()) o->setActive(false);
    if (platform::SceneObject* o = modelo_roto.get()) o->setActive(true);
    if (platform::SceneObject* o = parte_activa.get()) o->setActive(false);
    // The next onFrame reads this and withdraws the hammer's action.
    rota = true;
    if (platform::ParticleEmitter* p = particulas.get()) {
        // The emitter's object may be inactive until now, so it is activated before play.
        p->object().setActive(true);
        p->play();
    }
    // The string must match the name registered in declare. Calls are not merged: breaks at 0 and
    // 0.5 s stop the particles at 0.8 s, 0.3 s into the second burst, and again at 1.3 s.
    callLater("detener_particulas", espera_detener_particulas);
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->destruir_camara, transform().position(), volumen_romper);
}

void CamaraDeVigilancia::detener_particulas() {
    if (platform::ParticleEmitter* p = particulas.get()) p->stop();
}

}  // namespace encerrado
