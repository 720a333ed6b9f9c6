/*
 * Enters the game's component classes in the platform's global ClassRegistry, each under a text
 * name. The work is one flat list of add calls, with no branches and no state kept here. A class
 * states its own fields and base in a static declare function, as Arma and Bambu do, so this list
 * holds only types and names. A new class needs both its header above and a line in the list.
 */
#include "world/World.h"

#include "platform/core/Engine.h"
#include "enemy/Hueso.h"
#include "enemy/Psicopata.h"
#include "world/items/Arma.h"
#include "world/items/Bambu.h"
#include "world/items/Botella.h"
#include "world/items/CajaDeMadera.h"
#include "world/items/Cartucho.h"
#include "world/items/Codigo.h"
#include "world/items/Dardo.h"
#include "world/items/Escopeta.h"
#include "world/items/LlaveAzul.h"
#include "world/items/LlaveOxidada.h"
#include "world/items/LlaveRoja.h"
#include "world/items/Martillo.h"
#include "world/items/Objeto.h"
#include "world/items/Pinza.h"
#include "world/items/Tenaza.h"
#include "world/items/Soplete.h"
#include "world/items/CamaraFotografica.h"
#include "world/items/Vestimenta.h"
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
#include "world/puzzles/CajaDeFusibles.h"
#include "world/puzzles/CajaFuerte.h"
#include "world/puzzles/Calefon.h"
#include "world/puzzles/CamaraDeVigilancia.h"
#include "world/puzzles/CortadorDeElectricidad.h"
#include "world/puzzles/Cuadro.h"
#include "world/puzzles/Espejo.h"
#include "world/puzzles/Gancho.h"
#include "world/puzzles/Morza.h"
#include "world/puzzles/Pasadiso.h"
#include "world/puzzles/Puerta.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/Tirador.h"
#include "world/puzzles/TrabaClavo.h"
#include "world/puzzles/TrabaElectricidad.h"
#include "world/puzzles/TrabaLlaveAzul.h"
#include "world/puzzles/TrabaSoplete.h"
#include "world/puzzles/TrabaLlaveRoja.h"
#include "world/puzzles/TrabaMadera.h"

namespace encerrado {

// The engine argument is unnamed because nothing here uses it. The registry is reached through a
// global accessor, so the entries do not belong to the engine that was passed in.
void installWorld(platform::Engine&) {
    auto& classes = platform::ClassRegistry::global();
    // The name is a plain string beside the type, and each matches its C++ class exactly. Renaming
    // a class in code does not change the string, so the two have to be kept in step by hand. No
    // name occurs twice in the list.
    classes.add<Sonidos>("Sonidos");
    classes.add<Elemento>("Elemento");
    classes.add<Informacion>("Informacion");
    classes.add<Camara>("Camara");
    classes.add<Cartera>("Cartera");
    classes.add<Vista>("Vista");
    classes.add<Controlador>("Controlador");
    classes.add<Jugador>("Jugador");
    // Objeto comes before Arma, which inherits from it, and Arma before Bambu, which inherits from
    // Arma. Keep a base above its derived classes when adding to this chain.
    classes.add<Objeto>("Objeto");
    classes.add<Arma>("Arma");
    classes.add<Botella>("Botella");
    classes.add<Codigo>("Codigo");
    classes.add<LlaveAzul>("LlaveAzul");
    classes.add<LlaveOxidada>("LlaveOxidada");
    classes.add<LlaveRoja>("LlaveRoja");
    classes.add<Martillo>("Martillo");
    classes.add<Pinza>("Pinza");
    classes.add<Tenaza>("Tenaza");
    classes.add<Soplete>("Soplete");
    classes.add<CamaraFotografica>("CamaraFotografica");
    classes.add<Vestimenta>("Vestimenta");
    classes.add<Escopeta>("Escopeta");
    classes.add<Cartucho>("Cartucho");
    classes.add<Bambu>("Bambu");
    classes.add<Dardo>("Dardo");
    classes.add<Gancho>("Gancho");
    classes.add<TrabaClavo>("TrabaClavo");
    classes.add<TrabaLlaveAzul>("TrabaLlaveAzul");
    classes.add<TrabaSoplete>("TrabaSoplete");
    classes.add<TrabaLlaveRoja>("TrabaLlaveRoja");
    classes.add<TrabaMadera>("TrabaMadera");
    // Hueso, like Psicopata at the end, comes from the enemy headers but is registered here along
    // with the world.
    classes.add<Hueso>("Hueso");
    classes.add<ObjetosEnMano>("ObjetosEnMano");
    classes.add<Puerta>("Puerta");
    classes.add<PuertaFinal>("PuertaFinal");
    classes.add<Tirador>("Tirador");
    classes.add<Espejo>("Espejo");
    classes.add<CajaFuerte>("CajaFuerte");
    classes.add<Cuadro>("Cuadro");
    classes.add<Baul>("Baul");
    classes.add<CajaDeMadera>("CajaDeMadera");
    classes.add<Morza>("Morza");
    classes.add<Calefon>("Calefon");
    classes.add<CamaraDeVigilancia>("CamaraDeVigilancia");
    classes.add<Pasadiso>("Pasadiso");
    classes.add<TrabaElectricidad>("TrabaElectricidad");
    classes.add<CajaDeFusibles>("CajaDeFusibles");
    classes.add<CortadorDeElectricidad>("CortadorDeElectricidad");
    classes.add<Psicopata>("Psicopata");
}

}  // namespace encerrado
