/*
 * Builds the menu loader's two clips and its controller directly, with no clip list to loop over.
 * The lighting rule stands twice, as a count in shown and as keys in loadingClipJson, so a change
 * to one must be made in the other.
 */
#include "tools/rig/LoaderMotion.h"

#include <cmath>
#include <string>

namespace tools::rig {

int LoaderMotion::shown(double t) {
    // The remainder stays below length, so the count runs from 0 to 3. At t = 1.6 the round is at
    // 0.6, which gives 2 dots; a negative t gives 0.
    const double inRound = std::fmod(std::max(t, 0.0), length);
    return static_cast<int>(inRound / step);
}

nlohmann::ordered_json LoaderMotion::loadingClipJson() {
    nlohmann::ordered_json tracks = nlohmann::ordered_json::array();
    for (int d = 0; d < 3; ++d) {
        nlohmann::ordered_json keys = nlohmann::ordered_json::array();
        // Dot d lights at step d + 1 and stays until the round ends.
        keys.push_back({{"t", 0.0}, {"value", false}});
        // The dots light at 0.25, 0.5 and 0.75. No key turns them off: the false key at 0 does
        // that when the loop restarts.
        keys.push_back({{"t", (d + 1) * step}, {"value", true}});
        tracks.push_back({{"path", dots[d]}, {"property", "active"}, {"keys", keys}});
    }
    nlohmann::ordered_json clip;
    clip["length"] = length;
    clip["loop"] = true;
    clip["tracks"] = std::move(tracks);
    return clip;
}

nlohmann::ordered_json LoaderMotion::restingClipJson() {
    nlohmann::ordered_json tracks = nlohmann::ordered_json::array();
    for (const char* dot : dots)
        tracks.push_back({{"path", dot}, {"property", "active"}, {"keys", {{{"t", 0.0}, {"value", false}}}}});
    nlohmann::ordered_json clip;
    clip["length"] = 0.0;
    clip["tracks"] = std::move(tracks);
    return clip;
}

nlohmann::ordered_json LoaderMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json out;
    out["defaultState"] = "Quieto";
    // These paths must match the names under which RigCatalog::writeAll writes the two clips.
    out["states"] = nlohmann::ordered_json::array(
        {{{"name", "Quieto"}, {"clip", clipFolder + "/cargador_quieto.clip.json"}},
         {{"name", "Cargar"}, {"clip", clipFolder + "/cargador_cargar.clip.json"}}});
    return out;
}

}  // namespace tools::rig
