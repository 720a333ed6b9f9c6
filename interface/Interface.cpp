#include "interface/Interface.h"

#include "interface/ui/BotonArrojar.h"
#include "interface/ui/BotonMenu.h"
#include "interface/ui/BotonResumir.h"
#include "interface/ui/DejarCaer.h"
#include "interface/ui/Disparar.h"
#include "interface/ui/Sensibilidad.h"
#include "interface/ui/Soltar.h"
#include "interface/ui/UI_Agacharse.h"
#include "interface/ui/UI_Canvas.h"
#include "interface/ui/UI_Configuracion.h"
#include "interface/ui/UI_Disparar.h"
#include "interface/ui/UI_Hora.h"
#include "platform/core/Engine.h"

namespace encerrado {

void installInterfaceClasses(platform::Engine&) {
    auto& classes = platform::ClassRegistry::global();
    classes.add<UI_Canvas>("UI_Canvas");
    classes.add<UI_Agacharse>("UI_Agacharse");
    classes.add<UI_Disparar>("UI_Disparar");
    classes.add<BotonArrojar>("BotonArrojar");
    classes.add<DejarCaer>("DejarCaer");
    classes.add<Soltar>("Soltar");
    classes.add<Disparar>("Disparar");
    classes.add<UI_Configuracion>("UI_Configuracion");
    classes.add<BotonResumir>("BotonResumir");
    classes.add<BotonMenu>("BotonMenu");
    classes.add<UI_Hora>("UI_Hora");
    classes.add<Sensibilidad>("Sensibilidad");
}

}  // namespace encerrado
