/*
 * Connects the window to the interface, the application and the advertising service: the
 * constructor registers a hit test and a focus callback, and each readInput passes the current
 * window size on. Without a window both do nothing.
 */
#include "app/WindowBridge.h"

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/physics/LookArea.h"
#include "platform/services/Application.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/window/Window.h"

namespace encerrado {

WindowBridge::WindowBridge(platform::Engine& engine) : Subsystem(engine) {
    auto* window = engine.subsystem<platform::Window>();
    if (!window) return;
    if (auto* ui = engine.subsystem<platform::ui::InterfaceSystem>())
        window->setInterfaceHitTest([ui](platform::vec2 p) {
            // The look pad's area is the view itself: a click there captures the mouse.
            platform::SceneObject* hit = ui->hitTest(p);
            // An object with a LookArea gives false, just as empty space does.
            return hit && !hit->getComponent<platform::LookArea>();
        });
    window->onFocusChanged(alive_, [&engine](bool focused) {
        // The flag is inverted: losing focus arrives as false and becomes notifyPause(true).
        if (auto* app = engine.subsystem<platform::Application>()) app->notifyPause(!focused);
    });
}

void WindowBridge::readInput() {
    auto* window = engine().subsystem<platform::Window>();
    if (!window) return;
    const platform::vec2 size(window->size());
    if (auto* ui = engine().subsystem<platform::ui::InterfaceSystem>()) ui->setScreenSize(size);
    if (auto* ads = engine().subsystem<platform::AdService>()) ads->setViewSize(size);
}

}  // namespace encerrado
