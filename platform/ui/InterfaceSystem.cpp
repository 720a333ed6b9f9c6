/*
 * Flattens the canvases' object trees into one ordered list of elements, used both for drawing and
 * for finding what a pointer hits, so the image on top is also the one that takes the press. Each
 * deliverInterface call hands out the pointer events, keeps the object following each pointer in
 * `drags_`, then gives the keyboard to the focused field. render turns the same kind of list into
 * overlay quads. Handlers may change or destroy objects, so targets are held by Ref across calls.
 */
#include "platform/ui/InterfaceSystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace platform::ui {

namespace {

// Multiplies channel by channel, so nested tints add up: two disabled controls with alpha 0.5, one
// inside the other, leave 0.25.
Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The geometry functions are static and may meet an engine without an interface system; the
// default size stands in then.
vec2 screenOf(const SceneObject& object) {
    const InterfaceSystem* system = object.engine().subsystem<InterfaceSystem>();
    return system ? system->screenSize() : InterfaceSystem::defaultScreenSize();
}

// The nearest object from `start` up whose components include an enabled
// handler of kind H.
template <class H>
SceneObject* nearestWith(SceneObject& start) {
    // The start object counts too. A disabled handler does not end the search, which goes on to
    // the parents.
    for (SceneObject* o = &start; o; o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

// Calls every enabled handler of kind H on the object. Each is checked just
// before its call, since an earlier one may hide, disable or destroy it.
template <class H, class F>
void callHandlers(const Ref<SceneObject>& target, F call) {
    SceneObject* object = target.get();
    if (!object) return;
    // The handlers are gathered before the first call, because a call may change the object's
    // component list while it is being walked.
    std::vector<Ref<Component>> handlers;
    for (auto& c : object->components())
        if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // A handler that throws a standard exception costs a log line, and the remaining handlers
        // still get the event.
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Log::error("interface: " + c->describe() + " failed on a pointer event: " + e.what());
        }
    }
}

bool isCanvasOff(const SceneObject& o) {
    const Canvas* canvas = o.getComponent<Canvas>();
    return canvas && !canvas->enabled();
}

}  // namespace

InterfaceSystem::InterfaceSystem(Engine& engine) : Subsystem(engine) {}

void InterfaceSystem::setScreenSize(vec2 pixels) {
    // A minimised window reports nothing useful; keep at least a pixel.
    screen_ = glm::max(pixels, vec2(1, 1));
}

void InterfaceSystem::setFontFile(std::filesystem::path file) {
    fontFile_ = std::move(file);
    fontTried_ = false;
    // Glyphs are remembered by index and size alone, so those of the old face must not survive the
    // change.
    atlas_.clear();
}

const Font* InterfaceSystem::font() {
    if (!fontTried_) {
        // Set before loading, so an unusable file is tried and logged once rather than on every
        // call.
        fontTried_ = true;
        std::string error;
        if (!font_.load(fontFile_, error)) Log::error("interface: " + error + "; texts are not drawn");
    }
    return font_.loaded() ? &font_ : nullptr;
}

SceneObject* InterfaceSystem::rootCanvasOf(const SceneObject& object) {
    SceneObject* root = nullptr;
    // The root is overwritten on the way up, so the outermost canvas wins over nested ones.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->getComponent<Canvas>()) root = const_cast<SceneObject*>(o);
    return root;
}

float InterfaceSystem::scaleOf(const SceneObject& object) {
    const SceneObject* canvas = rootCanvasOf(object);
    return canvas ? canvas->getComponent<Canvas>()->scaleFor(screenOf(object)) : 1.0f;
}

Rect InterfaceSystem::screenRectOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;  // from the object up
    for (const SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);
    const SceneObject* canvas = rootCanvasOf(object);
    const vec2 screen = screenOf(object);
    const float scale = canvas ? canvas->getComponent<Canvas>()->scaleFor(screen) : 1.0f;
    // Layout runs in design units: a 1920 by 1080 screen at scale 1.5 gives a rectangle of 1280 by
    // 720.
    Rect rect{{0, 0}, screen / scale};
    // The canvas's own rectangle is the screen; each object below it sits in its parent's.
    size_t top = chain.size();
    if (canvas) top = static_cast<size_t>(std::find(chain.begin(), chain.end(), canvas) - chain.begin());
    // Walks from just below the canvas down to the object. For the chain object, panel, canvas,
    // `top` is 2, so the panel (1) is placed first and the object (0) inside it. Without a canvas
    // the whole chain is placed.
    for (size_t i = top; i-- > 0;)
        if (const UiRect* r = chain[i]->getComponent<UiRect>()) rect = r->placeIn(rect);
    return rect.scaled(scale);
}

void InterfaceSystem::collect(SceneObject& object, const Rect& rect, float scale, Color tint,
                              std::vector<Element>& out) const {
    // The tint is passed by value, so it reaches this element and everything below it but not its
    // siblings.
    if (const Selectable* s = object.getComponent<Selectable>(); s && !s->interactable) tint = tint * s->disabledColor;
    Image* image = object.getComponent<Image>();
    Text* text = object.getComponent<Text>();
    if (image && !image->isActiveAndEnabled()) image = nullptr;
    if (text && !text->isActiveAndEnabled()) text = nullptr;
    // A parent is listed before its children, so they draw over it. An object with neither image
    // nor text adds nothing, but its rectangle still places its children.
    if (image || text) out.push_back({&object, rect.scaled(scale), scale, image, text, tint});
    for (Transform* t : object.transform().children()) {
        SceneObject& child = t->object();
        if (!child.activeSelf() || child.isDestroyed() || isCanvasOff(child)) continue;
        // A child without a UiRect takes over its parent's rectangle unchanged.
        const UiRect* r = child.getComponent<UiRect>();
        collect(child, r ? r->placeIn(rect) : rect, scale, tint, out);
    }
}

std::vector<InterfaceSystem::Element> InterfaceSystem::elements() const {
    struct Root {
        Canvas* canvas;
        SceneObject* object;
    };
    std::vector<Root> roots;
    for (Component* c : engine().componentsOfType<Canvas>()) {
        SceneObject& o = c->object();
        Canvas* canvas = o.getComponent<Canvas>();
        // Nested canvases are reached through their root by collect, so listing them here would
        // draw them twice. The comparison with `c` also lets an object with several canvases in
        // only once.
        if (canvas == c && rootCanvasOf(o) == &o) roots.push_back({canvas, &o});
    }
    // Stable, so canvases with equal sort order keep the order in which the engine lists them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Root& a, const Root& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });
    std::vector<Element> out;
    for (const Root& root : roots) {
        if (!root.canvas->isActiveAndEnabled()) continue;
        const float scale = root.canvas->scaleFor(screen_);
        collect(*root.object, {{0, 0}, screen_ / scale}, scale, Color{}, out);
    }
    return out;
}

SceneObject* InterfaceSystem::hitTest(vec2 point) const {
    const std::vector<Element> drawn = elements();
    // Goes backwards because the last element drawn lies on top. An element with only text never
    // takes a press.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (it->image && it->image->takesPresses && it->rect.contains(point)) return it->object;
    return nullptr;
}

void InterfaceSystem::setFocus(InputField* field) { focused_ = field; }

bool InterfaceSystem::press(SceneObject& object, std::string& problem) {
    if (!object.activeInHierarchy()) {
        problem = "'" + object.name() + "' is not shown";
        return false;
    }
    if (!rootCanvasOf(object)) {
        problem = "'" + object.name() + "' is not on a canvas";
        return false;
    }
    const Rect rect = screenRectOf(object);
    if (rect.empty()) {
        problem = "'" + object.name() + "' has an empty rectangle";
        return false;
    }
    // The events go through the ordinary hit test, so another image covering the centre takes the
    // press instead of this object.
    Input& input = engine().input();
    input.queuePointer({scriptPointer, PointerEvent::Phase::Down, rect.center()});
    input.queuePointer({scriptPointer, PointerEvent::Phase::Up, rect.center()});
    return true;
}

void InterfaceSystem::pointerDown(const PointerEvent& event) {
    SceneObject* hit = hitTest(event.position);
    // Both objects are settled before the edit ends or a handler runs, since either may rearrange
    // the tree.
    const Ref<SceneObject> target = hit ? nearestWith<PointerDownHandler>(*hit) : nullptr;
    const Ref<SceneObject> follower = hit ? nearestWith<DragHandler>(*hit) : nullptr;

    // The edit ends before anything else hears of the press.
    if (InputField* field = focused(); field && target.get() != &field->object()) field->endEdit();

    callHandlers<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.onPointerDown(event); });
    // Checked after the press handlers, which may have destroyed the follower. The drag is
    // recorded before its handlers hear of the start.
    if (follower) {
        drags_[event.id] = follower;
        callHandlers<DragHandler>(follower, [&](DragHandler& h) { h.onDragStart(event); });
    }
}

void InterfaceSystem::deliverInterface() {
    Input& input = engine().input();
    // Handlers may queue more events; only this frame's are delivered now.
    const std::vector<PointerEvent> events = input.pointerEvents();
    for (const PointerEvent& event : events) {
        // Drags are told apart by pointer id, so several fingers can each drag their own object.
        auto held = drags_.find(event.id);
        switch (event.phase) {
            case PointerEvent::Phase::Down:
                // A release that never came: end that drag first.
                if (held != drags_.end()) {
                    // Copied out because erasing destroys the stored Ref. The old drag ends with
                    // the position of the new press.
                    const Ref<SceneObject> old = held->second;
                    drags_.erase(held);
                    callHandlers<DragHandler>(old, [&](DragHandler& h) { h.onDragEnd(event); });
                }
                pointerDown(event);
                break;
            case PointerEvent::Phase::Move:
                // A move by a pointer that follows no drag reaches nobody.
                if (held != drags_.end()) {
                    const Ref<SceneObject> follower = held->second;
                    callHandlers<DragHandler>(follower, [&](DragHandler& h) { h.onDrag(event); });
                }
                break;
            case PointerEvent::Phase::Up:
                // The object that took the drag hears of the release wherever the pointer is by
                // then; no hit test is made.
                if (held != drags_.end()) {
                    const Ref<SceneObject> follower = held->second;
                    drags_.erase(held);
                    callHandlers<DragHandler>(follower, [&](DragHandler& h) { h.onDragEnd(event); });
                }
                break;
        }
    }

    // Read after the pointer events, so a field focused by a press in this batch already takes the
    // letters typed in the same frame.
    InputField* field = focused();
    if (!field) return;
    // A field made non-interactable while focused loses the focus without a call to `onEndEdit`.
    if (!field->acceptsInput()) {
        setFocus(nullptr);
        return;
    }
    // Letters come first, then backspace, then enter, so the text handed to `onEndEdit` includes
    // this frame's typing.
    field->type(input.textTyped());
    if (input.keyPressed("backspace")) field->deleteLast();
    if (input.keyPressed("return") || input.keyPressed("enter") || input.keyPressed("keypad enter")) field->endEdit();
}

void InterfaceSystem::render() {
    std::vector<OverlayQuad>& quads = engine().overlay().interface();
    for (const Element& e : elements()) {
        // The image's quad goes in before the letters, so a text on the same object lies over it.
        // An empty rectangle skips the image only.
        if (e.image && !e.rect.empty()) {
            OverlayQuad q;
            q.min = e.rect.min;
            q.max = e.rect.max;
            q.color = e.image->color * e.tint;
            q.image = e.image->picture.value;
            quads.push_back(std::move(q));
        }
        if (e.text) {
            const Color color = e.text->color * e.tint;
            for (const GlyphQuad& g : e.text->glyphs(*this, e.rect, e.scale)) {
                OverlayQuad q;
                q.min = g.rect.min;
                q.max = g.rect.max;
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                q.color = color;
                q.image = g.page;
                quads.push_back(std::move(q));
            }
        }
    }
}

}  // namespace platform::ui
