#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::models {

// The models in the player's hands and their animators. Each in-hand model
// is an object with the animator and one child, "Modelo", that draws the
// item; the clips move "Modelo" (its local position and rotation, keyed in
// every clip) from below the view into the pose it is held in, and the
// torch's flame and the shotgun's flash below it. A model rests in its held
// pose ("Reposo", the first state) until a state is played.
class HandMotion {
public:
    static constexpr const char* animated = "Modelo";

    // One animator: the states it plays and the item it holds.
    struct Controller {
        std::string name;   // file stem
        std::string model;  // the item's look (ItemShapes)
        std::vector<std::string> states;
    };
    // One of the hands' models, in the order of the hands' children: its
    // field name, the item it shows and the animator it carries ("" for the
    // model shown without a state).
    struct Holder {
        std::string field, model, controller;
    };
    struct ClipInfo {
        std::string controller, state, file;
        double length = 0;
        std::string use;
    };

    static constexpr const char* restState = "Reposo";

    static const std::vector<Controller>& controllers();
    static const std::vector<Holder>& holders();
    static const Controller* controller(const std::string& name);
    static std::vector<ClipInfo> clips();

    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const Controller& c, const std::string& clipFolder);
};

}  // namespace tools::models
