#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Image.h"
#include "tools/floorplan/Footprint.h"
#include "tools/floorplan/Lettering.h"

namespace tools::paint {
class Canvas;
}

namespace tools::floorplan {

// A storey seen from above, north up, at a fixed scale, with its rooms
// named, the items and locks marked by kind and a legend beside the plan.
// Every storey of a house is drawn in the same frame, so plans line up.
class PlanDrawing {
public:
    PlanDrawing(const Lettering& lettering, glm::vec2 boundsMin, glm::vec2 boundsMax, float pixelsPerMetre = 48);

    // `totals`: how many items and locks of each scene-state field the whole scene has.
    platform::Image draw(const Storey& storey, const std::map<std::string, int>& totals) const;

    // How an item or lock kind is marked: by the scene state's field.
    struct Mark {
        const char* field;
        const char* label;
        unsigned colour;  // 0xRRGGBB
        const char* letter;
        bool lock;
    };
    static const Mark& markFor(const std::string& field);

    // How a zone is drawn: by the class of its trigger's component.
    struct ZoneStyle {
        const char* zone;
        const char* label;
        unsigned colour;  // 0xRRGGBB
    };
    // Null for a name that is no zone.
    static const ZoneStyle* zoneStyle(const std::string& zone);

private:
    glm::vec2 toPixels(glm::vec2 world) const;
    void drawShapes(paint::Canvas& canvas, const Storey& storey) const;
    void writeLabels(platform::Image& image, const Storey& storey) const;
    // Where each lock of the storey is marked, in pixels: in a row in front
    // of the door they sit on, since on the plan they all share one spot.
    std::vector<glm::vec2> lockSpots(const Storey& storey) const;
    // The legend's swatches on the canvas, its words on the image.
    float drawLegend(paint::Canvas* canvas, platform::Image* image, const Storey& storey,
                     const std::map<std::string, int>& totals) const;

    const Lettering& lettering_;
    glm::vec2 min_, max_;
    float scale_;
    int planWidth_, planHeight_;
};

}  // namespace tools::floorplan
