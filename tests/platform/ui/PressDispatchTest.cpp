// Which object a pointer going down reaches, and when.
#include <gmock/gmock.h>

#include "platform/app/Script.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/InterfaceFixture.h"

using interface_tests::InterfaceFixture;
using platform::PointerEvent;
using platform::vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::entriesOf;
using testing_support::journal;

namespace {

// On a 1280x720 canvas at one pixel a unit: a full-screen back, and a
// 400x300 panel in the middle, (440, 210) to (840, 510), with two press
// handlers and a plain component between them.
const char* const panelScene = R"({"objects": [
  {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
    {"name": "Fondo", "components": [
      {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
      {"type": "Image"}, {"type": "PressProbe", "label": "fondo"}]},
    {"name": "Panel", "components": [
      {"type": "UiRect", "size": [400, 300]}, {"type": "Image"},
      {"type": "PressProbe", "label": "panel"}, {"type": "Probe", "label": "ajeno"},
      {"type": "PressProbe", "label": "panel2"}],
     "children": [
      {"name": "Icono", "components": [
        {"type": "UiRect", "size": [100, 100]}, {"type": "Image"},
        {"type": "PressProbe", "label": "icono", "enabled": false}]},
      {"name": "Vidrio", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        {"type": "Image", "takesPresses": false}, {"type": "PressProbe", "label": "vidrio"}]},
      {"name": "Apagada", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [100, 100]},
        {"type": "Image", "enabled": false}, {"type": "PressProbe", "label": "apagada"}]}
    ]}
  ]}
]})";

std::vector<std::string> presses() {
    std::vector<std::string> out;
    for (auto& e : journal())
        if (e.size() > 5 && e.compare(e.size() - 5, 5, ".down") == 0) out.push_back(e);
    return out;
}

}  // namespace

TEST_F(InterfaceFixture, TheTopmostElementThatTakesPressesGetsThePress) {
    loadScene(panelScene);
    struct Case {
        const char* what;
        vec2 at;
        std::vector<std::string> reached;
    };
    const Case cases[] = {
        // The icon has only a disabled handler: the press goes up to the panel,
        // whose two handlers are both called; the glass takes no presses.
        {"the icon in the middle", {640, 360}, {"panel.down", "panel2.down"}},
        {"the panel beside the icon", {460, 480}, {"panel.down", "panel2.down"}},
        // A disabled image is not there for presses: the panel beneath takes it.
        {"where the disabled image would be", {450, 220}, {"panel.down", "panel2.down"}},
        {"outside the panel", {100, 100}, {"fondo.down"}},
        {"the panel's right edge belongs to the back", {840, 300}, {"fondo.down"}},
        {"off the screen", {-5, 300}, {}},
    };
    for (const Case& c : cases) {
        journal().clear();
        tap(c.at);
        step();
        EXPECT_EQ(presses(), c.reached) << c.what;
    }
}

TEST_F(InterfaceFixture, ADisabledImageIsNeitherDrawnNorPressedUntilEnabled) {
    loadScene(panelScene);
    auto drawnAt = [&](vec2 min, vec2 max) {
        int n = 0;
        for (auto& q : engine().overlay().interface())
            if (q.min == min && q.max == max) ++n;
        return n;
    };
    step();
    EXPECT_EQ(drawnAt({440, 210}, {540, 310}), 0);
    EXPECT_EQ(drawnAt({440, 210}, {840, 510}), 2) << "the panel and its glass";

    component<platform::ui::Image>("Apagada")->setEnabled(true);
    journal().clear();
    tap({450, 220});
    step();
    EXPECT_EQ(drawnAt({440, 210}, {540, 310}), 1);
    EXPECT_THAT(presses(), ElementsAre("apagada.down"));

    // Hiding the object does the same as disabling the image.
    find("Apagada")->setActive(false);
    journal().clear();
    tap({450, 220});
    step();
    EXPECT_EQ(drawnAt({440, 210}, {540, 310}), 0);
    EXPECT_THAT(presses(), ElementsAre("panel.down", "panel2.down"));
}

TEST_F(InterfaceFixture, AHandlerThatHidesItsObjectStopsTheRestOfThePress) {
    loadScene(panelScene);
    component<interface_tests::PressProbe>("Panel")->hideOnPress = true;
    tap({640, 360});
    step();
    EXPECT_THAT(presses(), ElementsAre("panel.down"));
    // The panel and everything on it are gone from the screen: the back is reached.
    journal().clear();
    tap({640, 360});
    step();
    EXPECT_THAT(presses(), ElementsAre("fondo.down"));
}

TEST_F(InterfaceFixture, ADisabledCanvasDrawsNothingAndTakesNoPress) {
    loadScene(panelScene);
    component<platform::ui::Canvas>("Lienzo")->setEnabled(false);
    tap({640, 360});
    step();
    EXPECT_THAT(presses(), IsEmpty());
    EXPECT_THAT(engine().overlay().interface(), IsEmpty());
}

TEST_F(InterfaceFixture, ThePressActsOnPointerDownNotOnRelease) {
    loadScene(panelScene);
    step();
    journal().clear();
    pointer(PointerEvent::Phase::Down, {100, 100});
    step();
    // Delivered in the frame's interface step, before the frame calls.
    ASSERT_GE(journal().size(), 2u);
    EXPECT_EQ(journal()[0], "fondo.down");
    EXPECT_EQ(journal()[1], "ajeno.frame");

    journal().clear();
    pointer(PointerEvent::Phase::Up, {100, 100});
    step();
    EXPECT_THAT(presses(), IsEmpty()) << "a release is not a press";
    pointer(PointerEvent::Phase::Up, {640, 360});
    step();
    EXPECT_THAT(presses(), IsEmpty()) << "nor is a release that never went down";
}

TEST_F(InterfaceFixture, CanvasesDrawAndTakePressesBySortOrder) {
    // The second canvas is earlier in the scene but sorts above the first.
    loadScene(R"({"objects": [
      {"name": "Arriba", "components": [{"type": "Canvas", "sortOrder": 5}], "children": [
        {"name": "A", "components": [{"type": "UiRect"}, {"type": "Image", "color": [1, 0, 0]},
                                     {"type": "PressProbe", "label": "arriba"}]}]},
      {"name": "Abajo", "components": [{"type": "Canvas", "sortOrder": 0}], "children": [
        {"name": "B", "components": [{"type": "UiRect"}, {"type": "Image", "color": [0, 0, 1]},
                                     {"type": "PressProbe", "label": "abajo"}]}]}
    ]})");
    tap({640, 360});
    step();
    EXPECT_THAT(presses(), ElementsAre("arriba.down"));
    const auto& quads = engine().overlay().interface();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, (platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(quads[1].color, (platform::Color{1, 0, 0, 1}));
}

TEST_F(InterfaceFixture, SeveralPointersAreFollowedEachByItsOwnControl) {
    // A stick on the left, a look pad on the right and a button at the top.
    loadScene(R"({"objects": [
      {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
        {"name": "Palanca", "components": [
          {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "pivot": [0, 0], "size": [0, 0]},
          {"type": "Image"}, {"type": "DragProbe", "label": "palanca"}]},
        {"name": "Mirada", "components": [
          {"type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [0, 0], "size": [0, 0]},
          {"type": "Image"}, {"type": "DragProbe", "label": "mirada"}]},
        {"name": "Boton", "components": [
          {"type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "size": [100, 100]},
          {"type": "Image"}, {"type": "PressProbe", "label": "boton"}]}
      ]}
    ]})");
    using Phase = PointerEvent::Phase;
    pointer(Phase::Down, {200, 400}, 1);
    pointer(Phase::Down, {1000, 400}, 2);
    step();
    pointer(Phase::Move, {250, 400}, 1);
    pointer(Phase::Move, {900, 400}, 2);
    tap({640, 50}, 3);  // a third finger on the button meanwhile
    step();
    // Each pointer stays with the control it went down on, wherever it moves.
    pointer(Phase::Move, {700, 400}, 1);
    pointer(Phase::Move, {300, 400}, 2);
    pointer(Phase::Up, {700, 400}, 1);
    pointer(Phase::Move, {10, 10}, 4);  // never went down: nobody hears it
    step();
    pointer(Phase::Up, {300, 400}, 2);
    step();
    EXPECT_THAT(entriesOf("palanca"), ElementsAre("palanca.start 1 200", "palanca.drag 1 250", "palanca.drag 1 700",
                                                 "palanca.end 1 700"));
    EXPECT_THAT(entriesOf("mirada"), ElementsAre("mirada.start 2 1000", "mirada.drag 2 900", "mirada.drag 2 300",
                                                "mirada.end 2 300"));
    EXPECT_THAT(entriesOf("boton"), ElementsAre("boton.down"));
}

TEST_F(InterfaceFixture, AHiddenDragControlHearsNoMoreOfItsPointer) {
    loadScene(R"({"objects": [
      {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
        {"name": "Palanca", "components": [{"type": "UiRect", "size": [400, 400]}, {"type": "Image"},
                                           {"type": "DragProbe", "label": "palanca"}]}]}
    ]})");
    using Phase = PointerEvent::Phase;
    pointer(Phase::Down, {640, 360}, 1);
    step();
    find("Palanca")->setActive(false);
    pointer(Phase::Move, {650, 360}, 1);
    pointer(Phase::Up, {650, 360}, 1);
    step();
    find("Palanca")->setActive(true);
    pointer(Phase::Move, {660, 360}, 1);
    step();
    EXPECT_THAT(entriesOf("palanca"), ElementsAre("palanca.start 1 640"));
}

TEST_F(InterfaceFixture, TheScriptPressesANamedObjectThroughTheSameDispatch) {
    loadScene(panelScene);
    auto& script = engine().addSubsystem<platform::Script>();
    std::vector<std::string> errors, warnings;
    ASSERT_TRUE(script.parse("0.05 press Panel\n0.1 press Icono\n0.15 press Nadie\n", "guion", errors, warnings));
    EXPECT_THAT(warnings, IsEmpty());
    stepSeconds(0.2);
    // The icon's centre is pressed, and the press goes up to the panel.
    EXPECT_THAT(presses(), ElementsAre("panel.down", "panel2.down", "panel.down", "panel2.down"));
    EXPECT_TRUE(log().contains("press failed: no shown object is named 'Nadie'"));
}

TEST_F(InterfaceFixture, APressOnAnObjectOffEveryCanvasIsRefused) {
    loadScene(R"({"objects": [{"name": "Suelto", "components": [{"type": "UiRect"}, {"type": "Image"}]}]})");
    std::string problem;
    EXPECT_FALSE(ui().press(*find("Suelto"), problem));
    EXPECT_EQ(problem, "'Suelto' is not on a canvas");
}
