/*
 * Makes the audio classes known to the registry, gives the asset store its clip loader and adds
 * the audio subsystem to the engine.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

void installAudio(Engine& engine) {
    ClassRegistry::global().add<AudioSource>("AudioSource");
    ClassRegistry::global().add<AudioListener>("AudioListener");
    // Loader and subsystem are each added after a check that none is there, so a subsystem added
    // beforehand is kept.
    if (!AssetStore::hasLoader<AudioClip>())
        AssetStore::registerLoader<AudioClip>([](const std::filesystem::path& file, std::string& error) {
            return std::static_pointer_cast<void>(AudioClip::load(file, error));
        });
    if (!engine.subsystem<AudioSystem>()) engine.addSubsystem<AudioSystem>();
}

}  // namespace platform
