#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace platform {

// Sound through OpenAL Soft on the default device. Each voice is an OpenAL
// source; each clip is uploaded once into a buffer, freed when no voice and
// no asset hold the clip any more. OpenAL's axes have Z backward, so every
// position and direction crosses with its Z negated.
class OpenAlBackend : public AudioBackend {
public:
    // Null, with `error` set, when no device or context can be had.
    static std::unique_ptr<OpenAlBackend> open(std::string& error);
    ~OpenAlBackend() override;

    std::string_view name() const override { return "OpenAL"; }
    const std::string& deviceName() const { return deviceName_; }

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
    void update() override;

    // The OpenAL source behind a voice (0 when none), for tests.
    unsigned sourceOf(VoiceId voice) const;
    std::size_t bufferCount() const { return buffers_.size(); }

private:
    struct Voice {
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;
        bool held = false;  // paused by setPaused
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };

    OpenAlBackend(ALCdevice_struct* device, ALCcontext_struct* context);
    unsigned bufferFor(const std::shared_ptr<const AudioClip>& clip);
    void detach(Voice& voice);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::string deviceName_;
    std::map<VoiceId, Voice> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
    VoiceId next_ = 1;
    bool paused_ = false;
    bool warnedNoSource_ = false;
};

}  // namespace platform
