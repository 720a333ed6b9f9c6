#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioRequest.h"

namespace platform {

class GameTime;

// Plays nothing and records every request: headless runs, tests, and
// machines without an audio device. A voice counts as playing for its
// clip's length in game time (for ever when it loops), less any time that
// audio was paused.
class RecordingBackend : public AudioBackend {
public:
    // What a voice holds now.
    struct VoiceState {
        std::string source;
        bool oneShot = false;
        std::string clip;
        std::shared_ptr<const AudioClip> clipData;
        VoiceSettings settings;
        bool started = false;
        std::int64_t startTick = 0;
        std::optional<std::int64_t> heldSince;  // paused by pauseAll at this tick
    };

    explicit RecordingBackend(const GameTime& time) : time_(time) {}

    std::string_view name() const override { return "recording"; }
    VoiceId openVoice(std::string source, bool oneShot) override;
    void closeVoice(VoiceId voice) override;
    void play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const std::string& clipPath,
              const VoiceSettings& settings) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void setLoop(VoiceId voice, bool loop) override;
    void setPlacement(VoiceId voice, bool spatial, const vec3& position) override;
    void setListener(const vec3& position, const vec3& forward, const vec3& up) override;
    void setPaused(bool paused) override;

    const std::vector<AudioRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // Voices open now (sources that played, one-shots not yet freed).
    std::size_t openVoices() const { return voices_.size(); }
    const VoiceState* voice(VoiceId voice) const;
    const vec3& listenerPosition() const { return listenerPosition_; }
    const vec3& listenerForward() const { return listenerForward_; }

private:
    std::int64_t now() const;
    // The tick at which the voice's clip ends, not counting a hold in force.
    std::int64_t endTick(const VoiceState& v) const;
    void record(AudioRequest::Kind kind, VoiceId id, const VoiceState* v);

    const GameTime& time_;
    std::map<VoiceId, VoiceState> voices_;
    VoiceId next_ = 1;
    std::vector<AudioRequest> requests_;
    vec3 listenerPosition_{0};
    vec3 listenerForward_{0, 0, 1};
    bool paused_ = false;
};

}  // namespace platform
