/*
 * Turns a component's play, stop and setting calls into calls on one backend voice. The voice is
 * opened by the first play that gets through the checks and reused by later ones, until disabling
 * or destroying the source closes it. While it is open, the audio system lists the source and
 * calls place each frame. Settings changed without a voice are just stored, and the next play
 * hands them over together.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

void AudioSource::declare(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("loop", &AudioSource::loop_)
        .field("playOnEnable", &AudioSource::playOnEnable_)
        .field("spatial", &AudioSource::spatial_)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop);
}

AudioSystem* AudioSource::system() const { return engine().subsystem<AudioSystem>(); }

VoiceSettings AudioSource::settings() const {
    VoiceSettings s;
    s.volume = volume_;
    s.loop = loop_;
    s.spatial = spatial_;
    s.position = transform().position();
    return s;
}

void AudioSource::setClip(Asset<AudioClip> clip) {
    // Clips are compared by pointer, so setting the one already playing does not interrupt it.
    if (clip.value != clip_.value && isPlaying()) stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSystem* a = system(); a && voice_ != noVoice) a->backend().setVolume(voice_, volume_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (AudioSystem* a = system(); a && voice_ != noVoice) a->backend().setLoop(voice_, loop_);
}

void AudioSource::setSpatial(bool spatial) {
    spatial_ = spatial;
    place();
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning(describe() + ": a disabled audio source plays nothing");
        return;
    }
    AudioSystem* a = system();
    if (!a || !clip_ || clip_->empty()) return;
    if (voice_ == noVoice) {
        voice_ = a->backend().openVoice(object().path(), false);
        // With no voice to be had the source stays unlisted, and the next play tries again.
        if (voice_ == noVoice) return;
        a->sourceStarted(*this);
    }
    a->backend().play(voice_, clip_.value, clip_.path, settings());
}

void AudioSource::stop() {
    if (AudioSystem* a = system(); a && voice_ != noVoice) a->backend().stop(voice_);
}

bool AudioSource::isPlaying() const {
    AudioSystem* a = system();
    return a && voice_ != noVoice && a->backend().isPlaying(voice_);
}

void AudioSource::place() {
    if (AudioSystem* a = system(); a && voice_ != noVoice)
        a->backend().setPlacement(voice_, spatial_, transform().position());
}

// A stop is sent just for a voice still sounding, so a clip that ended by itself leaves no Stop in
// the recording backend's list. The id is cleared last because the calls before it need it; a
// second call, as when onDestroy follows onDisable, then returns early.
void AudioSource::closeVoice() {
    AudioSystem* a = system();
    if (!a || voice_ == noVoice) return;
    if (a->backend().isPlaying(voice_)) a->backend().stop(voice_);
    a->backend().closeVoice(voice_);
    a->sourceClosed(*this);
    voice_ = noVoice;
}

// Scene data writes the field directly, past setVolume's clamp: 1.5 becomes 1 here.
void AudioSource::onCreate() { volume_ = std::clamp(volume_, 0.0f, 1.0f); }

void AudioSource::onEnable() {
    if (playOnEnable_) play();
}

void AudioSource::onDisable() { closeVoice(); }

void AudioSource::onDestroy() { closeVoice(); }

}  // namespace platform
