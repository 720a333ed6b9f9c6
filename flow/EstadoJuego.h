#pragma once

#include <optional>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// The options chosen in the main menu, carried into the game scene. One
// instance lives for the whole run: a later copy destroys its own object.
class EstadoJuego : public platform::Component {
public:
    enum class Dificultad { Extrema = 0, Dificil = 1, Normal = 2, Facil = 3, Fantasma = 4 };

    static void declare(platform::ClassBuilder<EstadoJuego>& c);

    static inline platform::Ref<EstadoJuego> estadoJuego;

    Dificultad dificultad = Dificultad::Dificil;
    bool bloqueosAdicionales = false;
    bool pisosCrujen = false;
    bool modoFantasma = false;
    std::optional<std::string> codigoEnEscena;

    void EstablecerOpciones(Dificultad dificultad, bool bloqueosAdicionales, bool pisosCrujen, bool modoFantasma,
                            std::string codigoEnEscena);

    // The options in effect: the live instance's, or the defaults without one.
    static Dificultad dificultadActual();
    static bool bloqueosAdicionalesActual();
    static bool pisosCrujenActual();
    static bool modoFantasmaActual();
    static std::string codigoEnEscenaActual();

protected:
    void onCreate() override;
};

}  // namespace encerrado
