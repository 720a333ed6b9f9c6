// The controls: input field, button, dropdown, slider and toggle, with their
// events reaching methods bound by name in the scene.
#include <gmock/gmock.h>

#include <limits>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/ui/InterfaceFixture.h"

using platform::PointerEvent;
using platform::vec2;
using platform::ui::Dropdown;
using platform::ui::InputField;
using platform::ui::Slider;
using platform::ui::Toggle;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::entriesOf;

namespace {

// Positions are from the middle of a 1280x720 canvas at one pixel a unit.
const char* const menuScene = R"({"objects": [
  {"name": "Receptor", "components": [{"type": "Receiver", "label": "r"}]},
  {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
    {"name": "Campo", "components": [
      {"type": "UiRect", "anchoredPosition": [-300, -200], "size": [300, 60]}, {"type": "Image"},
      {"type": "InputField", "characterLimit": 8, "textComponent": "Texto",
       "onEndEdit": [{"target": "/Receptor", "component": "Receiver", "method": "ended", "eventValue": true}]}],
     "children": [
      {"name": "Texto", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, {"type": "Text"}]}]},
    {"name": "Aceptar", "components": [
      {"type": "UiRect", "anchoredPosition": [0, -200], "size": [200, 60]}, {"type": "Image"},
      {"type": "Button", "onPress": [
        {"target": "/Receptor", "component": "Receiver", "method": "pressed"},
        {"target": "/Receptor", "component": "Receiver", "method": "chose", "argument": 7}]}]},
    {"name": "Lista", "components": [
      {"type": "UiRect", "anchoredPosition": [300, -200], "size": [200, 40]}, {"type": "Image"},
      {"type": "Dropdown", "options": ["Extrema", "Dificil", "Normal", "Facil", "Fantasma"], "value": 1,
       "captionText": "Rotulo",
       "onValueChanged": [{"target": "/Receptor", "component": "Receiver", "method": "chose", "eventValue": true}]}],
     "children": [
      {"name": "Rotulo", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, {"type": "Text"}]}]},
    {"name": "Deslizador", "components": [
      {"type": "UiRect", "anchoredPosition": [0, 200], "size": [400, 40]}, {"type": "Image"},
      {"type": "Slider", "minValue": 0.5, "maxValue": 4.5, "value": 1,
       "fillRect": "Relleno", "handleRect": "Manija",
       "onValueChanged": [{"target": "/Receptor", "component": "Receiver", "method": "slid", "eventValue": true}]}],
     "children": [
      {"name": "Relleno", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "pivot": [0, 0.5], "size": [0, 0]},
        {"type": "Image", "takesPresses": false}]},
      {"name": "Manija", "components": [{"type": "UiRect", "size": [20, 40]}, {"type": "Image"}]}]},
    {"name": "Casilla", "components": [
      {"type": "UiRect", "anchoredPosition": [300, 100], "size": [40, 40]}, {"type": "Image", "color": [0.2, 0.4, 1, 1]},
      {"type": "Toggle", "graphic": "Marca",
       "onValueChanged": [{"target": "/Receptor", "component": "Receiver", "method": "switched", "eventValue": true}]}],
     "children": [
      {"name": "Marca", "components": [{"type": "UiRect", "size": [30, 30]}, {"type": "Image"}]}]}
  ]}
]})";

// Each test starts from a freshly loaded menu. With the canvas centre at (640, 360) and y growing
// downwards, an anchoredPosition of [300, -200] puts the middle of Lista at (940, 160).
class Controls : public interface_tests::InterfaceFixture {
protected:
    void SetUp() override {
        loadScene(menuScene);
        // One frame runs on the loaded scene before a test reads rectangles, captions or fill
        // anchors.
        step();
    }
    // This aims at a pixel, so whatever is drawn on top there receives the tap: a child, or the
    // blocker of an open dropdown. It only queues the pointer events, and the test must call
    // step() to deliver them. press() names its object instead and runs the frame itself.
    void tapOn(const std::string& name) { tap(rectOf(name).center()); }
};

}  // namespace

TEST_F(Controls, TheFieldEndsItsEditBeforeThePressedButtonActs) {
    // The field takes the focus in the frame that delivers the tap, so the step has to come before
    // any text is queued.
    tapOn("Campo");
    step();
    engine().input().queueText("qubal");
    step();
    auto* field = component<InputField>("Campo");
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "qubal");
    EXPECT_EQ(component<platform::ui::Text>("Texto")->text, "qubal");
    // Typing changes the text and its label but calls nothing. onEndEdit waits for the edit to
    // end.
    EXPECT_THAT(entriesOf("r"), IsEmpty());

    // One tap causes both the end of the edit and the press, within one frame. The order matters
    // to a form: a button that reads the field's value must find the edit already finished.
    tapOn("Aceptar");
    step();
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.ended 'qubal'", "r.pressed", "r.chose 7"));
    EXPECT_FALSE(field->isFocused());
    engine().input().queueText("x");
    step();
    EXPECT_EQ(field->text(), "qubal") << "typing reaches no field without the focus";
}

TEST_F(Controls, PressingTheFocusedFieldAgainKeepsTheEdit) {
    tapOn("Campo");
    step();
    tapOn("Texto");  // the field's own label: the press goes up to the field
    step();
    EXPECT_TRUE(component<InputField>("Campo")->isFocused());
    // No "ended" entry means that the focus never left the field, not even to come back in the
    // same frame.
    EXPECT_THAT(entriesOf("r"), IsEmpty());
    // Campo covers x 190 to 490 and y 130 to 190, and the other controls are further still from
    // this corner. Nothing was typed, so the edit ends with an empty text, and the event is sent
    // all the same.
    tap({5, 5});  // nothing there: the edit still ends
    step();
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.ended ''"));
}

TEST_F(Controls, TypingKeepsToTheLimitInLettersAndBackspaceTakesOneLetter) {
    auto* field = component<InputField>("Campo");
    tapOn("Campo");
    step();
    // Without the tab there are ten letters, and the field takes the first eight: five of "añoñú",
    // then "¿", "¡" and "x". Those eight fill 13 bytes in UTF-8, so a limit counted in bytes would
    // cut the text much earlier.
    engine().input().queueText("añoñú\t¿¡xyz");  // the tab is dropped; eight letters fit
    step();
    EXPECT_EQ(field->text(), "añoñú¿¡x");
    pressKey("backspace");
    step();
    EXPECT_EQ(field->text(), "añoñú¿¡");
    // The first backspace removed "x", a single byte. This one removes "¡", which is two bytes in
    // UTF-8, and taking just one would leave a broken character behind.
    pressKey("backspace");
    step();
    EXPECT_EQ(field->text(), "añoñú¿");
    // Return ends the edit just as a press elsewhere does, and sends the event once.
    pressKey("return");
    step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.ended 'añoñú¿'"));

    // The limit also holds for text set from code, with the field out of focus: the first eight
    // letters are kept. No new event is checked here, just the text.
    field->setText("demasiadas letras");
    EXPECT_EQ(field->text(), "demasiad");
}

TEST_F(Controls, HidingTheFocusedFieldDropsTheFocusWithoutAnEdit) {
    auto* field = component<InputField>("Campo");
    tapOn("Campo");
    step();
    // The field is hidden and shown again with no frame in between. The focus must go at the
    // moment of hiding and must not return with the object, so the queued "z" reaches nothing.
    // Unlike a press elsewhere, this sends no "ended".
    find("Campo")->setActive(false);
    find("Campo")->setActive(true);
    engine().input().queueText("z");
    step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
    EXPECT_THAT(entriesOf("r"), IsEmpty());
}

TEST_F(Controls, TheDropdownOpensItsListAndAChoiceReachesTheBoundMethod) {
    auto* list = component<Dropdown>("Lista");
    // The caption already shows option 1, the value given in the scene, before anyone touches the
    // dropdown.
    EXPECT_EQ(component<platform::ui::Text>("Rotulo")->text, "Dificil");
    press("Lista");
    ASSERT_TRUE(list->isExpanded());
    // One item per option, right under the dropdown, as wide as it.
    const auto own = rectOf("Lista");
    // The open list creates one object per option, named from its index and its text. The tests
    // find items by that name.
    const auto third = rectOf("Item 2: Normal");
    // Rows are as high as the dropdown, 40, and are counted from 0. Lista spans y 140 to 180, so
    // item 2 runs from 180 + 80 = 260 to 300.
    EXPECT_EQ(third.min, (vec2{own.min.x, own.max.y + 2 * 40}));
    EXPECT_EQ(third.max, (vec2{own.max.x, own.max.y + 3 * 40}));

    press("Item 2: Normal");
    EXPECT_FALSE(list->isExpanded());
    EXPECT_EQ(list->value(), 2);
    EXPECT_EQ(component<platform::ui::Text>("Rotulo")->text, "Normal");
    EXPECT_EQ(find("Item 2: Normal"), nullptr) << "the list is gone after the frame";
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.chose 2"));
}

TEST_F(Controls, APressOutsideTheOpenListOnlyClosesIt) {
    auto* list = component<Dropdown>("Lista");
    press("Lista");
    // The button under the blocker does not hear this press.
    tapOn("Aceptar");
    // Aceptar lies at x 540 to 740, well clear of the list at 840 to 1040, so this tap would press
    // it if the list were closed.
    step();
    EXPECT_FALSE(list->isExpanded());
    EXPECT_EQ(list->value(), 1);
    // Choosing the option already chosen changes nothing.
    press("Lista");
    press("Item 1: Dificil");
    // This one check covers both halves: the button was not pressed, and choosing option 1 while
    // the value is 1 sent no event.
    EXPECT_THAT(entriesOf("r"), IsEmpty());
}

// With five options the index is kept within 0 to 4, and the event follows a change of the kept
// value, not of the value asked for.
TEST_F(Controls, DropdownValuesSetInCodeStayAmongTheOptions) {
    auto* list = component<Dropdown>("Lista");
    const struct {
        int set;
        int value;
    } cases[] = {{4, 4}, {9, 4}, {-3, 0}, {0, 0}};
    // Starting from 1, setting 4 is a change. 9 is cut to 4, which is no change; -3 is raised to
    // 0, which is one; and 0 is none. Four sets give two calls.
    for (auto c : cases) {
        list->setValue(c.set);
        EXPECT_EQ(list->value(), c.value) << c.set;
    }
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.chose 4", "r.chose 0"));
    // Skipping the event does not skip the caption, which must still match the new value.
    list->setValueWithoutNotify(3);
    EXPECT_EQ(component<platform::ui::Text>("Rotulo")->text, "Facil");
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.chose 4", "r.chose 0"));
}

TEST_F(Controls, TheSliderFollowsAPressAndADragAndCallsTheBoundMethod) {
    auto* slider = component<Slider>("Deslizador");
    const auto area = rectOf("Deslizador");
    // The fill shows the value's place in its range: (1 - 0.5) / (4.5 - 0.5) = 0.125.
    EXPECT_FLOAT_EQ(component<platform::ui::UiRect>("Relleno")->anchorMax.x, 0.125f);

    // A press on the fill goes to the slider beneath it, and on the handle to
    // the slider above it.
    tap({area.min.x + area.size().x * 0.75f, area.center().y});
    // Three quarters of the way along a range of 4 that starts at 0.5 gives 0.5 + 0.75 * 4 = 3.5.
    step();
    EXPECT_FLOAT_EQ(slider->value(), 3.5f);
    EXPECT_FLOAT_EQ(component<platform::ui::UiRect>("Relleno")->anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(component<platform::ui::UiRect>("Manija")->anchorMin.x, 0.75f);

    using Phase = PointerEvent::Phase;
    // The handle is centred at the current value, so pressing its middle moves nothing and adds no
    // entry. The later moves must carry the same pointer id, 1, to belong to this drag.
    pointer(Phase::Down, rectOf("Manija").center(), 1);
    step();
    // The slider covers y 540 to 580, so 600 is below it. A quarter of the way along gives 0.5 +
    // 0.25 * 4 = 1.5.
    pointer(Phase::Move, {area.min.x + area.size().x * 0.25f, 600}, 1);  // off the slider: still dragged
    step();
    pointer(Phase::Move, {area.max.x + 300, 600}, 1);
    // The last move and the release arrive in one frame. The position is past the right end, so
    // the value stops at 4.5, and the release at the same point adds no second call.
    pointer(Phase::Up, {area.max.x + 300, 600}, 1);
    step();
    EXPECT_FLOAT_EQ(slider->value(), 4.5f);
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.slid 3.500000", "r.slid 1.500000", "r.slid 4.500000"));

    // From code: kept in range, and called only for a change.
    slider->setValue(9);
    // The 9 before this was cut to 4.5, the value already held, so it called nothing. 0.75 is a
    // real change and is the one new entry. The 2 that follows is set silently.
    slider->setValue(0.75f);
    slider->setValueWithoutNotify(2);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    // Not a number is no value: the slider keeps its own.
    slider->setValue(std::numeric_limits<float>::quiet_NaN());
    // Infinity times zero is another way to get a NaN. Comparisons with NaN are false, so a range
    // check made of comparisons alone would let it through, and both setters have to refuse it.
    slider->setValueWithoutNotify(std::numeric_limits<float>::infinity() * 0);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.slid 3.500000", "r.slid 1.500000", "r.slid 4.500000",
                                            "r.slid 0.750000"));
}

TEST_F(Controls, TheToggleFlipsOnPressAndShowsItsMarkOnlyWhileOn) {
    auto* toggle = component<Toggle>("Casilla");
    auto* mark = component<platform::ui::Image>("Marca");
    // The mark is shown and hidden through its Image component. The object Marca stays active.
    EXPECT_FALSE(mark->enabled());
    tapOn("Casilla");
    step();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    tapOn("Marca");  // the mark is on the toggle: the press goes up to it
    step();
    EXPECT_FALSE(toggle->isOn());
    toggle->setIsOn(true);
    toggle->setIsOn(true);
    // Two presses and two sets give three entries, because setting a toggle on when it is already
    // on is no change.
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.switched on", "r.switched off", "r.switched on"));
}

TEST_F(Controls, ANonInteractableControlIgnoresPressesAndDrawsGreyed) {
    auto* toggle = component<Toggle>("Casilla");
    // The toggle is switched on first so that its mark is drawn and its tint can be read below.
    // This set accounts for the single journal entry.
    toggle->setIsOn(true);
    toggle->interactable = false;
    tapOn("Casilla");
    step();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.switched on"));

    // The toggle's picture and its mark are tinted by its disabled colour.
    const auto box = rectOf("Casilla");
    const auto tick = rectOf("Marca");
    platform::Color boxColor, tickColor;
    // A quad carries no object name, so each is recognised by its rectangle. The box is 40 units
    // wide and the mark 30, so the two cannot be confused.
    for (auto& q : engine().overlay().interface()) {
        if (q.min == box.min && q.max == box.max) boxColor = q.color;
        if (q.min == tick.min && q.max == tick.max) tickColor = q.color;
    }
    const platform::Color grey = toggle->disabledColor;
    // The tint multiplies channel by channel, so the picture's own blue still shows through. Its
    // alpha is 1, which leaves grey.a. The mark is given no colour in the scene and comes out as
    // the tint itself.
    EXPECT_EQ(boxColor, (platform::Color{0.2f * grey.r, 0.4f * grey.g, 1 * grey.b, grey.a}));
    EXPECT_EQ(tickColor, grey);

    // Interactive again, it flips and draws in its own colours.
    toggle->interactable = true;
    tapOn("Casilla");
    step();
    EXPECT_FALSE(toggle->isOn());
    // The toggle is off again and its mark is not drawn, so just the box is looked for.
    for (auto& q : engine().overlay().interface()) {
        if (q.min == box.min && q.max == box.max) {
            EXPECT_EQ(q.color, (platform::Color{0.2f, 0.4f, 1, 1}));
        }
    }
}

TEST_F(Controls, ListenersAddedInCodeAreDroppedWithTheirOwner) {
    auto* button = component<platform::ui::Button>("Aceptar");
    platform::SceneObject& owner = engine().createObject("Oyente");
    auto* listener = owner.addComponent<interface_tests::Receiver>();
    int heard = 0;
    // The listener is tied to a component whose lifetime decides how long the call lasts. The
    // Receiver serves just as that owner here, and none of its methods is called.
    button->onPress.addListener(*listener, [&] { ++heard; });
    tapOn("Aceptar");
    step();
    EXPECT_EQ(heard, 1);
    // No frame runs between the destroy and the next tap being queued, so the listener has to be
    // out of the way by the time that tap is delivered. The calls bound in the scene belong to
    // Receptor and run both times.
    engine().destroy(owner);
    tapOn("Aceptar");
    step();
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.pressed", "r.chose 7", "r.pressed", "r.chose 7"));
}
