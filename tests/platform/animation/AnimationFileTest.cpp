// Bad clip and controller files are refused with the file, where and what,
// and an animator whose data is bad does nothing without crashing.
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "tests/platform/animation/AnimationFixture.h"

using namespace platform;
using animation_tests::AnimationFixture;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace {

// The problem is searched for as a part of the message, so a case can leave out the file name and
// any wording it does not want to pin down.
struct BadFile {
    const char* json;
    const char* problem;  // "where: what"
};

// Puts the messages one to a line for the output of a failed check.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

// Each clip breaks one rule, and the expected text starts with the path to the faulty value,
// counted from 0, as in tracks[0].keys[1].t. Malformed JSON has no such path and gives line and
// column instead: in the sixth case column 14 is the second comma. A misspelt key such as "lop" is
// an error rather than being ignored, and 9999999999 is refused because it does not fit a 32-bit
// integer. Keys must be in time order, unlike events, which may be listed in any order.
const BadFile badClips[] = {
    {R"({})", "length: a clip needs a length"},
    {R"({"length": -1})", "length: must not be negative"},
    {R"({"length": "1"})", "length: expected a number, found a text"},
    {R"({"length": 1, "lop": true})", "lop: unknown key"},
    {R"([1, 2])", "(top): expected an object, found an array"},
    {R"({"length": 1,, })", "bad.clip.json:1:14: malformed JSON"},
    {R"({"length": 1, "tracks": [{"path": "H", "property": "rotacion", "keys": [{"t": 0, "value": 1}]}]})",
     "tracks[0].property: unknown property 'rotacion'"},
    {R"({"length": 1, "tracks": [{"path": "H", "property": "position", "keys": [{"t": 0, "value": [0, 0]}]}]})",
     "tracks[0].keys[0].value: expected an array of 3 numbers, found an array of 2"},
    {R"({"length": 1, "tracks": [{"path": "H", "property": "position", "keys": [
        {"t": 0.5, "value": [0, 0, 0]}, {"t": 0.2, "value": [0, 0, 0]}]}]})",
     "tracks[0].keys[1].t: keys must be in time order"},
    {R"({"length": 1, "tracks": [{"path": "H", "property": "scale", "keys": [{"t": 2, "value": [1, 1, 1]}]}]})",
     "tracks[0].keys[0].t: time 2 is past the clip's length"},
    {R"({"length": 1, "tracks": [{"path": "H", "property": "rotation", "keys": [
        {"t": 0, "value": {"x": 0, "y": 0, "z": 0, "w": 0}}]}]})",
     "tracks[0].keys[0].value: the quaternion has no length"},
    {R"({"length": 1, "tracks": [{"path": "H", "property": "active", "keys": [{"t": 0, "value": 1}]}]})",
     "tracks[0].keys[0].value: expected true or false"},
    {R"({"length": 1, "tracks": [{"path": "H", "component": "TestPanel", "property": "tint", "keys": [
        {"t": 0, "value": "#ff0000"}, {"t": 1, "value": 0.5}]}]})",
     "tracks[0].keys[1].value: gives 1 numbers where the track's first key gave 4"},
    {R"({"length": 1, "tracks": [{"path": "H", "component": "TestPanel", "property": "tint", "keys": [
        {"t": 0, "value": "#ff00zz"}]}]})",
     "tracks[0].keys[0].value: expected a colour"},
    {R"({"length": 1, "tracks": [{"path": "H", "property": "position", "interpolation": "cubic",
        "keys": [{"t": 0, "value": [0, 0, 0]}]}]})",
     "tracks[0].interpolation: expected \"linear\" or \"step\""},
    {R"({"length": 1, "tracks": [{"path": "H", "property": "position", "keys": []}]})",
     "tracks[0].keys: a track needs at least one key"},
    {R"({"length": 1, "events": [{"t": 0.5}]})", "events[0]: an event needs \"t\" and \"method\""},
    {R"({"length": 1, "events": [{"t": 0.5, "method": "m", "int": 1.5}]})",
     "events[0].int: expected an integer, found a number"},
    {R"({"length": 1, "events": [{"t": 0.5, "method": "m", "int": 9999999999}]})", "events[0].int: the integer"},
    {R"({"length": 1, "events": [{"t": 3, "method": "m"}]})", "events[0].t: time 3 is past the clip's length"},
};

// States are referred to by name, so names must be unique and present, and "*" is reserved for the
// "from" of a transition that leaves any state. A transition also needs something to trigger it,
// either conditions or "atEnd". Parameters hold integers only, which is why 1.5 is refused.
const BadFile badControllers[] = {
    {R"({})", "states: a controller needs states"},
    {R"({"states": []})", "states: a controller needs at least one state"},
    {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name: a second state named 'A'"},
    {R"({"states": [{"name": "*"}]})", "states[0].name: \"*\" stands for any state"},
    {R"({"states": [{"name": "A", "speed": -2}]})", "states[0].speed: must not be negative"},
    {R"({"states": [{"clip": "x"}]})", "states[0]: a state needs a \"name\""},
    {R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState: no state named 'B'"},
    {R"({"parameters": {"Estado": 1.5}, "states": [{"name": "A"}]})",
     "parameters.Estado: expected an integer, found a number"},
    {R"({"parameters": {"Estado": 0}, "states": [{"name": "A"}],
         "transitions": [{"from": "A", "to": "B", "atEnd": true}]})",
     "transitions[0].to: no state named 'B'"},
    {R"({"parameters": {"Estado": 0}, "states": [{"name": "A"}],
         "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Fase", "is": "equals", "value": 1}]}]})",
     "transitions[0].conditions[0].parameter: no parameter named 'Fase'"},
    {R"({"parameters": {"Estado": 0}, "states": [{"name": "A"}],
         "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Estado", "is": "mayor", "value": 1}]}]})",
     "transitions[0].conditions[0].is: expected \"equals\", \"notEquals\", \"greater\" or \"less\""},
    {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A"}]})",
     "transitions[0]: a transition needs conditions or \"atEnd\""},
    {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "atEnd": true, "fade": -1}]})",
     "transitions[0].fade: must not be negative"},
    {R"({"states": [{"name": "A", "clip": 3}]})", "states[0].clip: expected a non-empty text, found an integer"},
};

// A folder on disk for the tests that load real files; it lives as long as the object, so it must
// stay in scope until the last load.
class TempFolder {
public:
    // The process id and test name keep test processes that run side by side apart. The name comes
    // from the running test, and GoogleTest has none outside of one, so build this inside a test
    // body and not as a static. Removing the path first clears what an aborted run with the same
    // id may have left.
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("encerrado-animation-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "animations");
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    // The stream is a temporary and closes at the end of the statement, so the text is in the file
    // before a test loads it. It does not create folders; only "animations" is there.
    void write(const std::string& relative, const std::string& text) const {
        std::ofstream(path_ / relative) << text;
    }

private:
    std::filesystem::path path_;
};

}  // namespace

TEST(AnimationFiles, BadClipsAreRefusedWithFileWhereAndWhat) {
    for (const BadFile& bad : badClips) {
        // A fresh list for each case, so a message from an earlier file cannot satisfy the check.
        std::vector<std::string> errors;
        EXPECT_EQ(AnimationClip::parseText(bad.json, "bad.clip.json", errors), nullptr) << bad.json;
        EXPECT_THAT(errors, Contains(HasSubstr(bad.problem))) << joined(errors);
        // rfind with position 0 can only match at the very start, which makes this a test that
        // every message begins with the file name.
        for (auto& e : errors) EXPECT_EQ(e.rfind("bad.clip.json", 0), 0u) << e;
    }
}

TEST(AnimationFiles, BadControllersAreRefusedWithFileWhereAndWhat) {
    for (const BadFile& bad : badControllers) {
        std::vector<std::string> errors;
        // A refused file gives a null pointer and at least one message; the checks are those of
        // the clips, with the controller's own parser.
        EXPECT_EQ(AnimatorController::parseText(bad.json, "bad.controller.json", errors), nullptr) << bad.json;
        EXPECT_THAT(errors, Contains(HasSubstr(bad.problem))) << joined(errors);
        for (auto& e : errors) EXPECT_EQ(e.rfind("bad.controller.json", 0), 0u) << e;
    }
}

TEST(AnimationFiles, EveryProblemOfAFileIsListed) {
    std::vector<std::string> errors;
    // The three faults lie in two tracks and an event, so the parser has to go on after the first.
    // The match needs exactly three messages, so one fault must not cause follow-up errors either.
    // Their order is left open.
    AnimationClip::parseText(R"({"length": 1, "tracks": [
        {"path": "H", "property": "position", "keys": [{"t": 0, "value": [0]}]},
        {"path": "H", "property": "scale", "keys": [{"t": 5, "value": [1, 1, 1]}]}],
        "events": [{"t": 0.1, "method": ""}]})",
                             "bad.clip.json", errors);
    EXPECT_THAT(errors, testing::UnorderedElementsAre(HasSubstr("tracks[0].keys[0].value"),
                                                      HasSubstr("tracks[1].keys[0].t"),
                                                      HasSubstr("events[0].method: expected a non-empty text")));
}

TEST(AnimationFiles, GoodFilesReadAsWritten) {
    std::vector<std::string> errors;
    auto clip = AnimationClip::parseText(R"({"length": 2, "loop": true,
        "tracks": [{"path": "Brazo/Mano", "property": "position", "interpolation": "step",
                    "keys": [{"t": 0, "value": [1, 2, 3]}, {"t": 1, "value": [4, 5, 6]}]},
                   {"path": "", "component": "TestPanel", "property": "tint", "keys": [{"t": 0, "value": "#ff000080"}]}],
        "events": [{"t": 1.5, "method": "b"}, {"t": 0.5, "method": "a", "int": -3}, {"t": 1.5, "method": "c"}]})",
                                         "good.clip.json", errors);
    ASSERT_NE(clip, nullptr) << joined(errors);
    EXPECT_EQ(clip->length, 2);
    EXPECT_TRUE(clip->loop);
    ASSERT_EQ(clip->tracks.size(), 2u);
    // A stepped track keeps the key before the given time: at 0.99 still the first, and at 1.5,
    // past the last key, the last. A sample is always four numbers wide, and a position fills the
    // fourth with 1.
    EXPECT_EQ(AnimationClip::sample(clip->tracks[0], 0.99), vec4(1, 2, 3, 1)) << "stepped";
    EXPECT_EQ(AnimationClip::sample(clip->tracks[0], 1.5), vec4(4, 5, 6, 1));
    // Colours use all four numbers, so w is the alpha here: 0x80 is 128 of 255.
    EXPECT_NEAR(AnimationClip::sample(clip->tracks[1], 0).w, 128 / 255.0f, 1e-6);
    ASSERT_EQ(clip->events.size(), 3u);
    // Events are sorted by time on reading: the file has b at 1.5, a at 0.5 and c at 1.5, and the
    // clip holds a, b, c. The sort must be stable, or b and c could change places.
    EXPECT_EQ(clip->events[0].method, "a");
    EXPECT_EQ(clip->events[0].argument, -3);
    EXPECT_EQ(clip->events[1].method, "b") << "equal times keep the file's order";
    EXPECT_EQ(clip->events[2].method, "c");
    // An event without "int" has no argument at all, which is kept apart from an argument of 0.
    EXPECT_FALSE(clip->events[1].argument.has_value());

    auto controller = AnimatorController::parseText(R"({"parameters": {"Estado": 2},
        "defaultState": "B", "states": [{"name": "A", "loop": true}, {"name": "B", "speed": 0.5}],
        "transitions": [{"from": "*", "to": "A", "fade": 0.2,
                         "conditions": [{"parameter": "Estado", "is": "less", "value": 0}]}]})",
                                                    "good.controller.json", errors);
    ASSERT_NE(controller, nullptr) << joined(errors);
    // The default state is stored as an index into states, so "B", the second one listed, is 1.
    EXPECT_EQ(controller->defaultState, 1);
    EXPECT_EQ(controller->states[1].speed, 0.5f);
    EXPECT_EQ(controller->states[0].loop, true);
    ASSERT_EQ(controller->transitions.size(), 1u);
    // "*" is turned into the anyState marker rather than the index of a state.
    EXPECT_EQ(controller->transitions[0].from, AnimatorController::anyState);
    // 0.2 has no exact binary form, so this compares with a tolerance, while the speed of 0.5
    // above can be compared exactly.
    EXPECT_FLOAT_EQ(controller->transitions[0].fade, 0.2f);
}

TEST(AnimationFiles, FilesOnDiskNameThemselvesInTheirProblems) {
    TempFolder folder;
    folder.write("animations/roto.clip.json", R"({"length": 1, "loop": "si"})");
    std::string error;
    // load() reports through one string rather than a list, and the message has to carry the full
    // path on disk, not only the file's name.
    EXPECT_EQ(AnimationClip::load(folder.path() / "animations/roto.clip.json", error), nullptr);
    EXPECT_THAT(error, AllOf(HasSubstr((folder.path() / "animations/roto.clip.json").string()),
                             HasSubstr("loop: expected true or false, found a text")));
    // Emptied so that the next check cannot be met by the text of the first failure.
    error.clear();
    EXPECT_EQ(AnimatorController::load(folder.path() / "animations/nada.controller.json", error), nullptr);
    EXPECT_THAT(error, HasSubstr("file not found"));
}

// Uses the fixture because these tests need an engine and a scene, unlike the parser tests above.
class AnimationBadData : public AnimationFixture {};

TEST_F(AnimationBadData, AnAnimatorWithBadDataWarnsAndDoesNothing) {
    TempFolder folder;
    // The trailing comma makes this malformed JSON; the parser notices at the closing bracket in
    // column 27, the position expected in the log below.
    folder.write("animations/roto.controller.json", R"({"states": [{"name": "A"},]})");
    // This controller is valid in itself, and only its clips fail: one has a key at 2 s in a clip
    // of 1 s, and the other is never written to disk. That separates a bad controller from a good
    // one with bad clips.
    folder.write("animations/bien.controller.json", R"({"parameters": {"Estado": 0}, "states": [
        {"name": "A", "clip": "animations/roto.clip.json"}, {"name": "B", "clip": "animations/falta.clip.json"}]})");
    folder.write("animations/roto.clip.json", R"({"length": 1, "tracks": [{"path": "H", "property": "position",
        "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 2, "value": [1, 1, 1]}]}]})");
    // Has to come before loadScene(), since the animators look up their files under the asset root
    // while the scene is loading.
    engine().assets().setRoot(folder.path());
    loadScene(R"({"objects": [
        {"name": "Roto", "components": [{"type": "Animator", "controller": "animations/roto.controller.json"}]},
        {"name": "Bien", "position": [1, 2, 3], "components": [{"type": "Animator", "controller": "animations/bien.controller.json"}],
         "children": [{"name": "H", "position": [7, 7, 7]}]}]})");

    EXPECT_TRUE(log().contains("roto.controller.json:1:27: malformed JSON"));
    EXPECT_TRUE(log().contains("Bien (Animator): state 'A': clip 'animations/roto.clip.json'"));
    EXPECT_TRUE(log().contains("tracks[0].keys[1].t: time 2 is past the clip's length 1"));
    EXPECT_TRUE(log().contains("state 'B': clip 'animations/falta.clip.json': asset 'animations/falta.clip.json' not found"));

    Animator* roto = animator("Roto");
    Animator* bien = animator("Bien");
    // With no controller loaded, these calls find no state and no parameter; they must do nothing,
    // and the current state stays an empty name.
    roto->play("A");
    roto->setInteger("Estado", 1);
    roto->rebind();
    EXPECT_EQ(roto->currentState(), "");
    EXPECT_EQ(bien->currentState(), "A") << "a state whose clip failed still plays, as an empty one";
    // Moves on to the state whose clip is missing, and then sets a declared parameter that no
    // transition uses.
    bien->play("B");
    bien->setInteger("Estado", 4);
    step(10);
    // The broken clip has a valid first key at (0, 0, 0), so a clip used in part would have moved
    // H away from its scene position.
    EXPECT_EQ(localPosition("H"), vec3(7, 7, 7));

    // One entry for the animator without a controller, which has no states left to check, and one
    // for each failed clip of the other, in the order of the scene and of the states.
    EXPECT_THAT(check(), testing::ElementsAre(HasSubstr("Roto (Animator): controller 'animations/roto.controller.json' "
                                                        "could not be loaded"),
                                              HasSubstr("Bien (Animator): state 'A': clip 'animations/roto.clip.json'"),
                                              HasSubstr("Bien (Animator): state 'B': clip 'animations/falta.clip.json'")));
}
