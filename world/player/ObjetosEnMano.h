#pragma once

#include <array>
#include <string_view>

#include "platform/core/Component.h"

namespace encerrado {

// The first-person models in the player's hands, the children of the hands
// object in a fixed order, shown one at a time for what is carried.
class ObjetosEnMano : public platform::Component {
public:
    using Modelo = platform::Ref<platform::SceneObject>;
    static constexpr int cantidad = 16;

    static inline Modelo bambu;           // "E_Bambu"
    static inline Modelo martillo;        // "E_Martillo"
    static inline Modelo pinza;           // "E_Pinza"
    static inline Modelo codigo;          // "E_Codigo"
    static inline Modelo llaveOxidada;    // "E_Llave"
    static inline Modelo llaveRoja;       // "E_Llave"
    static inline Modelo llaveAzul;       // "E_Llave"
    static inline Modelo tenaza;          // "E_Tenaza"
    static inline Modelo caja_de_madera;  // "E_Caja"
    static inline Modelo escopeta;        // "E_Escopeta", "D_Escopeta"
    static inline Modelo agarrar;         // "E_Agarrar"
    static inline Modelo soplete;         // "E_Soplete", "C_Soplete", "S_Soplete"
    static inline Modelo mujer;           // shown without a state
    static inline Modelo botella_1;       // "E_Botella_1"
    static inline Modelo botella_2;       // "E_Botella_2"
    static inline Modelo botella_3;       // "E_Botella_3"

    // Hides every model.
    static void vaciar_manos();
    // Shows one model and, for a state that is not "", resets the model's
    // animation state machine and plays that state from its start. The other
    // models are left as they are.
    static void activar_elemento(platform::SceneObject* modelo, std::string_view estado);

    // The sixteen fields, in the order of the hands' children.
    static std::array<Modelo*, cantidad> modelos();

protected:
    void onCreate() override;
    void onFirstRun() override { vaciar_manos(); }
};

}  // namespace encerrado
