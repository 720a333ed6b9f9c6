/*
 * Loads the scene "EscenaMenu" on a press, with or without an advertising manager; where there is
 * one, it is told before the load is requested.
 */
#include "interface/ui/BotonMenu.h"

#include "ads/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace encerrado {

void BotonMenu::onPointerDown(const platform::PointerEvent&) {
    if (AdsManager* anuncios = AdsManager::instance.get()) anuncios->OnBackToMenu();
    engine().scenes().load("EscenaMenu");
}

}  // namespace encerrado
