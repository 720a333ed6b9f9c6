#include "ads/AdsManager.h"

#include "platform/core/Engine.h"

namespace encerrado {

void AdsManager::onCreate() { publishPersistent(instance); }

}  // namespace encerrado
