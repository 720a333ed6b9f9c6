/*
 * Plays voices on the default audio device, with one OpenAL source for each voice and one shared
 * buffer for each clip in use. A voice holds its clip strongly while the buffer table holds it
 * weakly, so update can delete a buffer once its clip is gone, knowing no source still has it
 * attached. Calls with an unknown voice id do nothing. The context made current in open must stay
 * so, because the al calls act on the current context.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// A source at one metre sounds at its full volume; past 500 metres it gets no quieter.
constexpr float referenceDistance = 1.0f;
constexpr float maxDistance = 500.0f;

// A point 5 metres ahead, (0, 0, 5), becomes (0, 0, -5).
vec3 toAl(const vec3& v) { return {v.x, v.y, -v.z}; }

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        // What was already opened is given back in reverse order, the context before its device.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the audio device gave no context";
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    if (const ALCchar* n = alcGetString(device_, ALC_DEVICE_SPECIFIER)) deviceName_ = n;
    // With the default rolloff the gain is 1 / distance, the distance being held between the two
    // limits above: 1 up to one metre, 0.5 at two, and 0.002 from 500 metres on.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // The first three numbers are the forward direction, the last three the up direction, already
    // in OpenAL's axes.
    const ALfloat at[6] = {0, 0, -1, 0, 1, 0};
    alListenerfv(AL_ORIENTATION, at);
}

// The order matters. OpenAL refuses to delete a buffer that a source still has attached, so the
// sources go first; the context is then released before it is destroyed, and the device closes
// last.
OpenAlBackend::~OpenAlBackend() {
    for (auto& [id, v] : voices_) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    voices_.clear();
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    buffers_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

VoiceId OpenAlBackend::openVoice(std::string, bool) {
    // Clears an error left by an earlier call, which the check below would otherwise take for a
    // failure of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // Warned about once for each backend, since a game short of sources could come here at
        // every sound.
        if (!warnedNoSource_) Log::warning("the audio device has no more sources: some sounds are not played");
        warnedNoSource_ = true;
        return noVoice;
    }
    alSourcef(source, AL_REFERENCE_DISTANCE, referenceDistance);
    alSourcef(source, AL_MAX_DISTANCE, maxDistance);
    // Ids count up and are not given out again on closing, so an old id finds no voice instead of
    // someone else's.
    const VoiceId id = next_++;
    voices_[id].source = source;
    return id;
}

// Puts a voice back to silent and empty. The stop has to come first, as OpenAL does not let the
// buffer of a playing or paused source be changed. Clearing held keeps a later resume from
// treating the voice as one it paused.
void OpenAlBackend::detach(Voice& v) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v.clip.reset();
    v.held = false;
}

void OpenAlBackend::closeVoice(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    detach(it->second);
    alDeleteSources(1, &it->second.source);
    voices_.erase(it);
}

// Finds or uploads the buffer for a clip; 0 means there is none and the caller plays nothing. The
// table is keyed by address, so a hit counts only if the weak reference still leads to this same
// clip.
unsigned OpenAlBackend::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) {
        if (it->second.clip.lock() == clip) return it->second.buffer;
        // A freed clip's address came back for a new one.
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    // Both channels are counted in the samples: one second of stereo at 44100 Hz is 88200 samples,
    // or 176400 bytes. The size must fit the signed 32-bit ALsizei.
    const std::size_t bytes = clip->samples().size() * sizeof(std::int16_t);
    if (bytes > static_cast<std::size_t>(INT32_MAX)) return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples().data(),
                 static_cast<ALsizei>(bytes), clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        // If no buffer was made the name is still 0, which OpenAL accepts here and ignores.
        alDeleteBuffers(1, &buffer);
        Log::warning("a sound could not be handed to the audio device");
        return 0;
    }
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenAlBackend::play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const std::string&,
                         const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !clip || clip->empty()) return;
    Voice& v = it->second;
    // Makes each play start from the beginning. It also means that a failed upload leaves the
    // voice silent, not playing its former clip.
    detach(v);
    const unsigned buffer = bufferFor(clip);
    if (!buffer) return;
    // This hold keeps the clip, and with it the buffer, alive even if the asset is dropped while
    // it sounds.
    v.clip = clip;
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(v.source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
    alSourcei(v.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    setPlacement(voice, settings.spatial, settings.position);
    alSourcePlay(v.source);
    // A voice started during a pause is put in the same state as those the pause caught, so
    // resuming starts it too.
    if (paused_) {
        alSourcePause(v.source);
        v.held = true;
    }
}

void OpenAlBackend::stop(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) detach(it->second);
}

bool OpenAlBackend::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    // A held voice counts as playing; otherwise the audio system would close paused one-shots as
    // ended.
    return state == AL_PLAYING || (state == AL_PAUSED && it->second.held);
}

void OpenAlBackend::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end())
        alSourcef(it->second.source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void OpenAlBackend::setLoop(VoiceId voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end())
        alSourcei(it->second.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::setPlacement(VoiceId voice, bool spatial, const vec3& position) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const ALuint s = it->second.source;
    // A source that is not spatial sits on the listener.
    alSourcei(s, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    // With relative positions the origin is the listener itself, so the sound has no direction and
    // no loss over distance.
    const vec3 p = spatial ? toAl(position) : vec3(0);
    alSource3f(s, AL_POSITION, p.x, p.y, p.z);
}

void OpenAlBackend::setListener(const vec3& position, const vec3& forward, const vec3& up) {
    const vec3 p = toAl(position), f = toAl(forward), u = toAl(up);
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

// Pausing marks just the sources that were sounding, and resuming restarts just those marked. A
// voice stopped in between has lost its mark in detach and stays silent.
void OpenAlBackend::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (auto& [id, v] : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) {
            alSourcePause(v.source);
            v.held = true;
        } else if (!paused && v.held) {
            if (state == AL_PAUSED) alSourcePlay(v.source);
            v.held = false;
        }
    }
}

void OpenAlBackend::update() {
    // Buffers of clips that nothing holds any more.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            // Erasing gives the next entry, so the loop steps forward only in the other branch.
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

unsigned OpenAlBackend::sourceOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.source;
}

}  // namespace platform
