#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/floorplan/Footprint.h"

namespace platform {
class Engine;
class SceneObject;
struct PreparedScene;
}  // namespace platform

namespace tools::floorplan {

// Reads a scene file the way the game does (templates expanded, components
// made with their fields, references resolved) without running it, and sorts
// what it holds into storeys: floors, walls, doors, stairs, furniture, the
// items and locks of the scene state, lamps, the player and the zones
// where something happens to him.
class SceneSurvey {
public:
    // `sceneFile` is relative to the engine's assets folder. False with
    // `error` set when the scene has errors or no floor at all.
    bool read(platform::Engine& engine, const std::filesystem::path& sceneFile, std::string& error);

    const std::vector<Storey>& storeys() const { return storeys_; }
    // The corners of everything drawn, on the plan.
    glm::vec2 boundsMin() const { return min_; }
    glm::vec2 boundsMax() const { return max_; }

    // The components whose triggers are drawn as zones.
    static constexpr const char* zoneClasses[] = {"Caida",      "PisoCrujiente", "Inestable", "ZonaPeligrosa",
                                                  "PuntoCiego", "ZonaMortal",    "ZonaPerro"};

    // A file name from a storey's name: "Planta baja" gives "planta-baja".
    static std::string slug(const std::string& name);

private:
    void survey(const platform::PreparedScene& scene);
    void collect(platform::SceneObject& object);
    void sortIntoStoreys();

    // Shapes before they are given a storey, with the object each comes from.
    struct Raw {
        Footprint shape;
        const platform::SceneObject* object;
    };
    std::vector<Raw> shapes_;
    // The floors that `Caida` components make give way.
    std::set<const platform::SceneObject*> givingWay_;
    std::vector<Storey> storeys_;
    glm::vec2 min_{0}, max_{0};
};

}  // namespace tools::floorplan
