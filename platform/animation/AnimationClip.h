#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace platform {

// A keyframed animation of an object and its descendants, with events at
// chosen times. Read from JSON under assets/ (by custom "*.clip.json"):
//
//   {
//     "length": 1.0,                seconds, required, not negative
//     "loop": false,                optional, false by default
//     "tracks": [ {                 optional
//       "path": "Hoja",             a descendant by names ("Brazo/Mano"); "" is the animated object
//       "property": "rotation",     "position", "rotation", "scale" or "active" (local values);
//                                   with "component", a property that class registered
//       "component": "Image",       optional: a registered component class (see AnimatableProperties)
//       "interpolation": "linear",  optional: "linear" (default) or "step"; "active" is always stepped
//       "keys": [ { "t": 0, "value": [0, 0, 0] }, ... ]   one or more, times in [0, length], in order
//     } ],
//     "events": [ { "t": 0.9, "method": "desactivar_trigger", "int": 2 } ]   "int" optional
//   }
//
// Key values: position and scale [x, y, z]; rotation [x, y, z] in Euler
// degrees (about Z, then X, then Y) or {"x", "y", "z", "w"}, a quaternion;
// active true or false; a property a number, an array of 2 to 4 numbers or a
// colour "#rrggbb" / "#rrggbbaa" (an array of 3 numbers gives a colour alpha 1);
// the keys of a track give the same count of numbers, except that 3 and 4 mix.
// Rotations turn along the shorter arc between two keys, so a turn of 180
// degrees or more needs keys in between. Two keys at the same time make a jump.
class AnimationClip {
public:
    using Json = nlohmann::json;

    enum class Channel { Position, Rotation, Scale, Active, Property };
    enum class Interpolation { Linear, Step };

    // Every value is four numbers: a vector padded with (0, 0, 0, 1), a
    // quaternion as (x, y, z, w), a flag as 0 or 1 in x.
    struct Key {
        double time = 0;
        vec4 value{0, 0, 0, 1};
    };
    struct Track {
        std::string path;
        Channel channel = Channel::Position;
        std::string component;  // property tracks only
        std::string property;   // property tracks only
        int width = 3;          // numbers the keys gave, the most of them (property tracks)
        Interpolation interpolation = Interpolation::Linear;
        std::vector<Key> keys;
    };
    struct Event {
        double time = 0;
        std::string method;
        std::optional<int> argument;
    };

    // The file it was read from, for messages.
    std::string name;
    double length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // in time order; equal times keep the file's order

    static vec4 sample(const Track& track, double time);
    static const char* channelName(Channel channel);
    static quat toQuat(const vec4& value);
    static vec4 fromQuat(const quat& rotation);

    // Null with every problem in `error` ("file: where: what; ...").
    static std::shared_ptr<AnimationClip> load(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<AnimationClip> parse(const Json& data, const std::string& file,
                                                std::vector<std::string>& errors);
    static std::shared_ptr<AnimationClip> parseText(const std::string& text, const std::string& file,
                                                    std::vector<std::string>& errors);
};

}  // namespace platform
