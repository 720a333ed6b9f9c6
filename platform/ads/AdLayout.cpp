#include "platform/ads/AdLayout.h"

#include <algorithm>

namespace platform {

namespace {

const Color backdrop{0.03f, 0.03f, 0.05f, 1};
const Color panel{0.12f, 0.12f, 0.16f, 1};
const Color interstitialAccent{0.25f, 0.45f, 0.75f, 1};
const Color rewardedAccent{0.85f, 0.62f, 0.18f, 1};
const Color titleInk{0.92f, 0.92f, 0.95f, 1};
const Color closeBackground{0.22f, 0.22f, 0.25f, 1};
const Color closeInk{1, 1, 1, 1};
const Color bannerFrame{0.82f, 0.82f, 0.84f, 1};
const Color bannerFace{0.30f, 0.30f, 0.36f, 1};

void quad(std::vector<OverlayQuad>& out, vec2 min, vec2 max, Color color) {
    OverlayQuad q;
    q.min = min;
    q.max = max;
    q.color = color;
    out.push_back(q);
}

}  // namespace

AdLayout::Rect AdLayout::closeControl(vec2 view) {
    // The side is 8% of the shorter window edge, held between 32 and 96 pixels. In a 1280 by 720
    // window it is 57.6 with a margin of 14.4, so the box runs from x 1208 to 1265.6 and from y
    // 14.4 to 72.
    const float side = std::clamp(std::min(view.x, view.y) * 0.08f, 32.0f, 96.0f);
    const float margin = side * 0.25f;
    return {{view.x - margin - side, margin}, {view.x - margin, margin + side}};
}

AdLayout::Rect AdLayout::banner(vec2 view, std::string_view size, int positionCode) {
    const bool smart = size == "SMART";
    // Sizes other than "SMART" get the fixed strip, narrowed to fit a window under 320 wide.
    const float width = smart ? view.x : std::min(320.0f, view.x);
    const float height = smart && view.y > 720 ? 90.0f : 50.0f;
    const float left = (view.x - width) * 0.5f;
    // Any code but bottomPosition puts the strip at the top. At the bottom of a 1280 by 720 window
    // a "SMART" strip is 50 high, since 720 is not above the limit, and starts at y 670.
    const float top = positionCode == bottomPosition ? view.y - height : 0.0f;
    return {{left, top}, {left + width, top + height}};
}

void AdLayout::drawCard(std::vector<OverlayQuad>& out, vec2 view, AdUnit unit) {
    quad(out, {0, 0}, view, backdrop);

    // The panel scales with the window up to a cap: 1280 by 720 gives 900 by 504, with its corner
    // at 190, 108.
    const vec2 panelSize{std::min(view.x * 0.8f, 900.0f), std::min(view.y * 0.7f, 560.0f)};
    const vec2 panelMin = (view - panelSize) * 0.5f;
    quad(out, panelMin, panelMin + panelSize, panel);

    // Title bar with a light strip where the title's text goes.
    const float barHeight = panelSize.y * 0.16f;
    quad(out, panelMin, {panelMin.x + panelSize.x, panelMin.y + barHeight},
         unit == AdUnit::RewardedVideo ? rewardedAccent : interstitialAccent);
    const float inkHeight = barHeight * 0.3f;
    const vec2 inkMin{panelMin.x + panelSize.x * 0.08f, panelMin.y + (barHeight - inkHeight) * 0.5f};
    quad(out, inkMin, {panelMin.x + panelSize.x * 0.6f, inkMin.y + inkHeight}, titleInk);

    // The close control: a square with an X of small squares along its diagonals.
    const Rect close = closeControl(view);
    quad(out, close.min, close.max, closeBackground);
    const float side = close.size().x;
    const float dot = side * 0.12f;
    // The squares' corners travel this far, so the X fills the middle 70% of the side. For a side
    // of 50 the dot is 6 and inner 29: from 7.5 the last square ends at 42.5, leaving 7.5 at both
    // ends.
    const float inner = side * 0.7f - dot;
    const vec2 start = close.min + vec2(side * 0.15f);
    constexpr int dots = 9;
    for (int i = 0; i < dots; ++i) {
        // Runs from 0 to inner inclusive; at i = 4 both diagonals meet in the centre.
        const float t = inner * static_cast<float>(i) / (dots - 1);
        const vec2 a = start + vec2(t, t);
        const vec2 b = start + vec2(inner - t, t);
        quad(out, a, a + vec2(dot), closeInk);
        quad(out, b, b + vec2(dot), closeInk);
    }
}

void AdLayout::drawBanner(std::vector<OverlayQuad>& out, vec2 view, std::string_view size, int positionCode) {
    const Rect r = banner(view, size, positionCode);
    quad(out, r.min, r.max, bannerFrame);
    // The frame is 4 pixels thick, but at most a quarter of the strip, so the face never turns
    // inside out: a strip 8 wide gets 2 on each side.
    const vec2 inset{std::min(4.0f, r.size().x * 0.25f), std::min(4.0f, r.size().y * 0.25f)};
    quad(out, r.min + inset, r.max - inset, bannerFace);
}

}  // namespace platform
