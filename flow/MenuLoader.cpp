/*
 * Asks the scene manager for scene 1 on first run.
 */
#include "flow/MenuLoader.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace encerrado {

void MenuLoader::onFirstRun() { engine().scenes().load(1); }

}  // namespace encerrado
