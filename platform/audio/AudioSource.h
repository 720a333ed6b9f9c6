#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentClass.h"

namespace platform {

class AudioSystem;

// Plays a clip at its object. Changes of volume and looping apply at once,
// also to a clip that is playing; a new clip stops the old one. Disabling the
// source, or hiding its object, stops it. With playOnEnable set (scene data)
// it plays each time it is enabled. A source that is not spatial sounds the
// same wherever the listener is.
//
// Scene data: "clip" (a WAV or Ogg path), "volume" (0 to 1, default 1),
// "loop", "playOnEnable", "spatial" (all false by default).
class AudioSource : public Component {
public:
    static void declare(ClassBuilder<AudioSource>& c);

    const Asset<AudioClip>& clip() const { return clip_; }
    void setClip(Asset<AudioClip> clip);
    float volume() const { return volume_; }
    // Kept between 0 and 1.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool spatial() const { return spatial_; }
    void setSpatial(bool spatial);
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool play) { playOnEnable_ = play; }

    // From the start, also when it is playing. An empty clip plays nothing;
    // a disabled source or one on a hidden object plays nothing and warns.
    void play();
    void stop();
    bool isPlaying() const;

    // The backend's voice, once it has played (noVoice before).
    VoiceId voice() const { return voice_; }
    // Engine side: the voice follows the object.
    void place();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    AudioSystem* system() const;
    VoiceSettings settings() const;
    void closeVoice();

    Asset<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool spatial_ = false;
    bool playOnEnable_ = false;
    VoiceId voice_ = noVoice;
};

}  // namespace platform
