/*
 * Adds the window subsystem unless the run is headless or already has one, and turns a failed open
 * into a logged error and a quit request.
 */
#include "platform/window/WindowModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/window/Window.h"

namespace platform {

void installWindow(Engine& engine) {
    if (engine.options().headless || engine.subsystem<Window>()) return;
    Window& window = engine.addSubsystem<Window>();
    if (!window.isOpen()) {
        Log::error(window.openError() + " (run with --headless to play without a window)");
        engine.requestQuit();
    }
}

}  // namespace platform
