// Calls bound to interface events in scene data: resolved at load, or refused.
#include <unistd.h>

#include <fstream>

#include <gmock/gmock.h>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "tests/platform/ui/InterfaceFixture.h"

using interface_tests::InterfaceFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::entriesOf;

namespace {

// A scene with one button whose onPress holds `call`, and a receiver.
std::string buttonWith(const std::string& call, const std::string& field = "onPress",
                       const std::string& type = "Button") {
    // The pieces are spliced in as raw JSON. `call` lands between the brackets of the event's
    // list, so a caller can pass several objects separated by commas to bind several calls. `type`
    // and `field` put the same list on another control, such as a Slider's onValueChanged.
    // Receptor holds a Receiver and a Probe, so a call must name the component as well as the
    // object.
    return R"({"objects": [
      {"name": "Receptor", "components": [{"type": "Receiver", "label": "r"}, {"type": "Probe"}]},
      {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
        {"name": "Boton", "components": [{"type": "UiRect"}, {"type": "Image"},
          {"type": ")" + type + R"(", ")" + field + R"(": [)" + call + R"(]}]}]}
    ]})";
}

}  // namespace

// Each row spoils one thing in a call that would otherwise bind, and the expected text says where
// it went wrong: object path, control, event, then the number of the call in its list, counted
// from 1. The wording is pinned, so changing a loader message means changing its row here.
TEST_F(InterfaceFixture, ABindingThatResolvesToNothingIsALoadError) {
    const struct {
        const char* what;
        std::string scene;
        const char* error;
    } cases[] = {
        {"unknown method",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "nada"})"),
         "(Prueba): Lienzo/Boton: Button.onPress: call 1: component 'Receiver' has no method 'nada'"},
        {"unknown component",
         buttonWith(R"({"target": "/Receptor", "component": "Nadie", "method": "pressed"})"),
         "Lienzo/Boton: Button.onPress: call 1: unknown component 'Nadie'"},
        {"target nowhere",
         buttonWith(R"({"target": "/Nadie", "component": "Receiver", "method": "pressed"})"),
         "Lienzo/Boton: Button.onPress: reference '/Nadie' points nowhere"},
        {"target without the component",
         buttonWith(R"({"target": "/Lienzo", "component": "Receiver", "method": "pressed"})"),
         "Lienzo/Boton: Button.onPress: call 1: object 'Lienzo' has no component 'Receiver'"},
        {"argument missing",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "chose"})"),
         "call 1: Receiver.chose takes an integer: give an \"argument\" or \"eventValue\": true"},
        {"argument of the wrong kind",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "chose", "argument": "dos"})"),
         "call 1: Receiver.chose takes an integer, not a text"},
        {"a fraction for an integer",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "chose", "argument": 1.5})"),
         "call 1: Receiver.chose takes an integer, not a number"},
        {"argument to a method without one",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "pressed", "argument": 1})"),
         "call 1: Receiver.pressed takes no argument"},
        {"a press has no value",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "chose", "eventValue": true})"),
         "call 1: this event has no value to pass"},
        {"a slider's number is not an integer",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "chose", "eventValue": true})",
                    "onValueChanged", "Slider"),
         "Slider.onValueChanged: call 1: Receiver.chose takes an integer, and this event gives a number"},
        {"unknown key",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "pressed", "arg": 1})"),
         "call 1: unknown key 'arg'"},
        {"method missing",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver"})"),
         "call 1: \"method\" must be given as a text"},
        {"second call of the list",
         buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "pressed"},
                       {"target": "/Receptor", "component": "Probe", "method": "nada"})"),
         "Button.onPress: call 2: component 'Probe' has no method 'nada'"},
    };
    for (const auto& c : cases) {
        // ElementsAre with one matcher asks for exactly one error. A refused call that also set
        // off a second, follow-on message would fail here, even though the expected text was
        // found.
        const auto errors = sceneErrors(c.scene);
        EXPECT_THAT(errors, ElementsAre(HasSubstr(c.error))) << c.what;
    }
    // The value of onPress has the wrong shape as a whole, so the error stops at the event and
    // carries no call number. The scene needs no receiver, because no target is looked up.
    EXPECT_THAT(sceneErrors(R"({"objects": [{"name": "B", "components": [{"type": "Button", "onPress": {}}]}]})"),
                ElementsAre(HasSubstr("B: Button.onPress: expected a list of calls, found an object")));
}

// Scenes given as text are reported under their name, as "(Prueba)" in the table above. One read
// from disk is reported under its path, although it is loaded with the same name.
TEST_F(InterfaceFixture, ALoadErrorOfABindingNamesTheSceneFile) {
    // The process id in the name keeps two test processes running at once from writing to and
    // deleting the same file.
    const auto file = std::filesystem::temp_directory_path() / ("encerrado_ui_binding_" + std::to_string(::getpid()) + ".json");
    {
        // The inner block closes the stream, which flushes the text to disk before the loader
        // opens the file.
        std::ofstream out(file);
        out << buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "Pulsar"})");
    }
    // A failed EXPECT lets the test go on, so the temporary file is removed whatever the load
    // returns.
    EXPECT_FALSE(engine().scenes().loadFileNow(file, "Prueba"));
    std::filesystem::remove(file);
    // The whole message is compared, not a part of it, so nothing may come before the path or
    // after the method name.
    EXPECT_THAT(engine().scenes().lastErrors(),
                ElementsAre(file.string() + ": Lienzo/Boton: Button.onPress: call 1: component 'Receiver' has no method 'Pulsar'"));
}

TEST_F(InterfaceFixture, BoundCallsRunInOrderWithTheirConstantsOrTheEventValue) {
    // Six calls go to the Receiver and one to the Probe. The two calls to slid show that a number
    // parameter takes a whole constant as well as a fraction: 2 arrives as 2.000000 and 0.25 as
    // 0.250000. The other way round is refused at load, as with 1.5 for chose in the table above.
    loadScene(buttonWith(R"(
      {"target": "/Receptor", "component": "Receiver", "method": "pressed"},
      {"target": "/Receptor", "component": "Receiver", "method": "chose", "argument": 3},
      {"target": "/Receptor", "component": "Receiver", "method": "slid", "argument": 2},
      {"target": "/Receptor", "component": "Receiver", "method": "slid", "argument": 0.25},
      {"target": "/Receptor", "component": "Receiver", "method": "switched", "argument": true},
      {"target": "/Receptor", "component": "Receiver", "method": "ended", "argument": "¡Listo!"},
      {"target": "/Receptor", "component": "Probe", "method": "markWith", "argument": 9})"));
    press("Boton");
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.pressed", "r.chose 3", "r.slid 2.000000", "r.slid 0.250000",
                                            "r.switched on", "r.ended '¡Listo!'"));
    // Contains asks for this entry somewhere among the probe's, so others beside it do no harm.
    EXPECT_THAT(entriesOf("probe"), testing::Contains("probe.markWith(9)"));

    // A target destroyed meanwhile is skipped; the rest still run.
    engine().destroy(*find("Receptor"));
    // A frame runs between the destroy and the second press, so that press meets bindings whose
    // target has already gone.
    step();
    press("Boton");
    // The journal still holds the six entries of the first press. The count staying at six shows
    // that the second press added none.
    EXPECT_EQ(entriesOf("r").size(), 6u);
}

// The event gives an integer and slid takes a number, so the index is widened: 2 arrives as
// 2.000000. The slider row in the first test is the opposite case, a number offered to an integer
// parameter, and it fails to load.
TEST_F(InterfaceFixture, ADropdownIndexCanReachAMethodThatTakesANumber) {
    loadScene(buttonWith(R"({"target": "/Receptor", "component": "Receiver", "method": "slid", "eventValue": true})",
                         "onValueChanged", "Dropdown"));
    auto* dropdown = find("Boton")->getComponent<platform::ui::Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    // The scene gives this dropdown no options, and values are kept within the options. They must
    // therefore be set before the value, or index 2 would not be there to choose.
    dropdown->options = {"a", "b", "c"};
    // The bound call runs inside setValue, so the journal can be read at once, without a step.
    dropdown->setValue(2);
    EXPECT_THAT(entriesOf("r"), ElementsAre("r.slid 2.000000"));
}
