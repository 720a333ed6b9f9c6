#include "platform/services/ServicesModule.h"

#include <SDL.h>

#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PreferenceStore.h"

namespace platform {

namespace {
// SDL creates the folder when asked for it.
std::filesystem::path systemPreferencePath() {
    char* path = SDL_GetPrefPath("", "Encerrado");
    if (!path) {
        Log::warning(std::string("the system's preference path is not available: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}
}  // namespace

void installServices(Engine& engine) {
    // Headless runs keep to a folder they are given (or a temporary one), never the player's own.
    if (!engine.options().headless) DataFolder::setFallback(systemPreferencePath);
    if (!engine.subsystem<Application>()) engine.addSubsystem<Application>();
    if (!engine.subsystem<PreferenceStore>()) engine.addSubsystem<PreferenceStore>();
}

}  // namespace platform
