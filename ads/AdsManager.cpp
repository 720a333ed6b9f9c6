#include "ads/AdsManager.h"

#include "platform/core/Engine.h"

namespace encerrado {

void AdsManager::onCreate() {
    if (instance && instance.get() != this) {
        engine().destroy(object());
        return;
    }
    instance = this;
    object().markPersistent();
}

}  // namespace encerrado
