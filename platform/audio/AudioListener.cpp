/*
 * Enters the component in the audio system's list when it is enabled and takes it out when
 * disabled; without that subsystem, nothing happens.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

void AudioListener::onEnable() {
    if (AudioSystem* a = engine().subsystem<AudioSystem>()) a->listenerEnabled(*this);
}

void AudioListener::onDisable() {
    if (AudioSystem* a = engine().subsystem<AudioSystem>()) a->listenerDisabled(*this);
}

}  // namespace platform
