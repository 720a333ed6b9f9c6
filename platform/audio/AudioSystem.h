#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"

namespace platform {

class AudioListener;
class AudioSource;
class RecordingBackend;

// The engine's sound: the backend, the sources that play, the listener and
// the one-shots. Each frame, after the late-frame calls, it puts every
// playing source at its object and the backend's listener at the first
// enabled AudioListener, and frees the one-shots that have ended.
class AudioSystem : public Subsystem {
public:
    // OpenAL on the default device; the recording backend when headless or
    // when no device opens.
    explicit AudioSystem(Engine& engine);
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    // The record of a run without sound; null when a device plays.
    RecordingBackend* recording() const;

    // A clip once at a point, on a temporary voice freed when the clip ends.
    // An empty clip plays nothing.
    void playClipAtPoint(const Asset<AudioClip>& clip, const vec3& point, float volume = 1);
    std::size_t oneShotCount() const { return oneShots_.size(); }

    // Holds every sound (an advertisement over the game) and lets them go on.
    void pauseAll();
    void resumeAll();
    bool allPaused() const { return paused_; }

    // The first enabled listener, or null.
    AudioListener* listener() const;

    void render() override;

    // Sources and listeners report themselves.
    void sourceStarted(AudioSource& source);
    void sourceClosed(AudioSource& source);
    void listenerEnabled(AudioListener& listener);
    void listenerDisabled(AudioListener& listener);

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<VoiceId> oneShots_;
    bool paused_ = false;
};

}  // namespace platform
