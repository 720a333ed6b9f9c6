#include "flow/Flow.h"

#include "flow/CamaraFinal.h"
#include "flow/EstadoEscena.h"
#include "flow/EstadoJuego.h"
#include "flow/MenuLoader.h"
#include "platform/core/Engine.h"

namespace encerrado {

void installFlow(platform::Engine&) {
    auto& classes = platform::ClassRegistry::global();
    classes.add<EstadoJuego>("EstadoJuego");
    classes.add<MenuLoader>("MenuLoader");
    classes.add<EstadoEscena>("EstadoEscena");
    classes.add<CamaraFinal>("CamaraFinal");
}

}  // namespace encerrado
