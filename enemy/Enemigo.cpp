/*
 * Enters the component classes of the enemy and of the house's noise sources and zones in the
 * global class registry, each under a text name. The registry is shared by the whole process,
 * which is why the engine argument is left unnamed.
 */
#include "enemy/Enemigo.h"

#include "enemy/AvisoPsicopataDespierte.h"
#include "enemy/Caida.h"
#include "enemy/DispararRigidbody.h"
#include "enemy/DragRigidbody.h"
#include "enemy/EstadoAlerta.h"
#include "enemy/EstadoPatrulla.h"
#include "enemy/EstadoPersecucion.h"
#include "enemy/Inestable.h"
#include "enemy/PatrullaDePolicia.h"
#include "enemy/Pasos.h"
#include "enemy/PisoCrujiente.h"
#include "enemy/PuntoCiego.h"
#include "enemy/VistaPsicopata.h"
#include "enemy/Voz.h"
#include "enemy/ZonaMortal.h"
#include "enemy/ZonaPeligrosa.h"
#include "enemy/ZonaPerro.h"
#include "platform/core/Engine.h"

namespace encerrado {

void installEnemy(platform::Engine&) {
    // Type and name are given separately: renaming a C++ class leaves its registered name alone,
    // while changing the string breaks whatever looks the class up by it.
    auto& classes = platform::ClassRegistry::global();
    // The enemy finds his states by these names.
    classes.add<EstadoPatrulla>("EstadoPatrulla");
    classes.add<EstadoAlerta>("EstadoAlerta");
    classes.add<EstadoPersecucion>("EstadoPersecucion");
    // The states lean on some of these: all three ask Voz for a line, and the chase reads
    // VistaPsicopata.
    classes.add<Voz>("Voz");
    classes.add<Pasos>("Pasos");
    classes.add<VistaPsicopata>("VistaPsicopata");
    classes.add<DragRigidbody>("DragRigidbody");
    classes.add<DispararRigidbody>("DispararRigidbody");
    classes.add<AvisoPsicopataDespierte>("AvisoPsicopataDespierte");
    // The noise sources and zones of the house.
    classes.add<Caida>("Caida");
    classes.add<Inestable>("Inestable");
    classes.add<PatrullaDePolicia>("PatrullaDePolicia");
    classes.add<PisoCrujiente>("PisoCrujiente");
    classes.add<PuntoCiego>("PuntoCiego");
    classes.add<ZonaMortal>("ZonaMortal");
    classes.add<ZonaPeligrosa>("ZonaPeligrosa");
    classes.add<ZonaPerro>("ZonaPerro");
}

}  // namespace encerrado
