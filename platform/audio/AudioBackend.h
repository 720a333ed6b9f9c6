#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class AudioClip;

// One voice of a backend: a source that plays one clip at a time.
using VoiceId = std::uint32_t;
inline constexpr VoiceId noVoice = 0;

// How a voice plays its clip. Positions are world positions (X right, Y up,
// Z forward); a voice that is not spatial sounds the same wherever it is.
struct VoiceSettings {
    float volume = 1;
    bool loop = false;
    bool spatial = false;
    vec3 position{0};
};

// Where sound goes: a device (OpenAL) or a record that tests read.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;

    // `source` names who plays (an object's path; empty for a one-shot).
    // noVoice when no voice can be had.
    virtual VoiceId openVoice(std::string source, bool oneShot) = 0;
    // Stops it first.
    virtual void closeVoice(VoiceId voice) = 0;

    // Plays from the start, replacing what the voice played.
    virtual void play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const std::string& clipPath,
                      const VoiceSettings& settings) = 0;
    virtual void stop(VoiceId voice) = 0;
    // True from play until the clip ends (never, when looping) or stop; a
    // voice held by pauseAll still counts as playing.
    virtual bool isPlaying(VoiceId voice) const = 0;

    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setLoop(VoiceId voice, bool loop) = 0;
    virtual void setPlacement(VoiceId voice, bool spatial, const vec3& position) = 0;
    virtual void setListener(const vec3& position, const vec3& forward, const vec3& up) = 0;

    // Holds every voice where it is, and lets them go on.
    virtual void setPaused(bool paused) = 0;

    // Once a frame, after voices and the listener were placed.
    virtual void update() {}
};

}  // namespace platform
