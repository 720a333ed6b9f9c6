#include "world/World.h"

#include "platform/core/Engine.h"
#include "enemy/Hueso.h"
#include "enemy/Psicopata.h"
#include "world/items/Arma.h"
#include "world/items/Objeto.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/Controlador.h"
#include "world/player/Elemento.h"
#include "world/player/Informacion.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Sonidos.h"
#include "world/player/Vista.h"
#include "world/puzzles/Baul.h"
#include "world/puzzles/CajaFuerte.h"
#include "world/puzzles/Calefon.h"
#include "world/puzzles/Cuadro.h"
#include "world/puzzles/Espejo.h"
#include "world/puzzles/Puerta.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/Tirador.h"

namespace encerrado {

void installWorld(platform::Engine&) {
    auto& classes = platform::ClassRegistry::global();
    classes.add<Sonidos>("Sonidos");
    classes.add<Elemento>("Elemento");
    classes.add<Informacion>("Informacion");
    classes.add<Camara>("Camara");
    classes.add<Cartera>("Cartera");
    classes.add<Vista>("Vista");
    classes.add<Controlador>("Controlador");
    classes.add<Jugador>("Jugador");
    classes.add<Objeto>("Objeto");
    classes.add<Arma>("Arma");
    classes.add<Hueso>("Hueso");
    classes.add<ObjetosEnMano>("ObjetosEnMano");
    classes.add<Puerta>("Puerta");
    classes.add<PuertaFinal>("PuertaFinal");
    classes.add<Tirador>("Tirador");
    classes.add<Espejo>("Espejo");
    classes.add<CajaFuerte>("CajaFuerte");
    classes.add<Cuadro>("Cuadro");
    classes.add<Baul>("Baul");
    classes.add<Calefon>("Calefon");
    classes.add<Psicopata>("Psicopata");
}

}  // namespace encerrado
