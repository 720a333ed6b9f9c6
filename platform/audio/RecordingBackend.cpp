/*
 * Stands in for a device: it makes no sound but works out from game time what would be playing,
 * and lists the requests made. A voice keeps its start tick, and its end follows from the clip's
 * length, so nothing has to be advanced each frame. Plays, stops and changes of pause are listed;
 * changes of volume, loop and placement alter just the voice's state.
 */
#include "platform/audio/RecordingBackend.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameTime.h"

namespace platform {

namespace {
std::int64_t lengthTicks(const AudioClip* clip) {
    if (!clip) return 0;
    // Rounded up so that a clip is not cut short: a length of 100.2 ticks counts as 101.
    return static_cast<std::int64_t>(std::ceil(clip->length() * GameTime::ticksPerSecond));
}
}  // namespace

std::int64_t RecordingBackend::now() const { return time_.ticks(); }

std::int64_t RecordingBackend::endTick(const VoiceState& v) const { return v.startTick + lengthTicks(v.clipData.get()); }

VoiceId RecordingBackend::openVoice(std::string source, bool oneShot) {
    const VoiceId id = next_++;
    VoiceState& v = voices_[id];
    v.source = std::move(source);
    v.oneShot = oneShot;
    return id;
}

void RecordingBackend::closeVoice(VoiceId voice) { voices_.erase(voice); }

void RecordingBackend::play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const std::string& clipPath,
                            const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !clip || clip->empty()) return;
    VoiceState& v = it->second;
    v.clip = clipPath;
    v.clipData = clip;
    v.settings = settings;
    // Stays set when the clip runs out by itself; isPlaying finds the end by comparing ticks.
    v.started = true;
    v.startTick = now();
    v.heldSince.reset();
    // A voice started during a pause is held from its first tick, so all of the clip is left when
    // sounds resume.
    if (paused_) v.heldSince = now();
    record(v.oneShot ? AudioRequest::Kind::OneShot : AudioRequest::Kind::Play, voice, &v);
}

void RecordingBackend::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.started = false;
    it->second.heldSince.reset();
    // Listed even if the voice had already gone quiet. The clip and settings are still in place,
    // so the request can name them.
    record(AudioRequest::Kind::Stop, voice, &it->second);
}

bool RecordingBackend::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const VoiceState& v = it->second;
    if (!v.started) return false;
    if (v.heldSince || v.settings.loop) return true;
    // The end tick itself is outside: a clip of 60 ticks started at 100 plays through tick 159 and
    // has ended at 160.
    return now() < endTick(v);
}

void RecordingBackend::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.volume = volume;
}

void RecordingBackend::setLoop(VoiceId voice, bool loop) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    VoiceState& v = it->second;
    if (v.settings.loop && !loop && v.started) {
        // The pass under way is the last one: move the start to its beginning.
        const std::int64_t length = lengthTicks(v.clipData.get());
        // For a held voice, time stopped counting when the pause began.
        const std::int64_t at = v.heldSince.value_or(now());
        // The integer division drops the part of a pass. With a length of 60, a start at 100 and
        // the time at 250, two full passes are over: the start moves to 220 and the voice ends at
        // 280.
        if (length > 0 && at > v.startTick) v.startTick += (at - v.startTick) / length * length;
    }
    v.settings.loop = loop;
}

void RecordingBackend::setPlacement(VoiceId voice, bool spatial, const vec3& position) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.settings.spatial = spatial;
        it->second.settings.position = position;
    }
}

void RecordingBackend::setListener(const vec3& position, const vec3& forward, const vec3&) {
    listenerPosition_ = position;
    listenerForward_ = forward;
}

void RecordingBackend::setPaused(bool paused) {
    // A repeated pause must not get through: held voices count as playing, so their heldSince
    // would move to the later time and the ticks between would count as played.
    if (paused == paused_) return;
    const std::int64_t t = now();
    for (auto& [id, v] : voices_) {
        if (paused) {
            if (isPlaying(id)) v.heldSince = t;
        } else if (v.heldSince) {
            // The start moves on by the length of the pause. Started at 100, held at 130 and
            // resumed at 200, a voice gets the start 170 and has still played 30 ticks.
            v.startTick += t - *v.heldSince;
            v.heldSince.reset();
        }
    }
    paused_ = paused;
    record(paused ? AudioRequest::Kind::PauseAll : AudioRequest::Kind::ResumeAll, noVoice, nullptr);
}

const RecordingBackend::VoiceState* RecordingBackend::voice(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

// Copies the voice's state as it is now, so later changes do not alter the entry; callers
// therefore update the voice first. Pauses pass null and keep the defaults.
void RecordingBackend::record(AudioRequest::Kind kind, VoiceId id, const VoiceState* v) {
    AudioRequest r;
    r.kind = kind;
    r.time = GameTime::toSeconds(now());
    r.voice = id;
    if (v) {
        r.source = v->source;
        r.point = v->settings.position;
        r.clip = v->clip;
        r.volume = v->settings.volume;
        r.loop = v->settings.loop;
    }
    requests_.push_back(std::move(r));
}

}  // namespace platform
