#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The states of an animation state machine, its integer parameters and the
// transitions between states. Read from JSON under assets/ (by custom
// "*.controller.json"):
//
//   {
//     "parameters": { "Estado": 0 },      optional: integers by name, with their initial values
//     "defaultState": "Cerrada",          optional: the first state when absent
//     "states": [ {                       one or more, names unique
//       "name": "Abrir",
//       "clip": "animations/puerta_abrir.clip.json",   optional: a state without a clip holds
//                                                      the initial pose
//       "speed": 1,                       optional, not negative, 1 by default
//       "loop": false                     optional: replaces the clip's own loop flag
//     } ],
//     "transitions": [ {                  optional
//       "from": "Cerrada",                a state, or "*" for any state
//       "to": "Abrir",
//       "conditions": [ { "parameter": "Estado", "is": "equals", "value": 1 } ],
//                                         "is": "equals", "notEquals", "greater" or "less"; all must hold
//       "atEnd": false,                   optional: only when the state's clip reaches its end
//       "fade": 0.25                      optional: cross-fade seconds, 0 by default
//     } ]
//   }
//
// A transition needs conditions, "atEnd" or both. Transitions from any state
// are tried first, then those of the current state, each list in file order;
// a transition from any state never restarts the state that is playing.
class AnimatorController {
public:
    using Json = nlohmann::json;

    enum class Compare { Equals, NotEquals, Greater, Less };

    struct Parameter {
        std::string name;
        int initial = 0;
    };
    struct State {
        std::string name;
        std::string clip;  // asset path; empty for none
        float speed = 1;
        std::optional<bool> loop;
    };
    struct Condition {
        int parameter = 0;  // index into parameters
        Compare compare = Compare::Equals;
        int value = 0;
        bool holds(int current) const;
    };
    static constexpr int anyState = -1;
    struct Transition {
        int from = anyState;  // state index, or anyState
        int to = 0;
        std::vector<Condition> conditions;
        bool atEnd = false;
        float fade = 0;
    };

    // The file it was read from, for messages.
    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    int stateIndex(std::string_view state) const;
    int parameterIndex(std::string_view parameter) const;

    // Null with every problem in `error` ("file: where: what; ...").
    static std::shared_ptr<AnimatorController> load(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<AnimatorController> parse(const Json& data, const std::string& file,
                                                     std::vector<std::string>& errors);
    static std::shared_ptr<AnimatorController> parseText(const std::string& text, const std::string& file,
                                                         std::vector<std::string>& errors);
};

}  // namespace platform
