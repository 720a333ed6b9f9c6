#include "interface/Interface.h"

#include "interface/localisation/ActivacionPorIdioma.h"
#include "interface/localisation/BotonIdioma.h"
#include "interface/localisation/IdiomaSeleccion.h"
#include "interface/localisation/ManagerIdioma.h"
#include "interface/localisation/UI_Traducir.h"
#include "platform/core/Engine.h"

namespace encerrado {

void installInterfaceClasses(platform::Engine&) {
    auto& classes = platform::ClassRegistry::global();
    classes.add<ManagerIdioma>("ManagerIdioma");
    classes.add<UI_Traducir>("UI_Traducir");
    classes.add<ActivacionPorIdioma>("ActivacionPorIdioma");
    classes.add<IdiomaSeleccion>("IdiomaSeleccion");
    classes.add<BotonIdioma>("BotonIdioma");
}

}  // namespace encerrado
