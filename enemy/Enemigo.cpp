#include "enemy/Enemigo.h"

#include "enemy/AvisoPsicopataDespierte.h"
#include "enemy/DispararRigidbody.h"
#include "enemy/DragRigidbody.h"
#include "enemy/EstadoAlerta.h"
#include "enemy/EstadoPatrulla.h"
#include "enemy/EstadoPersecucion.h"
#include "enemy/Pasos.h"
#include "enemy/VistaPsicopata.h"
#include "enemy/Voz.h"
#include "platform/core/Engine.h"

namespace encerrado {

void installEnemy(platform::Engine&) {
    auto& classes = platform::ClassRegistry::global();
    // The enemy finds his states by these names.
    classes.add<EstadoPatrulla>("EstadoPatrulla");
    classes.add<EstadoAlerta>("EstadoAlerta");
    classes.add<EstadoPersecucion>("EstadoPersecucion");
    classes.add<Voz>("Voz");
    classes.add<Pasos>("Pasos");
    classes.add<VistaPsicopata>("VistaPsicopata");
    classes.add<DragRigidbody>("DragRigidbody");
    classes.add<DispararRigidbody>("DispararRigidbody");
    classes.add<AvisoPsicopataDespierte>("AvisoPsicopataDespierte");
}

}  // namespace encerrado
