#pragma once

#include <array>

#include "platform/core/Component.h"
#include "world/player/Elemento.h"

namespace encerrado {

class Objeto;
class Arma;
class Hueso;

// What the player carries: three independent slots, written only by the items.
class Cartera : public platform::Component {
public:
    static inline platform::Ref<Cartera> cartera;

    platform::Ref<Objeto> objeto_en_mano;
    platform::Ref<Arma> arma_en_mano;
    platform::Ref<Hueso> hueso_en_mano;

    // Any slot holds a T or something derived from it.
    template <class T>
    bool contiene() const {
        for (Elemento* e : slots())
            if (dynamic_cast<T*>(e)) return true;
        return false;
    }
    bool contiene_objeto() const;
    bool contiene_arma() const;
    bool contiene_hueso() const;
    bool contiene_algo() const;
    // The carried item, else the weapon, else the bone.
    Elemento* obtener_contenido() const;

    // The live inventory, or none when the scene has no Cartera.
    static Cartera* actual() { return cartera.get(); }

protected:
    void onCreate() override { cartera = this; }

private:
    std::array<Elemento*, 3> slots() const;
};

}  // namespace encerrado
