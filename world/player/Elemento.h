#pragma once

#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

class ElementoTraducido;
class Informacion;

// The base of everything the player can act on through the view ray and the
// action button. Each element publishes the action the button would perform
// on it now (asignar_accion); accion_general performs it.
class Elemento : public platform::Component {
public:
    enum class Accion { Agarrar = 0, Romper = 1, Cortar = 2, Disparar = 3, SinAccion = 4 };

    static void declare(platform::ClassBuilder<Elemento>& c);

    Accion accion = Accion::Agarrar;
    platform::Ref<Informacion> informacion;
    int capa_propia = 0;
    bool capa_guardada = false;
    std::string nameKey;
    std::shared_ptr<const ElementoTraducido> traduccion;

    // false: put the carried thing down; true: throw it.
    virtual void accion_secundaria(bool lanzar) {}
    virtual void accion_general() {}

    // Publishes the action. The first time an element publishes SinAccion with
    // the flag set it leaves the view ray's layers (to "RealTimeLight") until
    // it first publishes a real action; from then on it keeps its own layer.
    void asignar_accion(Accion nueva, bool cambiar_capa);

protected:
    // Subclasses that extend these call the base first.
    void onCreate() override;
    void onFirstRun() override {}
};

}  // namespace encerrado
