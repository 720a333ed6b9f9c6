/*
 * Adds the flow components to the global class registry, each under a fixed name. The engine
 * argument is not used, and the call has to come before anything looks one of these classes up by
 * name.
 */
#include "flow/Flow.h"

#include "flow/AdministradorCodigo.h"
#include "flow/CamaraFinal.h"
#include "flow/CodigoEnEscena.h"
#include "flow/DificultadSelector.h"
#include "flow/EstadoEscena.h"
#include "flow/EstadoEscenaSalida.h"
#include "flow/EstadoJuego.h"
#include "flow/EstadoMenu.h"
#include "flow/Exterior.h"
#include "flow/MenuLoader.h"
#include "platform/core/Engine.h"

namespace encerrado {

void installFlow(platform::Engine&) {
    auto& classes = platform::ClassRegistry::global();
    // The string is the lookup key: renaming the C++ class does not change it.
    classes.add<EstadoJuego>("EstadoJuego");
    classes.add<MenuLoader>("MenuLoader");
    classes.add<EstadoEscena>("EstadoEscena");
    classes.add<EstadoMenu>("EstadoMenu");
    classes.add<DificultadSelector>("DificultadSelector");
    classes.add<AdministradorCodigo>("AdministradorCodigo");
    classes.add<CodigoEnEscena>("CodigoEnEscena");
    classes.add<Exterior>("Exterior");
    classes.add<CamaraFinal>("CamaraFinal");
    classes.add<EstadoEscenaSalida>("EstadoEscenaSalida");
}

}  // namespace encerrado
