// The program as a whole: its exit on bad arguments and the seed it runs with.
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"
#include "platform/app/Program.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

std::string assetsDir() {
    if (const char* env = std::getenv("ENCERRADO_ASSETS"); env && *env) return env;
    return ENCERRADO_ASSETS_DIR;
}

class ProgramRun : public ::testing::Test {
protected:
    ProgramRun() { platform::Log::setQuiet(true); }
    ~ProgramRun() override { platform::Log::setQuiet(false); }

    // One frame of the test scene; the seed the engine was made with.
    std::optional<std::uint64_t> seedOf(std::vector<std::string> args) {
        std::optional<std::uint64_t> seed;
        args.insert(args.end(), {"--assets", assetsDir(), "--scene", "Prueba",
                                 "--frames", "1"});
        const int code = platform::Program::run(
            args, [&](platform::Engine& engine, const platform::CommandLine&) { seed = engine.options().seed; });
        EXPECT_EQ(code, 0) << testing::PrintToString(args);
        return seed;
    }

    platform::Log::Capture log;
};

TEST_F(ProgramRun, BadNumbersEndTheProgramBeforeItStarts) {
    for (const char* dt : {"1e9", "1e12", "1e-7", "inf", "nan"}) {
        bool started = false;
        EXPECT_EQ(platform::Program::run({"--headless", "--dt", dt}, [&](auto&, auto&) { started = true; }), 2) << dt;
        EXPECT_FALSE(started) << dt;
    }
}

// Headless runs and tests repeat themselves; a game in its window places
// things anew each run and logs the seed that repeats it.
TEST_F(ProgramRun, AWindowedRunDrawsItsSeedAndSaysIt) {
    EXPECT_EQ(seedOf({"--headless"}), 1u);
    EXPECT_EQ(seedOf({"--headless", "--seed", "77"}), 77u);
    EXPECT_EQ(seedOf({"--seed", "78"}), 78u);
    EXPECT_EQ(log.count("seed "), 0) << "a seed that was given is not drawn";

    const auto first = seedOf({});
    const auto second = seedOf({});
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (std::uint64_t seed : {*first, *second}) {
        EXPECT_TRUE(log.contains("seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) +
                                 " repeats this run)"))
            << seed;
        EXPECT_EQ(seedOf({"--seed", std::to_string(seed)}), seed) << "the logged seed is accepted back";
    }
    EXPECT_EQ(log.count("seed "), 2);
}

}  // namespace
