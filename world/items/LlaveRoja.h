#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace encerrado {

class CajaFuerte;

// The red key: it opens the red padlock of the final door. It lies inside the
// safe and cannot be taken, nor even looked at, until that safe is open.
class LlaveRoja : public Objeto {
public:
    static void declare(platform::ClassBuilder<LlaveRoja>& c);

    // The safe that holds it; set in the scene.
    platform::Ref<CajaFuerte> caja_fuerte;

    // Takes it and shows it in the hands; nothing while the safe is shut.
    void accion_general() override;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    bool caja_abierta() const;
};

}  // namespace encerrado
