/*
 * Fills the global class registry with the component classes of the interface, pairing each C++
 * type with a text name. One function makes all the entries and keeps no state of its own; the
 * registry holds the result. Adding a class takes two edits here: its header among the includes
 * and its entry in the function. In each entry the text repeats the type's own name letter for
 * letter, capitals and underscores included.
 */
#include "interface/Interface.h"

#include "interface/audio/Agitacion.h"
#include "interface/audio/AudioCorrector.h"
#include "interface/audio/Musica.h"
#include "interface/developer/CaptureScreen.h"
#include "interface/developer/DesactivarElementos.h"
#include "interface/effects/ControladorPrimeraPersona.h"
#include "interface/effects/Copiar.h"
#include "interface/effects/EventosAnimacion.h"
#include "interface/effects/EventosAudio.h"
#include "interface/effects/EventosCollider.h"
#include "interface/effects/EventosObjetos.h"
#include "interface/effects/Guardado.h"
#include "interface/effects/Mirar.h"
#include "interface/effects/Mirar_A.h"
#include "interface/effects/Parpadeo.h"
#include "interface/effects/Posicionar.h"
#include "interface/effects/SeguirCharacter.h"
#include "interface/effects/TVCanvasControl.h"
#include "interface/effects/TV_Effect.h"
#include "interface/effects/Tags.h"
#include "interface/effects/VHSCanvasControl.h"
#include "interface/effects/VHS_Effect.h"
#include "interface/localisation/ActivacionPorIdioma.h"
#include "interface/localisation/BotonIdioma.h"
#include "interface/localisation/IdiomaSeleccion.h"
#include "interface/localisation/ManagerIdioma.h"
#include "interface/localisation/UI_Traducir.h"
#include "interface/ui/BotonArrojar.h"
#include "interface/ui/BotonMenu.h"
#include "interface/ui/BotonResumir.h"
#include "interface/ui/DejarCaer.h"
#include "interface/ui/Disparar.h"
#include "interface/ui/Sensibilidad.h"
#include "interface/ui/Soltar.h"
#include "interface/ui/UI_Agacharse.h"
#include "interface/ui/UI_Bloqueos_Traducc.h"
#include "interface/ui/UI_Canvas.h"
#include "interface/ui/UI_Configuracion.h"
#include "interface/ui/UI_Cuadro.h"
#include "interface/ui/UI_Disparar.h"
#include "interface/ui/UI_Fotografia.h"
#include "interface/ui/UI_Hora.h"
#include "interface/ui/UI_Jugar.h"
#include "interface/ui/UI_Opciones.h"
#include "interface/ui/UI_Salir.h"
#include "interface/ui/UI_Saltar.h"
#include "interface/ui/UI_SonidoAlClickear.h"
#include "platform/core/Engine.h"

namespace encerrado {

// The engine parameter is unnamed because nothing here depends on it: the entries go to the global
// registry.
void installInterfaceClasses(platform::Engine&) {
    // Taken by reference, so that the entries land in the global registry itself and not in a
    // local copy.
    auto& classes = platform::ClassRegistry::global();
    // The compiler checks the type in angle brackets but not the text beside it: a misspelt name
    // still builds. Change both together when a class is renamed.
    classes.add<ManagerIdioma>("ManagerIdioma");
    classes.add<UI_Traducir>("UI_Traducir");
    classes.add<ActivacionPorIdioma>("ActivacionPorIdioma");
    classes.add<IdiomaSeleccion>("IdiomaSeleccion");
    classes.add<BotonIdioma>("BotonIdioma");
    classes.add<UI_Canvas>("UI_Canvas");
    classes.add<UI_Agacharse>("UI_Agacharse");
    classes.add<UI_Disparar>("UI_Disparar");
    classes.add<UI_Fotografia>("UI_Fotografia");
    classes.add<BotonArrojar>("BotonArrojar");
    classes.add<DejarCaer>("DejarCaer");
    classes.add<Soltar>("Soltar");
    classes.add<Disparar>("Disparar");
    classes.add<UI_Configuracion>("UI_Configuracion");
    classes.add<BotonResumir>("BotonResumir");
    classes.add<BotonMenu>("BotonMenu");
    classes.add<UI_Hora>("UI_Hora");
    classes.add<Sensibilidad>("Sensibilidad");
    classes.add<UI_Jugar>("UI_Jugar");
    classes.add<UI_Opciones>("UI_Opciones");
    classes.add<UI_Salir>("UI_Salir");
    classes.add<UI_SonidoAlClickear>("UI_SonidoAlClickear");
    classes.add<UI_Cuadro>("UI_Cuadro");
    classes.add<UI_Bloqueos_Traducc>("UI_Bloqueos_Traducc");
    classes.add<Parpadeo>("Parpadeo");
    classes.add<Mirar>("Mirar");
    classes.add<Mirar_A>("Mirar_A");
    classes.add<EventosAnimacion>("EventosAnimacion");
    classes.add<EventosAudio>("EventosAudio");
    classes.add<EventosCollider>("EventosCollider");
    classes.add<EventosObjetos>("EventosObjetos");
    classes.add<ControladorPrimeraPersona>("ControladorPrimeraPersona");
    classes.add<Tags>("Tags");
    // An entry names the class only. Members such as its `objetivo` get their text names in the
    // class's own declare.
    classes.add<Copiar>("Copiar");
    classes.add<Posicionar>("Posicionar");
    classes.add<SeguirCharacter>("SeguirCharacter");
    classes.add<Guardado>("Guardado");
    // Agitacion has no declare of its own, while AudioCorrector and Musica do; the same call takes
    // both kinds.
    classes.add<Agitacion>("Agitacion");
    classes.add<AudioCorrector>("AudioCorrector");
    classes.add<Musica>("Musica");
    // Listed apart from the other classes of interface/ui, so search the whole list before adding
    // a name.
    classes.add<UI_Saltar>("UI_Saltar");
    classes.add<VHS_Effect>("VHS_Effect");
    classes.add<VHSCanvasControl>("VHSCanvasControl");
    classes.add<TV_Effect>("TV_Effect");
    classes.add<TVCanvasControl>("TVCanvasControl");
    // The developer tools are registered like the rest, with no build switch around them.
    classes.add<CaptureScreen>("CaptureScreen");
    classes.add<DesactivarElementos>("DesactivarElementos");
}

}  // namespace encerrado
