#pragma once

namespace encerrado {

// The layers that stand between a sound and the ear: walls and other static
// scenery, solid elements and the floors the enemy walks on.
struct Capas {
    static constexpr const char* capa_estatico = "Estatico";
    static constexpr const char* capa_elemento_con_colision = "ElementoConColision";
    static constexpr const char* capa_piso_agente = "PisoAgente";
};

}  // namespace encerrado
