/*
 * Gives an element its name record and its published action, and switches its layer as that action
 * changes.
 */
#include "world/player/Elemento.h"

#include "platform/core/Engine.h"
#include "world/player/Informacion.h"
#include "world/player/TraduccionDeElementos.h"

namespace encerrado {

void Elemento::declare(platform::ClassBuilder<Elemento>& c) {
    platform::EnumNames::declare<Accion>({{"Agarrar", Accion::Agarrar},
                                          {"Romper", Accion::Romper},
                                          {"Cortar", Accion::Cortar},
                                          {"Disparar", Accion::Disparar},
                                          {"SinAccion", Accion::SinAccion}});
    c.field("nameKey", &Elemento::nameKey);
}

void Elemento::onCreate() {
    informacion = getComponent<Informacion>();
    // Looked up once, so nameKey must already be set when the element is created.
    traduccion = TraduccionDeElementos::buscar(nameKey);
}

void Elemento::asignar_accion(Accion nueva, bool cambiar_capa) {
    if (nueva == Accion::SinAccion) {
        // Soplete publishes SinAccion frame after frame; a second save would store RealTimeLight
        // as the element's own layer. With own layer 8, the first call saves 8 and a later Agarrar
        // restores it.
        if (!capa_guardada) {
            capa_propia = object().layer();
            if (cambiar_capa) {
                const int capa = engine().project().layer("RealTimeLight");
                // A negative number leaves the element on the layer it has.
                if (capa >= 0) object().setLayer(capa);
            }
            capa_guardada = true;
        }
    } else if (capa_guardada) {
        object().setLayer(capa_propia);
    }
    accion = nueva;
}

}  // namespace encerrado
