/*
 * Keeps a chosen index among the options and builds the open list out of scene objects. A press
 * runs show(), which puts a blocker and then the list under the root canvas; their DropdownItem
 * components call back into hide() or choose(). A held list_ is what counts as open. When the
 * value changes, the caption is refreshed before onValueChanged runs.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/DropdownItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/UiRect.h"

namespace platform::ui {

namespace {

// With the anchors at opposite corners, size is the difference from the parent's size: an inset of
// {5, 0} gives {-10, 0}, ten units narrower and equally tall.
UiRect& stretch(SceneObject& o, vec2 inset = {0, 0}) {
    UiRect* r = o.addComponent<UiRect>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->size = -inset * 2.0f;
    return *r;
}

}  // namespace

void Dropdown::declare(ClassBuilder<Dropdown>& c) {
    c.inherit<Selectable>()
        .field("options", &Dropdown::options)
        .field("value", &Dropdown::value_)
        .field("captionText", &Dropdown::captionText)
        .field("onValueChanged", &Dropdown::onValueChanged)
        .field("itemHeight", &Dropdown::itemHeight)
        .field("listColor", &Dropdown::listColor)
        .field("highlightColor", &Dropdown::highlightColor)
        .field("itemTextColor", &Dropdown::itemTextColor)
        .field("itemFontSize", &Dropdown::itemFontSize);
}

// With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because std::clamp
// needs an upper bound no lower than the lower one.
int Dropdown::clamped(int index) const {
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

// The index from the scene data is brought among the options without a call.
void Dropdown::onCreate() { value_ = clamped(value_); }
void Dropdown::onEnable() { refreshShownValue(); }
// The list hangs under the canvas, not under this object, so it has to be removed explicitly.
void Dropdown::onDisable() { hide(); }

void Dropdown::setValue(int index) {
    const int next = clamped(index);
    // Compared after clamping: with three options and a value of 2, setValue(9) changes nothing
    // and calls nobody.
    if (next == value_) return;
    setValueWithoutNotify(next);
    onValueChanged.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = clamped(index);
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // `options` is public and may have shrunk since the last call, so the index is clamped again
    // before it is used below.
    value_ = clamped(value_);
    if (Text* caption = captionText.get()) caption->text = options.empty() ? std::string() : options[value_];
}

void Dropdown::onPointerDown(const PointerEvent&) {
    if (acceptsInput() && !isExpanded()) show();
}

void Dropdown::show() {
    if (isExpanded() || !isActiveAndEnabled()) return;
    SceneObject* canvas = InterfaceSystem::rootCanvasOf(object());
    if (!canvas) return;
    // Where the dropdown is, in the canvas's units.
    const float scale = InterfaceSystem::scaleOf(object());
    // Pixels divided by pixels per unit: at a scale of 2, a dropdown 100 pixels wide is 50 units
    // wide.
    const Rect own = InterfaceSystem::screenRectOf(object()).scaled(1.0f / scale);
    const float height = itemHeight > 0 ? itemHeight : own.size().y;
    Engine& e = engine();

    // Created last under the canvas, so drawn over everything else on it.
    SceneObject& blocker = e.createObject("Dropdown Blocker", canvas);
    stretch(blocker);
    blocker.addComponent<Image>()->color = {0, 0, 0, 0};
    DropdownItem* closer = blocker.addComponent<DropdownItem>();
    closer->owner = this;
    // A negative index makes a press on the blocker close the list without choosing.
    closer->index = -1;

    SceneObject& list = e.createObject("Dropdown List", canvas);
    UiRect* frame = list.addComponent<UiRect>();
    // Anchors and pivot share the canvas's origin corner, so the position below is in plain canvas
    // coordinates, and the list starts at the dropdown's lower edge.
    frame->anchorMin = frame->anchorMax = frame->pivot = {0, 0};
    frame->anchoredPosition = {own.min.x, own.max.y};
    frame->size = {own.size().x, height * static_cast<float>(options.size())};
    list.addComponent<Image>()->color = listColor;

    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject& item = e.createObject("Item " + std::to_string(i) + ": " + options[i], &list);
        UiRect* r = item.addComponent<UiRect>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 0};
        r->pivot = {0.5f, 0};
        // Items stack downwards: at a height of 30, item 2 starts at 60.
        r->anchoredPosition = {0, height * static_cast<float>(i)};
        r->size = {0, height};
        item.addComponent<Image>()->color = static_cast<int>(i) == value_ ? highlightColor : listColor;
        DropdownItem* pick = item.addComponent<DropdownItem>();
        pick->owner = this;
        pick->index = static_cast<int>(i);

        SceneObject& label = e.createObject("Item Label", &item);
        stretch(label, {5, 0});
        Text* text = label.addComponent<Text>();
        text->text = options[i];
        text->color = itemTextColor;
        text->fontSize = itemFontSize;
        text->alignment = TextAlignment::MiddleLeft;
        text->wrap = false;
    }
    blocker_ = &blocker;
    list_ = &list;
}

void Dropdown::hide() {
    if (SceneObject* list = list_.get(); list && !list->isDestroyed()) engine().destroy(*list);
    if (SceneObject* blocker = blocker_.get(); blocker && !blocker->isDestroyed()) engine().destroy(*blocker);
    // Cleared at once, so isExpanded() is false as soon as hide() returns. Calling hide() on a
    // closed dropdown does nothing.
    list_.reset();
    blocker_.reset();
}

void Dropdown::choose(int index) {
    // Closed before the value changes, so a listener of onValueChanged finds the list shut and may
    // open it again.
    hide();
    setValue(index);
}

}  // namespace platform::ui
