/*
 * Handles the shotgun from the take to the shot. Taking it needs a broken painting and puts it in
 * the player's weapon slot, which is where a cartridge looks for it; the secondary action empties
 * that slot again. A shot needs the loaded flag, casts one ray from the camera along its view and
 * acts on the tag of the object hit. The flag is cleared afterwards, so each shot needs a new
 * load.
 */
#include "world/items/Escopeta.h"

#include "enemy/AvisoPsicopataDespierte.h"
#include "enemy/DispararRigidbody.h"
#include "enemy/Psicopata.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/Cuadro.h"
#include "world/puzzles/CamaraDeVigilancia.h"
#include "world/puzzles/Gancho.h"

namespace encerrado {

void Escopeta::declare(platform::ClassBuilder<Escopeta>& c) {
    c.inherit<Arma>().field("cuadro", &Escopeta::cuadro);
}

void Escopeta::onCreate() {
    Objeto::onCreate();
    camara_jugador = Camara::buscar(engine());
    jugador = engine().findObjectOfType<Jugador>();
    // The shot plays through the camera's source, so without a camera this reference stays empty.
    if (Camara* camara = camara_jugador.get()) fuente_sonido = camara->getComponent<platform::AudioSource>();
    if (!camara_jugador) platform::Log::warning(describe() + ": no camera marker in the scene; the shotgun cannot fire");
    if (!jugador) platform::Log::warning(describe() + ": no player in the scene; no shot takes effect");
    if (!cuadro) platform::Log::warning(describe() + ": no painting set; the shotgun can never be taken");
}

// The action is offered from the start, even with the painting whole; accion_general is what
// refuses the take until it is broken.
void Escopeta::onFirstRun() { asignar_accion(Accion::Agarrar, true); }

void Escopeta::accion_general() {
    const Cuadro* c = cuadro.get();
    if (!c || !c->ya_esta_roto) return;
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::escopeta.get(), "E_Escopeta");
    if (Cartera* cartera = Cartera::actual()) cartera->arma_en_mano = this;
}

void Escopeta::accion_secundaria(bool lanzar) {
    Objeto::accion_secundaria(lanzar);
    // Only this weapon leaves the slot: a press meant for another must not empty it.
    if (Cartera* cartera = Cartera::actual(); cartera && cartera->arma_en_mano.get() == this)
        cartera->arma_en_mano = nullptr;
}

void Escopeta::disparar() {
    // An unloaded shotgun does nothing at all: no ray, no sound and no change of state in the
    // hands.
    if (!cargada) return;
    const Camara* camara = camara_jugador.get();
    platform::PhysicsWorld* fisica = platform::PhysicsWorld::of(engine());
    if (camara && fisica) {
        const platform::vec3 origen = camara->transform().position();
        const platform::vec3 direccion = camara->transform().forward();
        // Walls are not on these layers: the shot goes through them.
        const std::uint32_t capas = engine().project().layerMask({"Hueso", "Elemento", "RealTimeLight"});
        platform::RaycastHit golpe;
        const Jugador* j = jugador.get();
        // One hit is reported, so an object on the "Elemento" layer in front of a bone takes the
        // shot in its place, and without one of the tags below it has no effect. A dead or missing
        // player also cancels the effect, even when the ray hits.
        if (fisica->raycast(origen, direccion, alcance_disparo, capas, golpe) && j && !j->muerto)
            if (platform::SceneObject* tocado = golpe.object.get()) {
                if (tocado->compareTag("Hueso")) {
                    if (Psicopata* p = psicopata.get()) p->ragdoll(true);
                    if (auto* empuje = tocado->getComponent<DispararRigidbody>())
                        empuje->disparar(origen, golpe.point, direccion, alcance_empuje);
                    if (auto* aviso = engine().findObjectOfType<AvisoPsicopataDespierte>()) aviso->Activar();
                } else if (tocado->compareTag("Gancho")) {
                    if (auto* gancho = tocado->getComponent<Gancho>()) gancho->destruir();
                } else if (tocado->compareTag("CamaraDeVigilancia")) {
                    if (auto* vigilancia = tocado->getComponent<CamaraDeVigilancia>()) vigilancia->romper();
                }
            }
    }
    // This part lies outside the ray test, so a miss also plays the sound, shows the firing state
    // and uses up the load.
    if (Sonidos* s = Sonidos::sonidos.get()) Reproduccion::en_fuente(fuente_sonido.get(), s->escopeta_disparo, volumen_disparo);
    ObjetosEnMano::activar_elemento(ObjetosEnMano::escopeta.get(), "D_Escopeta");
    cargada = false;
}

}  // namespace encerrado
