/*
 * Paints one storey as a floor plan seen from above, with a title, a north arrow and a legend
 * column, and returns the picture. Shapes go onto a canvas from back to front; the canvas then
 * becomes an image, and the lettering is written onto its pixels last. The legend code runs three
 * times over the same layout: to measure, to paint swatches and to write words. Small tables give
 * items, locks and zones their colours and labels, so that plan and legend agree.
 */
#include "tools/floorplan/PlanDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include <glm/glm.hpp>

#include "tools/paint/Canvas.h"
#include "tools/paint/Shape.h"

namespace tools::floorplan {

namespace {

using paint::Shape;
using Kind = Footprint::Kind;
using platform::Color;

// These layout sizes are in pixels, whatever the scale of the plan; `titleHeight` is the band kept
// free above it.
constexpr float margin = 24;
constexpr float titleHeight = 56;
constexpr float legendWidth = 340;
constexpr float rowHeight = 22;
constexpr float pi = 3.14159265f;

// Splits 0xRRGGBB into channels from 0 to 1: 0xd9822b becomes about 0.85, 0.51, 0.17.
Color hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

const Color background = hex(0x17191d);
const Color floorColour = hex(0xcfc6b4);
const Color floorEdge = hex(0xb3a892);
const Color stairsColour = hex(0x8d8679);
const Color treadColour = hex(0x5b554b);
const Color furnitureColour = hex(0xa89478, 0.9f);
const Color furnitureEdge = hex(0x5e4c36);
const Color elementColour = hex(0xd9822b);
const Color railingColour = hex(0x6b4f33);
const Color wallColour = hex(0x0d0d0d);
const Color doorColour = hex(0x7a4a22);
const Color finalDoorColour = hex(0xb0302a);
const Color lampColour = hex(0xf2c14e);
const Color playerColour = hex(0x4caf50);
const Color markerColour = hex(0x1f6f8b);
const Color ink = hex(0x2a2620);
const Color paper = hex(0xe8e4dc);

// The legend lists items and locks in the order of this table. T, R and A each stand for both an
// item and a lock; the shape of the mark, round or square, tells them apart.
const PlanDrawing::Mark marks[] = {
    {"pinzas", "Pinzas", 0xe6194b, "P", false},
    {"martillos", "Martillos", 0x3cb44b, "M", false},
    {"tenazas", "Tenazas", 0xf58231, "T", false},
    {"codigos", "Papeles con el codigo", 0xffe119, "C", false},
    {"llavesOxidadas", "Llaves oxidadas", 0x9a6324, "O", false},
    {"soplete", "Soplete", 0x911eb4, "S", false},
    {"llaveRoja", "Llave roja", 0xc8102e, "R", false},
    {"llaveAzul", "Llave azul", 0x4363d8, "A", false},
    {"cajaDeMadera", "Caja de madera", 0xaaffc3, "K", false},
    {"electricidad", "Traba electrica", 0xf0e442, "E", true},
    {"madera", "Tabla clavada", 0xb5651d, "T", true},
    {"candadoRojo", "Candado rojo", 0xd7191c, "R", true},
    {"candadoAzul", "Candado azul", 0x2c7bb6, "A", true},
    {"soga", "Soga con gancho", 0xd2b48c, "G", true},
    {"tubo", "Tubo", 0xb87333, "U", true},
};
// The fallback for an item group that has no row above. Its field is empty and matches none of
// them.
const PlanDrawing::Mark otherItem = {"", "Otros objetos", 0x808080, "?", false};

// In the order of the legend.
const PlanDrawing::ZoneStyle zoneStyles[] = {
    {"Caida", "Suelo que se derrumba", 0xe53935},
    {"Piso", "Donde aterriza la caida", 0xff9e80},
    {"PisoCrujiente", "Tabla que cruje", 0x8e24aa},
    {"Inestable", "Objeto que se cae al pasar", 0xfb8c00},
    {"ZonaPeligrosa", "Vista de la camara", 0x1e88e5},
    {"PuntoCiego", "Punto ciego", 0x43a047},
    {"ZonaMortal", "Zona mortal", 0xff1744},
    {"ZonaPerro", "Se oye al perro", 0x6d4c41},
};

// The faint fill lets the floor and furniture below show through, while the opaque rim keeps the
// zone's edge readable. Plan and legend both paint through here.
void zoneSwatch(paint::Canvas& canvas, const Shape& shape, unsigned colour) {
    canvas.fill(shape, hex(colour, 0.28f));
    canvas.fill(shape.outline(1.1f), hex(colour));
}

// Dark letters on light marks, light letters on dark ones.
Color letterOn(unsigned rgb) {
    const Color c = hex(rgb);
    // Weighs the channels by perceived brightness. The yellow 0xffe119 comes to about 0.83 and
    // gets dark letters; the purple 0x911eb4 comes to about 0.32 and gets white ones.
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.55f ? hex(0x111111) : hex(0xffffff);
}

// The shoelace formula: the cross products of neighbouring corners add up to twice the signed
// area. The absolute value makes the winding irrelevant, and the modulo closes the loop from the
// last corner to the first. A 2 by 3 rectangle gives 6.
float area(const std::vector<glm::vec2>& outline) {
    float a = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2;
}

// The extent of an outline along an axis: its lowest and highest projection.
glm::vec2 extent(const std::vector<glm::vec2>& outline, glm::vec2 axis) {
    // Starts inverted so that the first corner sets both ends. With a unit axis the result is in
    // the outline's own units: corners from (1, 1) to (3, 2) along (1, 0) give (1, 3).
    glm::vec2 e(1e9f, -1e9f);
    for (const glm::vec2& p : outline) {
        const float d = glm::dot(p, axis);
        e = {std::min(e.x, d), std::max(e.y, d)};
    }
    return e;
}

void itemMark(paint::Canvas& canvas, glm::vec2 at, const PlanDrawing::Mark& mark, bool enclosed) {
    // Locks are squares and return early, so `enclosed` has no effect on them. Each mark is a
    // coloured shape over a slightly larger dark one, which leaves a rim that stands out on any
    // floor.
    if (mark.lock) {
        canvas.fill(Shape::box(at, {8, 8}, 2), hex(0x111111));
        canvas.fill(Shape::box(at, {6.5f, 6.5f}, 1.5f), hex(mark.colour));
        return;
    }
    if (enclosed) canvas.fill(Shape::box(at, {11, 11}, 2).outline(1.0f), hex(0xffffff));
    canvas.fill(Shape::circle(at, 8.5f), hex(0x111111));
    canvas.fill(Shape::circle(at, 7.0f), hex(mark.colour));
}

}  // namespace

// Always returns a usable mark, so callers need no check for an unknown group.
const PlanDrawing::Mark& PlanDrawing::markFor(const std::string& field) {
    for (const Mark& m : marks)
        if (field == m.field) return m;
    return otherItem;
}

// Unlike `markFor`, this returns null for a class without a style, and such zones are left out of
// both plan and legend.
const PlanDrawing::ZoneStyle* PlanDrawing::zoneStyle(const std::string& zone) {
    for (const ZoneStyle& z : zoneStyles)
        if (zone == z.zone) return &z;
    return nullptr;
}

PlanDrawing::PlanDrawing(const Lettering& lettering, glm::vec2 boundsMin, glm::vec2 boundsMax, float pixelsPerMetre)
    : lettering_(lettering), min_(boundsMin), max_(boundsMax), scale_(pixelsPerMetre) {
    // Covers the plan and its margins only; `draw` adds the legend's width. Ten metres at 40
    // pixels each give 400 + 48 = 448 pixels.
    planWidth_ = static_cast<int>(std::ceil((max_.x - min_.x) * scale_ + 2 * margin));
    planHeight_ = static_cast<int>(std::ceil((max_.y - min_.y) * scale_ + 2 * margin + titleHeight));
}

// The second coordinate is flipped because image rows grow downwards. At 40 pixels per metre, a
// point 2 m right of `min_.x` and 1 m short of `max_.y` lands at (104, 120).
glm::vec2 PlanDrawing::toPixels(glm::vec2 world) const {
    // North (+z) up.
    return {margin + (world.x - min_.x) * scale_, titleHeight + margin + (max_.y - world.y) * scale_};
}

platform::Image PlanDrawing::draw(const Storey& storey, const std::map<std::string, int>& totals) const {
    // A dry run with neither canvas nor image paints nothing and just returns the height needed,
    // so a long legend can make the picture taller than the plan.
    const float legendHeight = drawLegend(nullptr, nullptr, storey, totals);
    const int width = planWidth_ + static_cast<int>(legendWidth);
    const int height = std::max(planHeight_, static_cast<int>(std::ceil(legendHeight)));
    paint::Canvas canvas(width, height, background);
    canvas.fill(Shape::box({width / 2.0f, height / 2.0f}, {width / 2.0f + 1, height / 2.0f + 1}), background);
    canvas.fill(Shape::box({planWidth_ + legendWidth / 2, height / 2.0f}, {legendWidth / 2 - 8, height / 2.0f - 8}, 6),
                paper);
    drawShapes(canvas, storey);
    drawLegend(&canvas, nullptr, storey, totals);
    platform::Image image = canvas.toImage();
    // Labels have to wait for the finished image, since `Lettering` writes to pixels and not to
    // the canvas.
    writeLabels(image, storey);
    drawLegend(nullptr, &image, storey, totals);
    return image;
}

// Spreads the storey's locks into a row, in pixels, so that marks crowded on one door do not cover
// each other. The result holds one spot per lock in the order of `storey.shapes`; `drawShapes` and
// `writeLabels` both rely on that order to pair spots with locks.
std::vector<glm::vec2> PlanDrawing::lockSpots(const Storey& storey) const {
    std::vector<glm::vec2> spots;
    glm::vec2 centre(0), along(1, 0), inward(0, 1);
    int count = 0;
    for (const Footprint& f : storey.shapes)
        if (f.kind == Kind::Lock) {
            centre += f.centre;
            ++count;
        }
    if (count == 0) return spots;
    centre /= static_cast<float>(count);
    // Lays the row parallel to a final door within 2 m of the locks' average position. With no
    // such door the defaults stay: the row runs along x and is shifted towards +z.
    for (const Footprint& f : storey.shapes)
        if (f.kind == Kind::FinalDoor && glm::distance(f.centre, centre) < 2.0f) {
            inward = glm::normalize(f.facing);
            along = {inward.y, -inward.x};
        }
    // Moves the row 0.75 m to the side the door opens to, away from the "Puerta final" label on
    // the other side.
    const glm::vec2 row = centre + inward * 0.75f;
    const float gap = 0.42f;
    int i = 0;
    for (const Footprint& f : storey.shapes)
        if (f.kind == Kind::Lock) {
            // Centres the row on the locks: three get offsets of -0.42, 0 and 0.42 m, four get
            // -0.63, -0.21, 0.21 and 0.63.
            const float offset = (i++ - (count - 1) / 2.0f) * gap;
            spots.push_back(toPixels(row + along * offset));
        }
    return spots;
}

void PlanDrawing::drawShapes(paint::Canvas& canvas, const Storey& storey) const {
    auto polygon = [&](const Footprint& f) {
        std::vector<glm::vec2> px;
        for (const glm::vec2& p : f.outline) px.push_back(toPixels(p));
        return Shape::polygon(px);
    };
    // Paints the shapes of one kind, so the order of the calls below is the stacking order and
    // later kinds cover earlier ones. Kinds before `Item` in the enum are skipped when they have
    // no outline; from `Item` on they may be bare points. Reordering the enum would change that
    // test.
    auto pass = [&](Kind kind, auto paintOne) {
        for (const Footprint& f : storey.shapes)
            if (f.kind == kind && (!f.outline.empty() || kind >= Kind::Item)) paintOne(f);
    };
    pass(Kind::Floor, [&](const Footprint& f) {
        canvas.fill(polygon(f), floorColour);
        canvas.fill(polygon(f).outline(0.5f), floorEdge);
    });
    pass(Kind::Stairs, [&](const Footprint& f) {
        canvas.fill(polygon(f), stairsColour);
        // `up` and `across` are perpendicular unit vectors, so a projection on each is enough to
        // rebuild a world point as `up * t + across * s`.
        const glm::vec2 up = glm::normalize(f.facing), across(up.y, -up.x);
        const glm::vec2 u = extent(f.outline, up), v = extent(f.outline, across);
        // One tread line every third of a metre. For an extent from 2 to 4 they fall at 2.33,
        // 2.67, 3, 3.33 and 3.67; the 0.01 keeps rounding from adding one on the top edge.
        for (float t = u.x + 1.0f / 3; t < u.y - 0.01f; t += 1.0f / 3)
            canvas.fill(Shape::segment(toPixels(up * t + across * v.x), toPixels(up * t + across * v.y), 0.6f), treadColour);
        const float mid = (v.x + v.y) / 2;
        // The words "sube" and "baja" go at the ends, inside.
        const glm::vec2 from = toPixels(up * (u.x + 0.6f) + across * mid), to = toPixels(up * (u.y - 0.6f) + across * mid);
        // Taken between pixel points, so the flipped vertical axis is already in it and the arrow
        // head has a fixed size in pixels.
        const glm::vec2 dir = glm::normalize(to - from), side(-dir.y, dir.x);
        canvas.fill(Shape::segment(from, to, 1.3f), ink);
        canvas.fill(Shape::polygon({to + dir * 2.0f, to - dir * 10.0f + side * 6.0f, to - dir * 10.0f - side * 6.0f}), ink);
        canvas.fill(Shape::circle(from, 3), ink);
    });
    pass(Kind::Furniture, [&](const Footprint& f) {
        canvas.fill(polygon(f), furnitureColour);
        canvas.fill(polygon(f).outline(0.6f), furnitureEdge);
    });
    pass(Kind::Element, [&](const Footprint& f) { canvas.fill(polygon(f).grown(0.5f).outline(0.8f), elementColour); });
    pass(Kind::Zone, [&](const Footprint& f) {
        if (const ZoneStyle* z = zoneStyle(f.zone)) zoneSwatch(canvas, polygon(f), z->colour);
    });
    pass(Kind::Railing, [&](const Footprint& f) { canvas.fill(polygon(f).grown(0.6f), railingColour); });
    pass(Kind::Wall, [&](const Footprint& f) { canvas.fill(polygon(f).grown(0.3f), wallColour); });
    pass(Kind::Door, [&](const Footprint& f) {
        const glm::vec2 hinge = toPixels(f.hinge);
        // The shut leaf is taken to point from the hinge to the door's centre. Just its angle is
        // used; the length of the swing comes from `width`.
        const glm::vec2 shut = toPixels(f.centre) - hinge;
        const float radius = f.width * scale_;
        const glm::vec2 open = toPixels(f.hinge + glm::normalize(f.facing) * f.width);
        canvas.fill(Shape::segment(hinge, open, 1.6f), doorColour);
        float a = std::atan2(shut.y, shut.x), b = std::atan2(open.y - hinge.y, open.x - hinge.x);
        if (b < a) std::swap(a, b);
        // Takes the shorter way round when the angles straddle the ±pi cut. From -170 to 100
        // degrees the gap is 270, so the ends swap and a full turn is added: 100 to 190, a swing
        // of 90.
        if (b - a > pi) {
            std::swap(a, b);
            b += 2 * pi;
        }
        canvas.fill(Shape::arc(hinge, radius, a, b, 0.6f), doorColour);
    });
    pass(Kind::FinalDoor, [&](const Footprint& f) { canvas.fill(polygon(f).grown(2.0f), finalDoorColour); });
    pass(Kind::Lamp, [&](const Footprint& f) {
        const glm::vec2 at = toPixels(f.centre);
        canvas.fill(Shape::circle(at, 13), hex(0xf2c14e, 0.22f));
        canvas.fill(Shape::circle(at, 5), lampColour);
    });
    pass(Kind::Marker, [&](const Footprint& f) {
        const glm::vec2 at = toPixels(f.centre);
        canvas.fill(Shape::segment(at - glm::vec2(6, 6), at + glm::vec2(6, 6), 1.3f), markerColour);
        canvas.fill(Shape::segment(at - glm::vec2(6, -6), at + glm::vec2(6, -6), 1.3f), markerColour);
    });
    pass(Kind::Item, [&](const Footprint& f) { itemMark(canvas, toPixels(f.centre), markFor(f.group), f.enclosed); });
    const std::vector<glm::vec2> spots = lockSpots(storey);
    size_t lock = 0;
    pass(Kind::Lock, [&](const Footprint& f) {
        const glm::vec2 at = spots[lock++];
        // A thin line ties the spread-out mark to the lock's real place; it is painted first so
        // that the mark covers its end.
        canvas.fill(Shape::segment(toPixels(f.centre), at, 0.6f), hex(0x111111));
        itemMark(canvas, at, markFor(f.group), false);
    });
    pass(Kind::Player, [&](const Footprint& f) {
        const glm::vec2 at = toPixels(f.centre);
        // Converts two points and subtracts them, because turning the world direction directly
        // would miss the vertical flip.
        glm::vec2 dir = toPixels(f.centre + glm::normalize(f.facing)) - at;
        dir = glm::normalize(dir);
        const glm::vec2 side(-dir.y, dir.x);
        const Shape arrow = Shape::polygon({at + dir * 13.0f, at - dir * 8.0f + side * 9.0f, at - dir * 8.0f - side * 9.0f});
        canvas.fill(arrow.grown(1.5f), hex(0x111111));
        canvas.fill(arrow, playerColour);
    });
    // North.
    const glm::vec2 n(planWidth_ - margin - 14, titleHeight + margin + 20);
    canvas.fill(Shape::polygon({n + glm::vec2(0, -16), n + glm::vec2(8, 8), n + glm::vec2(0, 3), n + glm::vec2(-8, 8)}), paper);
}

void PlanDrawing::writeLabels(platform::Image& image, const Storey& storey) const {
    char title[160];
    // The sign is always printed, so 2.7 reads "+2.7". A name too long for the buffer is cut
    // short.
    std::snprintf(title, sizeof title, "%s  (suelo a %+.1f m)", storey.name.c_str(), storey.level);
    lettering_.write(image, {margin, 38}, title, 26, paper);
    lettering_.write(image, {planWidth_ - margin - 14, titleHeight + margin + 46}, "N", 14, paper,
                     Lettering::Align::Centre);

    // Each room once, on its largest floor.
    std::map<std::string, const Footprint*> rooms;
    // The `count` test must come first: it keeps `rooms[f.room]` from inserting a null pointer
    // that would then be read. On equal areas the earlier floor stays.
    for (const Footprint& f : storey.shapes)
        if (f.kind == Kind::Floor && (!rooms.count(f.room) || area(f.outline) > area(rooms[f.room]->outline)))
            rooms[f.room] = &f;
    for (const auto& [name, f] : rooms) {
        // Big rooms are named a little above their centre, off what may stand there.
        const bool small = area(f->outline) < 2;
        const glm::vec2 at = toPixels(f->centre) + glm::vec2(0, small ? 4 : -14);
        const float size = small ? 11 : 15;
        lettering_.write(image, at, name, size, hex(0x3b3428), Lettering::Align::Centre);
    }
    for (const Footprint& f : storey.shapes) {
        if (f.kind == Kind::Stairs) {
            const glm::vec2 up = glm::normalize(f.facing);
            // Stairs starting at this storey's level, give or take 0.3 m, lead up; lower ones lead
            // down. At level 2.7 a flight with its bottom at 2.7 says "sube", one from 0 says
            // "baja".
            const bool goesUp = f.bottom > storey.level - 0.3f;
            const glm::vec2 u = extent(f.outline, up);
            const glm::vec2 across(up.y, -up.x);
            const glm::vec2 v = extent(f.outline, across);
            // The word goes at the end met from this storey: the foot of a flight going up, the
            // head of one going down. The arrow stops 0.6 m short of either end to leave room for
            // it.
            const glm::vec2 end = up * (goesUp ? u.x + 0.25f : u.y - 0.25f) + across * ((v.x + v.y) / 2);
            lettering_.write(image, toPixels(end) + glm::vec2(0, 4), goesUp ? "sube" : "baja", 11, paper,
                             Lettering::Align::Centre);
        } else if (f.kind == Kind::FinalDoor) {
            const glm::vec2 out = toPixels(f.centre - glm::normalize(f.facing) * 0.45f);
            lettering_.write(image, out + glm::vec2(0, 5), "Puerta final", 14, hex(0xff8f85), Lettering::Align::Centre);
        } else if (f.kind == Kind::Item) {
            const Mark& m = markFor(f.group);
            lettering_.write(image, toPixels(f.centre) + glm::vec2(0, 4), m.letter, 11, letterOn(m.colour),
                             Lettering::Align::Centre);
        } else if (f.kind == Kind::Marker) {
            lettering_.write(image, toPixels(f.centre) + glm::vec2(9, 4), f.name, 11, markerColour);
        }
    }
    const std::vector<glm::vec2> spots = lockSpots(storey);
    size_t lock = 0;
    for (const Footprint& f : storey.shapes)
        if (f.kind == Kind::Lock) {
            const Mark& m = markFor(f.group);
            lettering_.write(image, spots[lock++] + glm::vec2(0, 4), m.letter, 10, letterOn(m.colour),
                             Lettering::Align::Centre);
        }
}

// Lays out the legend from top to bottom and returns the height it takes. Either target may be
// null and its part is then skipped, but `y` has to advance the same way regardless; otherwise
// swatches, words and the measured height would drift apart.
float PlanDrawing::drawLegend(paint::Canvas* canvas, platform::Image* image, const Storey& storey,
                              const std::map<std::string, int>& totals) const {
    const float left = planWidth_ + 24.0f, text = left + 34;
    float y = 40;
    auto heading = [&](const char* words) {
        y += 8;
        if (image) lettering_.write(*image, {left, y + 14}, words, 15, ink);
        y += 26;
    };
    auto row = [&](const std::string& words, auto swatch) {
        const glm::vec2 at(left + 12, y + 9);
        if (canvas) swatch(*canvas, at);
        if (image) lettering_.write(*image, {text, y + 14}, words, 13, ink);
        y += rowHeight;
    };
    heading("Casa");
    row("Pared", [](paint::Canvas& c, glm::vec2 at) { c.fill(Shape::box(at, {11, 4}), wallColour); });
    row("Baranda", [](paint::Canvas& c, glm::vec2 at) { c.fill(Shape::box(at, {11, 2}), railingColour); });
    row("Puerta (y hacia donde abre)", [](paint::Canvas& c, glm::vec2 at) {
        const glm::vec2 hinge = at + glm::vec2(-9, 7);
        c.fill(Shape::segment(hinge, hinge + glm::vec2(0, -16), 1.6f), doorColour);
        c.fill(Shape::arc(hinge, 16, -pi / 2, 0, 0.6f), doorColour);
    });
    row("Puerta final", [](paint::Canvas& c, glm::vec2 at) { c.fill(Shape::box(at, {11, 3}), finalDoorColour); });
    row("Escalera (la flecha sube)", [](paint::Canvas& c, glm::vec2 at) {
        c.fill(Shape::box(at, {11, 8}), stairsColour);
        c.fill(Shape::segment(at + glm::vec2(-7, 0), at + glm::vec2(7, 0), 1.2f), ink);
    });
    row("Mueble", [](paint::Canvas& c, glm::vec2 at) {
        c.fill(Shape::box(at, {10, 7}), furnitureColour);
        c.fill(Shape::box(at, {10, 7}).outline(0.6f), furnitureEdge);
    });
    row("Cajon o puerta de armario", [](paint::Canvas& c, glm::vec2 at) {
        c.fill(Shape::box(at, {10, 4}).outline(0.8f), elementColour);
    });
    row("Lampara", [](paint::Canvas& c, glm::vec2 at) {
        c.fill(Shape::circle(at, 10), hex(0xf2c14e, 0.22f));
        c.fill(Shape::circle(at, 4.5f), lampColour);
    });
    row("Jugador (hacia donde mira)", [](paint::Canvas& c, glm::vec2 at) {
        c.fill(Shape::polygon({at + glm::vec2(11, 0), at + glm::vec2(-7, 8), at + glm::vec2(-7, -8)}), playerColour);
    });
    row("Punto de la escena", [](paint::Canvas& c, glm::vec2 at) {
        c.fill(Shape::segment(at - glm::vec2(5, 5), at + glm::vec2(5, 5), 1.3f), markerColour);
        c.fill(Shape::segment(at - glm::vec2(5, -5), at + glm::vec2(5, -5), 1.3f), markerColour);
    });

    std::map<std::string, int> here;
    bool others = false;
    for (const Footprint& f : storey.shapes)
        if (f.kind == Kind::Item || f.kind == Kind::Lock) {
            // Items and locks share this count by group, for this storey alone.
            ++here[f.group];
            // Just an item that fell back to `otherItem` calls for the extra row.
            others = others || (f.kind == Kind::Item && markFor(f.group).field == otherItem.field);
        }
    auto counted = [&](const Mark& m) {
        char words[120];
        // Looked up with `find` because `totals` is const; a missing field counts as 0.
        const auto total = totals.find(m.field);
        std::snprintf(words, sizeof words, "%s: %d aqui, %d en la casa", m.label, here.count(m.field) ? here[m.field] : 0,
                      total == totals.end() ? 0 : total->second);
        return std::string(words);
    };
    heading("Objetos (por su campo de EstadoEscena)");
    // Rows depend on `totals` and not on this storey, so a kind found only on another floor is
    // still listed with "0 aqui".
    for (const Mark& m : marks)
        if (!m.lock && totals.count(m.field))
            row(counted(m), [&m](paint::Canvas& c, glm::vec2 at) { itemMark(c, at, m, false); });
    if (others) row("Otros objetos", [](paint::Canvas& c, glm::vec2 at) { itemMark(c, at, otherItem, false); });
    row("Recuadro: dentro de un cajon o armario", [](paint::Canvas& c, glm::vec2 at) {
        itemMark(c, at, PlanDrawing::markFor("codigos"), true);
    });
    heading("Trabas de la puerta final");
    for (const Mark& m : marks)
        if (m.lock && totals.count(m.field))
            row(counted(m), [&m](paint::Canvas& c, glm::vec2 at) { itemMark(c, at, m, false); });

    bool zones = false;
    // Zones without a style do not count, which avoids a heading with no rows below it.
    for (const Footprint& f : storey.shapes) zones = zones || (f.kind == Kind::Zone && zoneStyle(f.zone));
    if (zones) heading("Zonas (por su componente)");
    for (const ZoneStyle& z : zoneStyles) {
        int n = 0;
        // Counts this storey's zones of the class. A class with none gets no row, and the number
        // is shown from two on: three give "Suelo que se derrumba (3)".
        for (const Footprint& f : storey.shapes) n += f.kind == Kind::Zone && f.zone == z.zone ? 1 : 0;
        if (n == 0) continue;
        const unsigned colour = z.colour;
        row(std::string(z.label) + (n > 1 ? " (" + std::to_string(n) + ")" : ""),
            [colour](paint::Canvas& c, glm::vec2 at) { zoneSwatch(c, Shape::box(at, {10, 7}), colour); });
    }

    // A scale of five metres.
    y += 16;
    // Uses the plan's own scale, so the bar can be held against the drawing: 200 pixels at 40 per
    // metre.
    const float bar = 5 * scale_;
    if (canvas) {
        canvas->fill(Shape::box({left + bar / 2, y + 4}, {bar / 2, 2}), ink);
        for (int m = 0; m <= 5; ++m) canvas->fill(Shape::box({left + m * scale_, y + 1}, {1, 6}), ink);
    }
    if (image) {
        for (int m = 0; m <= 5; ++m)
            lettering_.write(*image, {left + m * scale_, y + 24}, m == 5 ? "5 m" : std::to_string(m), 12, ink,
                             Lettering::Align::Centre);
    }
    // The 48 pixels leave room for the numbers under the bar and a little space below them.
    return y + 48;
}

}  // namespace tools::floorplan
