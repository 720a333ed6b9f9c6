// The program's arguments and its scripted input.
#include <gmock/gmock.h>

#include "platform/app/CommandLine.h"
#include "platform/app/Script.h"
#include "tests/support/EngineFixture.h"

using platform::CommandLine;
using testing::HasSubstr;

TEST(CommandLineParsing, GoodAndBadArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    };
    const Case cases[] = {
        {{}, ""},
        {{"--headless", "--scene", "EscenaJuego", "--frames", "100", "--dt", "0.1", "--seed", "9"}, ""},
        {{"--seconds", "2.5", "--data-dir", "/tmp/x", "--script", "s.txt"}, ""},
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "many"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--dt", "0"}, "--dt needs a positive number"},
        {{"--seconds", "abc"}, "--seconds needs a positive number"},
        {{"--seed", "1.5"}, "--seed needs a whole number"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
    };
    for (const Case& c : cases) {
        std::string error;
        CommandLine::parse(c.args, error);
        if (c.error.empty()) EXPECT_EQ(error, "") << testing::PrintToString(c.args);
        else EXPECT_THAT(error, HasSubstr(c.error)) << testing::PrintToString(c.args);
    }
    std::string error;
    const CommandLine cl = CommandLine::parse({"--headless", "--scene", "X", "--frames", "5", "--dt", "0.25"}, error);
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.scene, "X");
    EXPECT_EQ(cl.frames, 5);
    EXPECT_EQ(cl.dt, 0.25);
}

class ScriptedInput : public testing_support::EngineFixture {
protected:
    platform::Script& script() {
        if (!script_) script_ = &engine().addSubsystem<platform::Script>();
        return *script_;
    }
    platform::Script* script_ = nullptr;
};

TEST_F(ScriptedInput, BadLinesAreErrorsAndUnsupportedOnesAreSkipped) {
    std::vector<std::string> errors, warnings;
    EXPECT_FALSE(script().parse("# a comment\n\n0.5 key e\nx key e\n1 jump\n1 move 1 0\n2 look a b\n3 press\n",
                                "s.txt", errors, warnings));
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_THAT(errors[0], HasSubstr("s.txt:4: a line starts with the time in seconds"));
    EXPECT_THAT(errors[1], HasSubstr("s.txt:5: unknown event 'jump'"));
    EXPECT_THAT(errors[2], HasSubstr("s.txt:6: 'move' takes 3 value(s)"));
    EXPECT_THAT(errors[3], HasSubstr("s.txt:7: 'look' takes numbers"));
    EXPECT_THAT(errors[4], HasSubstr("s.txt:8: 'press' needs an object name"));

    // Verbs whose subsystem this build lacks are skipped with a warning, not refused.
    errors.clear();
    warnings.clear();
    EXPECT_TRUE(script().parse("1 screenshot out/shot.png\n", "s.txt", errors, warnings));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("s.txt:1: 'screenshot' cannot be carried out in this build"));
}

TEST_F(ScriptedInput, EventsHappenInTheFrameThatReachesTheirTime) {
    std::vector<std::string> errors, warnings;
    ASSERT_TRUE(script().parse("0.05 key e\n0.05 key space\n0.1 move 0 1 0.1\n0.1 look 4 -2\n0.3 quit\n", "s.txt",
                               errors, warnings));
    step(2, 0.02);  // 0.04 s
    EXPECT_FALSE(engine().input().keyPressed("e"));
    step(1, 0.02);  // 0.06 s
    EXPECT_TRUE(engine().input().keyPressed("e"));
    EXPECT_TRUE(engine().input().keyPressed("space"));
    EXPECT_FALSE(engine().input().keyHeld("e")) << "a scripted key is pressed and released";
    step(1, 0.02);
    EXPECT_FALSE(engine().input().keyPressed("e")) << "pressed in one frame only";
    step(1, 0.02);  // 0.10 s
    EXPECT_EQ(engine().input().moveAxis(), platform::vec2(0, 1));
    EXPECT_EQ(engine().input().lookDelta(), platform::vec2(4, -2));
    step(1, 0.02);
    EXPECT_EQ(engine().input().lookDelta(), platform::vec2(0, 0)) << "a look is one frame's movement";
    stepSeconds(0.1);
    EXPECT_EQ(engine().input().moveAxis(), platform::vec2(0, 0)) << "the stick is let go after its duration";
    EXPECT_FALSE(engine().quitRequested());
    stepSeconds(0.1);
    EXPECT_TRUE(engine().quitRequested());
}
