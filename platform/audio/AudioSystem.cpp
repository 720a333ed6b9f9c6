/*
 * Owns the backend and keeps lists of the sources with open voices, the enabled listeners and the
 * voices of one-shots. Sources and listeners enter and leave through the calls at the end, while
 * render drops dead references, passes positions to the backend and closes one-shots that have
 * ended. Sources drive their own voices through the backend; one-shot voices belong to this class
 * alone.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
std::unique_ptr<AudioBackend> chooseBackend(Engine& engine) {
    if (!engine.options().headless) {
        std::string problem;
        if (auto device = OpenAlBackend::open(problem)) return device;
        Log::info(problem + ": sounds are recorded, not played");
    }
    return std::make_unique<RecordingBackend>(engine.time());
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine) : AudioSystem(engine, chooseBackend(engine)) {}

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : Subsystem(engine), backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() {
    // Runs before the members are destroyed, so the backend is still there to close these voices.
    for (VoiceId v : oneShots_) backend_->closeVoice(v);
}

RecordingBackend* AudioSystem::recording() const { return dynamic_cast<RecordingBackend*>(backend_.get()); }

void AudioSystem::playClipAtPoint(const Asset<AudioClip>& clip, const vec3& point, float volume) {
    if (!clip || clip->empty()) return;
    const VoiceId voice = backend_->openVoice({}, true);
    if (voice == noVoice) return;
    VoiceSettings settings;
    settings.volume = std::clamp(volume, 0.0f, 1.0f);
    settings.spatial = true;
    settings.position = point;
    backend_->play(voice, clip.value, clip.path, settings);
    // From here render polls the voice and closes it. Both backends count a voice held by a pause
    // as playing, so a paused one-shot is kept.
    oneShots_.push_back(voice);
}

void AudioSystem::pauseAll() {
    paused_ = true;
    backend_->setPaused(true);
}

void AudioSystem::resumeAll() {
    paused_ = false;
    backend_->setPaused(false);
}

AudioListener* AudioSystem::listener() const {
    // The list is in order of enabling. If A is enabled before B, A is the ear; once A is disabled
    // and enabled again it stands behind B, and B is the ear.
    for (const auto& l : listeners_)
        if (AudioListener* live = l.get(); live && live->isActiveAndEnabled()) return live;
    return nullptr;
}

void AudioSystem::render() {
    // Must come before the loop below, which uses each reference without a null check.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    for (const auto& ref : sources_) ref->place();
    std::erase_if(listeners_, [](const Ref<AudioListener>& l) { return !l; });
    // Without a listener the backend keeps the last position and direction it was given.
    if (AudioListener* l = listener()) {
        const Transform& t = l->transform();
        backend_->setListener(t.position(), t.forward(), t.up());
    }
    std::erase_if(oneShots_, [&](VoiceId v) {
        if (backend_->isPlaying(v)) return false;
        backend_->closeVoice(v);
        return true;
    });
    // Goes last: the one-shots closed above have let go of their clips, so the backend can free
    // those buffers in this same frame.
    backend_->update();
}

void AudioSystem::sourceStarted(AudioSource& source) {
    for (const auto& s : sources_)
        if (s.get() == &source) return;
    sources_.push_back(&source);
}

void AudioSystem::sourceClosed(AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return !s || s.get() == &source; });
}

void AudioSystem::listenerEnabled(AudioListener& l) {
    // Removing it first keeps a listener from standing in the list twice.
    listenerDisabled(l);
    listeners_.push_back(&l);
}

void AudioSystem::listenerDisabled(AudioListener& l) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return !r || r.get() == &l; });
}

}  // namespace platform
