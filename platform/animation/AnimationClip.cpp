/*
 * Turns the JSON of an animation clip into an AnimationClip and samples its tracks at a given
 * time. load and parseText obtain the JSON and hand it to parse, which reads the length first,
 * because key and event times are checked against it, and then the tracks and events. One reader
 * is passed down through readTrack, readValue and readEvent and gathers their problems, so a
 * single pass can report several mistakes. A clip comes out if the reader has no problem at all;
 * otherwise the result is null. sample relies on the key order that readTrack enforces.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/animation/AnimationFileReader.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/JsonFile.h"

namespace platform {

namespace {

using Reader = AnimationFileReader;
using Json = nlohmann::json;

// Components the array leaves out keep the padding (0, 0, 0, 1): [2, 3] gives (2, 3, 0, 1).
// maxCount must not pass 4, since the numbers go straight into a vec4. On failure the problem is
// reported and `out` keeps its old value.
bool readNumbers(Reader& r, const Json& j, const std::string& where, int minCount, int maxCount, vec4& out) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > maxCount) {
        const std::string count = minCount == maxCount ? std::to_string(minCount)
                                                       : std::to_string(minCount) + " to " + std::to_string(maxCount);
        r.error(where, "expected an array of " + count + " numbers, found " + jsonTypeName(j) +
                           (j.is_array() ? " of " + std::to_string(j.size()) : ""));
        return false;
    }
    vec4 v{0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        double d = 0;
        if (!r.readNumber(j[i], Reader::at(where, i), d)) return false;
        v[static_cast<glm::length_t>(i)] = static_cast<float>(d);
    }
    out = v;
    return true;
}

// Gives 0 to 15, or -1 for a character that is no hex digit; 'B' is lowered to 'b' and gives 1 +
// 10 = 11.
int hexDigit(char c) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // signed, so the byte goes through unsigned char first.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The caller must have checked that j is a string, as get throws otherwise. "#ff8000" gives
// 255/255, 128/255 and 0/255, about (1, 0.502, 0), and alpha keeps its starting value of 1.
bool readHexColour(Reader& r, const Json& j, const std::string& where, vec4& out) {
    const std::string s = j.get<std::string>();
    vec4 c{1, 1, 1, 1};
    // 7 or 9 characters mean three or four pairs after the '#', so k below stays within 0 to 3.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    for (size_t i = 1, k = 0; ok && i + 1 < s.size(); i += 2, ++k) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        // A bad digit leaves a meaningless number in c, but ok ends the loop and c is dropped
        // before it reaches `out`.
        ok = hi >= 0 && lo >= 0;
        c[static_cast<glm::length_t>(k)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!ok) {
        r.error(where, "expected a colour like \"#rrggbb\" or \"#rrggbbaa\", found '" + s + "'");
        return false;
    }
    out = c;
    return true;
}

// Both spellings end in fromQuat's layout, so one track may mix Euler arrays and quaternion
// objects among its keys.
bool readRotation(Reader& r, const Json& j, const std::string& where, vec4& out) {
    if (j.is_object()) {
        if (!r.isObject(j, where, {"x", "y", "z", "w"})) return false;
        float q[4] = {0, 0, 0, 0};
        const char* names[4] = {"x", "y", "z", "w"};
        for (int i = 0; i < 4; ++i) {
            const Json* m = Reader::member(j, names[i]);
            double d = 0;
            if (!m) {
                r.error(where, std::string("the quaternion has no ") + names[i]);
                return false;
            }
            if (!r.readNumber(*m, Reader::at(where, names[i]), d)) return false;
            q[i] = static_cast<float>(d);
        }
        // The constructor takes w first, while q holds x, y, z, w.
        const quat rotation(q[3], q[0], q[1], q[2]);
        // A quaternion this short has no usable direction, so it is reported and not normalised.
        // Other lengths are accepted: (0, 0, 0, 2) becomes (0, 0, 0, 1).
        if (glm::length(rotation) < 1e-6f) {
            r.error(where, "the quaternion has no length");
            return false;
        }
        out = AnimationClip::fromQuat(glm::normalize(rotation));
        return true;
    }
    vec4 euler;
    // readNumbers would complain about the missing array alone; testing here lets the message name
    // both forms.
    if (!j.is_array()) {
        r.error(where, std::string("expected Euler degrees [x, y, z] or a quaternion {\"x\", \"y\", \"z\", \"w\"}, found ") +
                           jsonTypeName(j));
        return false;
    }
    if (!readNumbers(r, j, where, 3, 3, euler)) return false;
    out = AnimationClip::fromQuat(math::fromEuler(vec3(euler)));
    return true;
}

// Reads one key's value; `width` is the count of numbers it gave.
bool readValue(Reader& r, const Json& j, const std::string& where, AnimationClip::Channel channel, vec4& out,
               int& width) {
    using Channel = AnimationClip::Channel;
    // `width` means something to the caller after success only; a failed read may or may not have
    // set it.
    switch (channel) {
        case Channel::Position:
        case Channel::Scale: width = 3; return readNumbers(r, j, where, 3, 3, out);
        case Channel::Rotation: width = 4; return readRotation(r, j, where, out);
        case Channel::Active: {
            bool on = false;
            width = 1;
            if (!r.readBool(j, where, on)) return false;
            out = vec4(on ? 1.0f : 0.0f, 0, 0, 1);
            return true;
        }
        case Channel::Property:
            if (j.is_number()) {
                double d = 0;
                if (!r.readNumber(j, where, d)) return false;
                out = vec4(static_cast<float>(d), 0, 0, 1);
                width = 1;
                return true;
            }
            // A string is taken as a colour and counts as four numbers even in the short form,
            // since alpha is filled in with 1.
            if (j.is_string()) {
                width = 4;
                return readHexColour(r, j, where, out);
            }
            // The size is stored before it is checked; readNumbers then refuses anything outside 2
            // to 4, so a single number must be written without brackets.
            if (j.is_array()) {
                width = static_cast<int>(j.size());
                return readNumbers(r, j, where, 2, 4, out);
            }
            r.error(where, std::string("expected a number, an array of 2 to 4 numbers or a colour, found ") +
                               jsonTypeName(j));
            return false;
    }
    return false;
}

// A mistake in one field clears `ok` and reading goes on, so that later mistakes are found too.
// Where the rest depends on the faulty part, as with the property or the key list, the function
// returns at once.
void readTrack(Reader& r, const Json& j, const std::string& where, AnimationClip& clip) {
    // An unknown key is reported but does not stop the track from being read and added; parse
    // refuses the whole clip at the end.
    if (!r.isObject(j, where, {"path", "property", "component", "interpolation", "keys"})) return;
    AnimationClip::Track track;
    bool ok = true;
    if (const Json* path = Reader::member(j, "path")) {
        if (path->is_string()) track.path = path->get<std::string>();
        else {
            r.error(Reader::at(where, "path"), std::string("expected a text, found ") + jsonTypeName(*path));
            ok = false;
        }
    }
    const Json* property = Reader::member(j, "property");
    if (!property) {
        r.error(where, "a track needs a \"property\"");
        return;
    }
    if (!r.readName(*property, Reader::at(where, "property"), track.property)) return;
    // "component" decides the channel before the name is looked at: "position" together with a
    // component is a property of that component, not the object's own position.
    if (const Json* component = Reader::member(j, "component")) {
        if (!r.readName(*component, Reader::at(where, "component"), track.component)) return;
        track.channel = AnimationClip::Channel::Property;
    } else if (track.property == "position") track.channel = AnimationClip::Channel::Position;
    else if (track.property == "rotation") track.channel = AnimationClip::Channel::Rotation;
    else if (track.property == "scale") track.channel = AnimationClip::Channel::Scale;
    else if (track.property == "active") track.channel = AnimationClip::Channel::Active;
    else {
        r.error(Reader::at(where, "property"), "unknown property '" + track.property +
                                                   "' (position, rotation, scale, active, or a component's "
                                                   "property with \"component\")");
        return;
    }
    if (const Json* interpolation = Reader::member(j, "interpolation")) {
        const std::string w = Reader::at(where, "interpolation");
        if (interpolation->is_string() && interpolation->get<std::string>() == "linear")
            track.interpolation = AnimationClip::Interpolation::Linear;
        else if (interpolation->is_string() && interpolation->get<std::string>() == "step")
            track.interpolation = AnimationClip::Interpolation::Step;
        else {
            r.error(w, "expected \"linear\" or \"step\", found " + interpolation->dump());
            ok = false;
        }
    }
    // Set after the field is read, so "linear" on an active track is accepted and then overridden;
    // a flag has no value halfway between on and off.
    if (track.channel == AnimationClip::Channel::Active) track.interpolation = AnimationClip::Interpolation::Step;

    const Json* keys = Reader::member(j, "keys");
    const std::string keysWhere = Reader::at(where, "keys");
    if (!keys) {
        r.error(where, "a track needs \"keys\"");
        return;
    }
    if (!r.isArray(*keys, keysWhere)) return;
    if (keys->empty()) {
        r.error(keysWhere, "a track needs at least one key");
        return;
    }
    // -1 means that no key has been stored yet, so the first one sets the width.
    int width = -1;
    for (size_t i = 0; i < keys->size(); ++i) {
        const std::string kw = Reader::at(keysWhere, i);
        const Json& k = (*keys)[i];
        if (!r.isObject(k, kw, {"t", "value"})) {
            ok = false;
            continue;
        }
        AnimationClip::Key key;
        const Json* t = Reader::member(k, "t");
        const Json* value = Reader::member(k, "value");
        if (!t || !value) {
            r.error(kw, "a key needs \"t\" and \"value\"");
            ok = false;
            continue;
        }
        if (!r.readNonNegative(*t, Reader::at(kw, "t"), key.time)) {
            ok = false;
            continue;
        }
        // Skipped while the length is -1, so that a bad length does not bring a further problem
        // for the keys. A time equal to the length is allowed.
        if (clip.length >= 0 && key.time > clip.length) {
            r.error(Reader::at(kw, "t"), "time " + t->dump() + " is past the clip's length " +
                                             Reader::number(clip.length));
            ok = false;
        }
        // Compared with the last key stored, so a key skipped above does not count. Equal times
        // pass; a falling time would break the binary search in sample.
        if (!track.keys.empty() && key.time < track.keys.back().time) {
            r.error(Reader::at(kw, "t"), "keys must be in time order (" + t->dump() + " comes after " +
                                             Reader::number(track.keys.back().time) + ")");
            ok = false;
        }
        int keyWidth = 0;
        if (!readValue(r, *value, Reader::at(kw, "value"), track.channel, key.value, keyWidth)) {
            ok = false;
            continue;
        }
        // Three and four numbers mix: a colour with and without its alpha.
        const bool colourMix = width >= 3 && keyWidth >= 3;
        if (width >= 0 && keyWidth != width && !colourMix) {
            r.error(Reader::at(kw, "value"), "gives " + std::to_string(keyWidth) +
                                                 " numbers where the track's first key gave " + std::to_string(width));
            ok = false;
        }
        // Keeps the widest count: keys of 3, 4 and 3 numbers give 4, and Animator::bindTrack
        // compares that with what the property takes.
        width = std::max(width, keyWidth);
        // A key with a wrong time or width is stored all the same, so the next one is compared
        // with it; `ok` keeps the track out of the clip.
        track.keys.push_back(key);
    }
    // No stored key means that each one failed and cleared `ok`, so a track that gets into the
    // clip has at least one key.
    track.width = width < 0 ? 0 : width;
    if (ok) clip.tracks.push_back(std::move(track));
}

void readEvent(Reader& r, const Json& j, const std::string& where, AnimationClip& clip) {
    if (!r.isObject(j, where, {"t", "method", "int"})) return;
    AnimationClip::Event event;
    const Json* t = Reader::member(j, "t");
    const Json* method = Reader::member(j, "method");
    if (!t || !method) {
        r.error(where, "an event needs \"t\" and \"method\"");
        return;
    }
    bool ok = r.readNonNegative(*t, Reader::at(where, "t"), event.time);
    // The time is compared only if it was read, hence the test of ok.
    if (ok && clip.length >= 0 && event.time > clip.length) {
        r.error(Reader::at(where, "t"), "time " + t->dump() + " is past the clip's length " + Reader::number(clip.length));
        ok = false;
    }
    // readName stands left of && so that it runs, and reports its own problem, even when the time
    // was already wrong.
    ok = r.readName(*method, Reader::at(where, "method"), event.method) && ok;
    // A missing "int" leaves the argument empty, which is not the same as 0: the animator then
    // passes an empty Value to the method.
    if (const Json* argument = Reader::member(j, "int")) {
        int v = 0;
        if (r.readInteger(*argument, Reader::at(where, "int"), v)) event.argument = v;
        else ok = false;
    }
    if (ok) clip.events.push_back(std::move(event));
}

}  // namespace

const char* AnimationClip::channelName(Channel channel) {
    switch (channel) {
        case Channel::Position: return "position";
        case Channel::Rotation: return "rotation";
        case Channel::Scale: return "scale";
        case Channel::Active: return "active";
        case Channel::Property: return "property";
    }
    return "?";
}

// Only the order of the components changes here and in fromQuat, so the two undo each other. The
// padding (0, 0, 0, 1) read as a quaternion is the identity rotation.
quat AnimationClip::toQuat(const vec4& v) { return quat(v.w, v.x, v.y, v.z); }
vec4 AnimationClip::fromQuat(const quat& q) { return vec4(q.x, q.y, q.z, q.w); }

vec4 AnimationClip::sample(const Track& track, double time) {
    const auto& keys = track.keys;
    if (keys.empty()) return vec4(0, 0, 0, 1);
    // Times outside the keys hold the first or last value. After these two returns `time` lies
    // strictly between the first and last key, so the search below finds neither begin() nor end()
    // and the key before it exists.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it is at or before `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& k) { return t < k.time; });
    // With keys at 0, 0.5, 0.5 and 1, time 0.5 makes the key at 1 `next` and the later twin
    // `prev`, so the jump has already happened.
    auto prev = next - 1;
    if (track.interpolation == Interpolation::Step) return prev->value;
    // `next` is after `time` and `prev` is not, so the divisor is above zero. Keys at 1 and 3
    // sampled at 1.5 give 0.5 / 2 = 0.25.
    const float u = static_cast<float>((time - prev->time) / (next->time - prev->time));
    // Mixing quaternions component by component would not keep them at unit length, so rotations
    // go through slerp.
    if (track.channel == Channel::Rotation) return fromQuat(math::slerp(toQuat(prev->value), toQuat(next->value), u));
    // Padding is equal in both keys and comes through unchanged; between a three-number and a
    // four-number colour, alpha runs between 1 and the value given.
    return glm::mix(prev->value, next->value, u);
}

// Problems are appended to `errors`, so what the caller collected before stays in front.
std::shared_ptr<AnimationClip> AnimationClip::parse(const Json& data, const std::string& file,
                                                    std::vector<std::string>& errors) {
    Reader r(file);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = file;
    if (r.isObject(data, "", {"length", "loop", "tracks", "events"})) {
        // Unknown until read: times are checked against it only once it is known.
        clip->length = -1;
        const Json* length = Reader::member(data, "length");
        if (!length) r.error("length", "a clip needs a length in seconds");
        else if (!r.readNonNegative(*length, "length", clip->length)) clip->length = -1;
        if (const Json* loop = Reader::member(data, "loop")) r.readBool(*loop, "loop", clip->loop);
        if (const Json* tracks = Reader::member(data, "tracks"); tracks && r.isArray(*tracks, "tracks"))
            for (size_t i = 0; i < tracks->size(); ++i) readTrack(r, (*tracks)[i], Reader::at("tracks", i), *clip);
        if (const Json* events = Reader::member(data, "events"); events && r.isArray(*events, "events"))
            for (size_t i = 0; i < events->size(); ++i) readEvent(r, (*events)[i], Reader::at("events", i), *clip);
    }
    // Animator::collect walks the events in list order, so this sort also decides the order in
    // which they fire.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    // A clip of no length cannot go round: it is one pose.
    if (clip->length <= 0) clip->loop = false;
    if (clip->length < 0) clip->length = 0;
    // One problem anywhere, an unknown key included, refuses the whole clip, so callers do not get
    // a half-read one.
    if (!r.ok()) {
        errors.insert(errors.end(), r.errors().begin(), r.errors().end());
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::parseText(const std::string& text, const std::string& file,
                                                        std::vector<std::string>& errors) {
    auto data = JsonFile::parse(text, file, errors);
    return data ? parse(*data, file, errors) : nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::load(const std::filesystem::path& file, std::string& error) {
    std::vector<std::string> errors;
    auto data = JsonFile::read(file, errors);
    auto clip = data ? parse(*data, file.string(), errors) : nullptr;
    // `error` is written on failure only, so callers must judge by the pointer and not by the
    // text.
    if (!clip) error = AnimationFileReader::summary(errors);
    return clip;
}

}  // namespace platform
