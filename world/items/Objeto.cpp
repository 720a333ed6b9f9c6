#include "world/items/Objeto.h"

namespace encerrado {

void Objeto::declare(platform::ClassBuilder<Objeto>& c) {
    platform::EnumNames::declare<SonidoAlCaer>({{"Solido", SonidoAlCaer::Solido}, {"Vidrio", SonidoAlCaer::Vidrio}});
    c.inherit<Elemento>().field("sonidoAlCaer", &Objeto::sonidoAlCaer);
}

}  // namespace encerrado
