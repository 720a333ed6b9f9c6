#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// The state of one play of the game scene: which copies of the items and
// which locks of the final door exist in it, and the hours lost so far.
class EstadoEscena : public platform::Component {
public:
    using Grupo = std::vector<platform::Ref<platform::SceneObject>>;

    static void declare(platform::ClassBuilder<EstadoEscena>& c);

    static inline platform::Ref<EstadoEscena> estadoEscena;

    Grupo pinzas, martillos, tenazas, codigos, llavesOxidadas;
    platform::Ref<platform::SceneObject> soplete, llaveRoja, llaveAzul, cajaDeMadera;
    platform::Ref<platform::SceneObject> electricidad, madera, candadoRojo, candadoAzul, soga, tubo;
    int hora_actual = 0;

    void SumarHora() { ++hora_actual; }
    int ObtenerHora() const { return hora_actual; }
    std::string ObtenerHoraEnTexto() const { return "0" + std::to_string(hora_actual) + ":00"; }
    bool SinVidas() const { return hora_actual > 5; }

protected:
    void onCreate() override;
    void onFirstRun() override;

private:
    void desactivar_grupo(const Grupo& grupo);
    void activar_uno_al_azar(const Grupo& grupo);
    static void mostrar(const platform::Ref<platform::SceneObject>& objeto);
};

}  // namespace encerrado
