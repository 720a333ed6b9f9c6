/*
 * Taking a bottle runs the common item take first, then shows the in-hand model and the state that
 * match its kind.
 */
#include "world/items/Botella.h"

#include <string>

#include "platform/core/EnumNames.h"
#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void Botella::declare(platform::ClassBuilder<Botella>& c) {
    platform::EnumNames::declare<Tipo>({{"Tipo_1", Tipo::Tipo_1}, {"Tipo_2", Tipo::Tipo_2}, {"Tipo_3", Tipo::Tipo_3}});
    c.inherit<Objeto>().field("tipo", &Botella::tipo);
}

void Botella::accion_general() {
    Objeto::accion_general();
    ObjetosEnMano::Modelo* modelo = nullptr;
    switch (tipo) {
        case Tipo::Tipo_1: modelo = &ObjetosEnMano::botella_1; break;
        case Tipo::Tipo_2: modelo = &ObjetosEnMano::botella_2; break;
        case Tipo::Tipo_3: modelo = &ObjetosEnMano::botella_3; break;
    }
    // A kind the game does not know shows nothing.
    if (!modelo) return;
    // The enum counts from 0 and the state names from 1: Tipo_3 has value 2 and gives
    // "E_Botella_3". Renumbering the enum would therefore pair a model with another kind's state.
    const std::string estado = "E_Botella_" + std::to_string(static_cast<int>(tipo) + 1);
    ObjetosEnMano::activar_elemento(modelo->get(), estado);
}

}  // namespace encerrado
