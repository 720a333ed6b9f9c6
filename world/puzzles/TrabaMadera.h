#pragma once

#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class RigidBody;
}

namespace encerrado {

// The board nailed across the final door. Its nails count themselves out;
// the second one lets it fall, and the board, not the nails, counts the lock.
class TrabaMadera : public platform::Component {
public:
    static void declare(platform::ClassBuilder<TrabaMadera>& c);

    static constexpr std::int32_t clavos_para_caer = 2;
    static constexpr float volumen_romperse = 0.5f;

    // Nails pulled so far.
    std::int32_t clavosSacados = 0;

    // The board falls; called by the nail that makes the count two.
    void Caer();

protected:
    void onCreate() override;

private:
    platform::Ref<platform::RigidBody> cuerpo_rigido;
};

}  // namespace encerrado
