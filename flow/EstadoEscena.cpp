/*
 * Decides what one play of the game scene contains. On creation the component publishes itself in
 * the static reference. On its first run it switches every candidate object off, reads the
 * difficulty and the extra-locks option from EstadoJuego, and switches on what that pair calls
 * for. Groups hold alternative copies, of which one drawn at random is shown; single objects are
 * either shown or left hidden.
 */
#include "flow/EstadoEscena.h"

#include "flow/EstadoJuego.h"
#include "platform/core/Engine.h"

namespace encerrado {

void EstadoEscena::declare(platform::ClassBuilder<EstadoEscena>& c) {
    c.field("pinzas", &EstadoEscena::pinzas)
        .field("martillos", &EstadoEscena::martillos)
        .field("tenazas", &EstadoEscena::tenazas)
        .field("codigos", &EstadoEscena::codigos)
        .field("llavesOxidadas", &EstadoEscena::llavesOxidadas)
        .field("soplete", &EstadoEscena::soplete)
        .field("llaveRoja", &EstadoEscena::llaveRoja)
        .field("llaveAzul", &EstadoEscena::llaveAzul)
        .field("cajaDeMadera", &EstadoEscena::cajaDeMadera)
        .field("electricidad", &EstadoEscena::electricidad)
        .field("madera", &EstadoEscena::madera)
        .field("candadoRojo", &EstadoEscena::candadoRojo)
        .field("candadoAzul", &EstadoEscena::candadoAzul)
        .field("soga", &EstadoEscena::soga)
        .field("tubo", &EstadoEscena::tubo);
}

// Overwrites whatever the reference held, so the instance created last is the one other code
// reaches.
void EstadoEscena::onCreate() { estadoEscena = this; }

void EstadoEscena::desactivar_grupo(const Grupo& grupo) {
    for (auto& o : grupo)
        if (o) o->setActive(false);
}

void EstadoEscena::activar_uno_al_azar(const Grupo& grupo) {
    // An empty group shows nothing (the designers always fill them).
    if (grupo.empty()) return;
    // The index is used without a further check, so it must stay below the size: 0, 1 or 2 for
    // three copies.
    const int i = engine().random().range(0, static_cast<int>(grupo.size()));
    mostrar(grupo[static_cast<size_t>(i)]);
}

// An empty reference is skipped. If the draw above lands on an unset entry, its group shows
// nothing.
void EstadoEscena::mostrar(const platform::Ref<platform::SceneObject>& objeto) {
    if (objeto) objeto->setActive(true);
}

// Hiding has to come before showing: a copy left active in the scene would otherwise stay visible
// beside the drawn one.
void EstadoEscena::onFirstRun() {
    for (const Grupo* g : {&pinzas, &martillos, &tenazas, &codigos, &llavesOxidadas}) desactivar_grupo(*g);
    for (auto* o : {&soplete, &llaveRoja, &llaveAzul, &cajaDeMadera, &electricidad, &madera, &candadoRojo, &candadoAzul,
                    &soga, &tubo})
        if (*o) (*o)->setActive(false);

    using D = EstadoJuego::Dificultad;
    const D dificultad = EstadoJuego::dificultadActual();
    const bool adicionales = EstadoJuego::bloqueosAdicionalesActual();
    // Shared by every listed difficulty. llavesOxidadas stays out because on Facil it depends on
    // the extra-locks option.
    auto herramientas = [&] {
        activar_uno_al_azar(pinzas);
        activar_uno_al_azar(martillos);
        activar_uno_al_azar(tenazas);
        activar_uno_al_azar(codigos);
    };
    switch (dificultad) {
        // Everything is shown here, so adicionales is not consulted. EstadoMenu::bloqueos keeps
        // its lock counts in a separate table, which has to be kept in step with these cases.
        case D::Extrema:
            herramientas();
            activar_uno_al_azar(llavesOxidadas);
            for (auto* o : {&soplete, &llaveRoja, &llaveAzul, &cajaDeMadera, &electricidad, &candadoRojo, &madera,
                            &candadoAzul, &soga, &tubo})
                mostrar(*o);
            break;
        case D::Dificil:
        case D::Fantasma:
            herramientas();
            activar_uno_al_azar(llavesOxidadas);
            for (auto* o : {&llaveRoja, &llaveAzul, &cajaDeMadera, &electricidad, &candadoRojo, &madera, &candadoAzul, &soga})
                mostrar(*o);
            if (adicionales) {
                mostrar(soplete);
                mostrar(tubo);
            }
            break;
        case D::Normal:
            herramientas();
            activar_uno_al_azar(llavesOxidadas);
            for (auto* o : {&llaveRoja, &llaveAzul, &cajaDeMadera, &electricidad, &candadoRojo, &madera, &candadoAzul})
                mostrar(*o);
            if (adicionales) mostrar(soga);
            break;
        case D::Facil:
            herramientas();
            for (auto* o : {&llaveRoja, &electricidad, &candadoRojo, &madera}) mostrar(*o);
            if (adicionales) {
                activar_uno_al_azar(llavesOxidadas);
                for (auto* o : {&llaveAzul, &cajaDeMadera, &candadoAzul}) mostrar(*o);
            }
            break;
        default:
            break;  // a difficulty outside the list shows nothing
    }
}

}  // namespace encerrado
