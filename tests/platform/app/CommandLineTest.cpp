// The program's arguments and its scripted input.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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
    // An option with its value missing and one with a malformed value are told apart: the first
    // message names what is needed, the second the kind of number. Just a part of the message is
    // compared here; the range test below compares whole messages.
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
    // 0.25 has an exact binary form, so dt can be compared for equality.
    const CommandLine cl = CommandLine::parse({"--headless", "--scene", "X", "--frames", "5", "--dt", "0.25"}, error);
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.scene, "X");
    EXPECT_EQ(cl.frames, 5);
    EXPECT_EQ(cl.dt, 0.25);
    EXPECT_EQ(cl.seed, std::nullopt) << "the program chooses the seed";
}

// Values that would hang the run (time that never advances, a frame of a
// billion seconds) or overflow game time are refused, their edges accepted.
TEST(CommandLineParsing, NumbersOutOfRangeAreRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    };
    const std::string dt = "--dt needs a positive number of seconds from 0.0001 to 1, not ";
    const std::string seconds = "--seconds needs a positive number of seconds up to 1000000, not ";
    const std::string frames = "--frames needs a whole number of frames up to 100000000, not ";
    const std::string seed = "--seed needs a whole number from 0 to 18446744073709551615, not ";
    // Each limit is tested by the last value accepted and one beyond it, such as 1000000 and
    // 1000001 seconds. The highest seed is 2^64 - 1; one more must be refused and not wrap round
    // to 0. 1e400 does not fit a double and gets the same message as other bad values. In the
    // quoted text the newline and the escape character each become '?', and 100 nines are cut to
    // 40 followed by "...".
    const Case cases[] = {
        {{"--dt", "0.0001"}, ""},
        {{"--dt", "1"}, ""},
        {{"--dt", "1e9"}, dt + "'1e9'"},
        {{"--dt", "1e12"}, dt + "'1e12'"},
        {{"--dt", "1e-7"}, dt + "'1e-7'"},
        {{"--dt", "-0.5"}, dt + "'-0.5'"},
        {{"--dt", "inf"}, dt + "'inf'"},
        {{"--dt", "nan"}, dt + "'nan'"},
        {{"--dt", "1e400"}, dt + "'1e400'"},
        {{"--seconds", "0"}, ""},
        {{"--seconds", "1000000"}, ""},
        {{"--seconds", "1000001"}, seconds + "'1000001'"},
        {{"--seconds", "1e300"}, seconds + "'1e300'"},
        {{"--seconds", "-infinity"}, seconds + "'-infinity'"},
        {{"--seconds", "NaN"}, seconds + "'NaN'"},
        {{"--frames", "0"}, ""},
        {{"--frames", "100000000"}, ""},
        {{"--frames", "100000001"}, frames + "'100000001'"},
        {{"--frames", "99999999999999999999"}, frames + "'99999999999999999999'"},
        {{"--seed", "0"}, ""},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seed", "18446744073709551616"}, seed + "'18446744073709551616'"},
        {{"--seed", "-1"}, seed + "'-1'"},
        {{"--seed", "+5"}, seed + "'+5'"},
        {{"--seed", "0x10"}, seed + "'0x10'"},
        {{"--seed", " 7"}, seed + "' 7'"},
        // What is quoted back cannot upset the terminal or flood it.
        {{"--dt", "1\n\x1b[2J"}, dt + "'1??[2J'"},
        {{"--dt", std::string(100, '9')}, dt + "'" + std::string(40, '9') + "...'"},
    };
    for (const Case& c : cases) {
        std::string error;
        const CommandLine cl = CommandLine::parse(c.args, error);
        EXPECT_EQ(error, c.error) << testing::PrintToString(c.args);
        // A refused argument has no value to compare.
        if (!c.error.empty()) continue;
        if (c.args[0] == "--dt") {
            // Both sides must be the same double, so the option has to be parsed as precisely as
            // std::stod does it.
            EXPECT_EQ(cl.dt, std::stod(c.args[1]));
        } else if (c.args[0] == "--seed") {
            EXPECT_EQ(cl.seed, std::stoull(c.args[1]));
        }
    }
}

class ScriptedInput : public testing_support::EngineFixture {
protected:
    // The subsystem is added on the first call and the same one returned afterwards, so a test can
    // parse several texts, and the frames it then steps play the script it parsed.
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
    // Parsing goes on after a bad line, giving one error for each. Comments and blank lines count
    // in the numbering: the first bad line is the fourth, after a comment, a blank line and a good
    // event.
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
    // The key events are due at 0.05 s, between the frames at 0.04 s and 0.06 s. They must not
    // come early, and both happen in the first frame at or past their time.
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
    // The look falls back to zero after its frame, whereas the stick stays where the move put it
    // until the move's duration is over.
    step(1, 0.02);
    EXPECT_EQ(engine().input().lookDelta(), platform::vec2(0, 0)) << "a look is one frame's movement";
    // Reaches about 0.22 s. The move began at 0.1 s and lasts 0.1 s, so the stick is back at rest,
    // while the quit at 0.3 s is still to come.
    stepSeconds(0.1);
    EXPECT_EQ(engine().input().moveAxis(), platform::vec2(0, 0)) << "the stick is let go after its duration";
    EXPECT_FALSE(engine().quitRequested());
    stepSeconds(0.1);
    EXPECT_TRUE(engine().quitRequested());
}

// A time that is not a number would block every later event, a negative
// duration would hold the stick for ever: such lines are refused by number.
TEST_F(ScriptedInput, NumbersOutOfRangeAreRefusedWithTheirLine) {
    struct Case {
        const char* line;
        std::string error;
    };
    const std::string time = "a line starts with the time in seconds (0 to 1000000), not ";
    const std::string move = "'move' takes a stick position from -1 to 1 on each axis and a duration (0 to 1000000)";
    const std::string look = "'look' takes at most 100000 pixels on each axis";
    // Where the check fails decides the message. A bad time always gets the time message, which
    // quotes the word. For move and look, nan and inf are refused as not being numbers, while
    // finite values beyond a limit, such as 1.5 on a stick axis or a duration of 2e6, get the
    // message that states the range.
    const Case cases[] = {
        {"nan key e", time + "'nan'"},
        {"-1 key e", time + "'-1'"},
        {"inf quit", time + "'inf'"},
        {"1000001 quit", time + "'1000001'"},
        {"1e400 quit", time + "'1e400'"},
        {"1 move 0 1 -1", move},
        {"1 move 0 1 nan", "'move' takes numbers"},
        {"1 move 0 1 inf", "'move' takes numbers"},
        {"1 move 0 1 2e6", move},
        {"1 move nan 0 1", "'move' takes numbers"},
        {"1 move 1.5 0 1", move},
        {"1 move 0 -2 1", move},
        {"1 look inf 0", "'look' takes numbers"},
        {"1 look 0 -nan", "'look' takes numbers"},
        {"1 look 100001 0", look},
        {"1 look 0 -1e9", look},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors, warnings;
        EXPECT_FALSE(script().parse(std::string("0 key e\n") + c.line + "\n2 quit\n", "s.txt", errors, warnings))
            << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0], "s.txt:2: " + c.error) << c.line;
    }
    // The edges themselves are accepted.
    std::vector<std::string> errors, warnings;
    // The times here do not ascend, and -0 counts as 0; both are accepted.
    EXPECT_TRUE(script().parse("0 move -1 1 0\n1000000 move 1 -1 1000000\n-0 look 100000 -100000\n", "s.txt", errors,
                               warnings))
        << testing::PrintToString(errors);
}

TEST_F(ScriptedInput, AScriptTooLargeOrTooLongIsRefused) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // The first text is over the byte limit by the seven bytes of "0 quit\n". The second has one
    // newline too many. The third has exactly maxLines newlines, but the unfinished text after
    // them counts as a line of its own, which again makes one too many.
    const Case cases[] = {
        {"too many bytes", "0 quit\n" + std::string(platform::ScriptReader::maxBytes, '#'),
         "s.txt: is larger than 1048576 bytes"},
        {"too many lines", std::string(platform::ScriptReader::maxLines + 1, '\n'),
         "s.txt: has more than 100000 lines"},
        {"too many lines, the last unfinished", std::string(platform::ScriptReader::maxLines, '\n') + "0 quit",
         "s.txt: has more than 100000 lines"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors, warnings;
        EXPECT_FALSE(script().parse(c.text, "s.txt", errors, warnings)) << c.what;
        // The error list must hold exactly this one entry: a limit that is passed is reported for
        // the file as a whole, without a line number.
        EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.what;
    }
    // As many lines as allowed are read.
    std::vector<std::string> errors, warnings;
    // maxLines - 1 newlines and a last line without one make exactly maxLines lines.
    EXPECT_TRUE(script().parse(std::string(platform::ScriptReader::maxLines - 1, '\n') + "0 quit", "s.txt", errors,
                               warnings));
    // The event is due at time 0, so a single frame is enough to carry it out.
    step();
    EXPECT_TRUE(engine().quitRequested()) << "the last line is read";

    // A file of bad lines is reported in part, not line by line to its end.
    std::string bad;
    for (int i = 0; i < 1000; ++i) bad += "x quit\n";
    errors.clear();
    EXPECT_FALSE(script().parse(bad, "s.txt", errors, warnings));
    // The list holds maxErrors entries for bad lines and one closing entry that says the reading
    // stopped.
    ASSERT_EQ(errors.size(), platform::ScriptReader::maxErrors + 1);
    EXPECT_EQ(errors.back(), "s.txt: too many bad lines; the rest of the file is not read");
}

// A script file is read only when it is a plain file of at most the size
// cap: a pipe with no writer is refused, not waited on.
TEST_F(ScriptedInput, OnlyAPlainFileOfBoundedSizeIsLoaded) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("encerrado-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [](const std::filesystem::path& file, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on file
        // before load opens it.
        std::ofstream(file, std::ios::binary) << text;
    };
    write(folder / "good.txt", "0 quit\n");
    // One byte more than the limit allows.
    write(folder / "large.txt", std::string(platform::ScriptReader::maxBytes + 1, '#'));
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would wait for
    // ever and the test would hang instead of failing.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string error;  // empty: loaded
    };
    // "." is the folder itself and shows that a directory is refused with the same message as a
    // pipe. The missing file's message carries the system's reason.
    const Case cases[] = {
        {"good.txt", ""},
        {"large.txt", ": is larger than 1048576 bytes"},
        {"pipe", ": is not a plain file"},
        {".", ": is not a plain file"},
        {"missing.txt", ": cannot be read (No such file or directory)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors, warnings;
        const std::filesystem::path file = folder / c.name;
        // load returns true exactly for the cases without an error. Its messages start with the
        // full path of the file, so the expected text is put together from the path and the case's
        // ending.
        EXPECT_EQ(script().load(file, errors, warnings), c.error.empty()) << c.name;
        if (c.error.empty()) EXPECT_TRUE(errors.empty()) << c.name;
        else EXPECT_EQ(errors, std::vector<std::string>{file.string() + c.error}) << c.name;
    }
    std::filesystem::remove_all(folder);
}
