#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace tools::floorplan {

// One thing of the scene as the plan sees it from above: where it stands on
// the ground (x and z of the world, metres), how high it reaches and what it is.
struct Footprint {
    enum class Kind { Floor, Wall, Railing, Furniture, Element, Stairs, Door, FinalDoor, Item, Lock, Lamp, Player, Marker, Zone };

    Kind kind = Kind::Furniture;
    std::vector<glm::vec2> outline;  // convex, corners in order; empty for a point
    glm::vec2 centre{0};
    float bottom = 0, top = 0;       // world heights
    glm::vec2 facing{0, 1};          // stairs: way up; doors: the side they open to; player: the view
    glm::vec2 hinge{0};              // doors: the leaf's hinge
    float width = 0;                 // doors: the leaf's width
    std::string name;                // the scene object's name
    std::string room;                // floors: the room they belong to
    std::string group;               // items and locks: the scene state's field that lists them
    std::string zone;                // zones: the class of the trigger's component, or "Piso" for a landing
    bool enclosed = false;           // items: inside a drawer or cupboard
};

// The things of one storey, from its floor level up to the next.
struct Storey {
    std::string name;  // the scene object that holds the storey's floors
    float level = 0;   // the height of its floors
    std::vector<Footprint> shapes;
};

}  // namespace tools::floorplan
