// Game time in ticks, and the ranges of the random source.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "tests/support/EngineFixture.h"

using testing_support::EngineFixture;

class GameTimeTest : public EngineFixture {};

TEST_F(GameTimeTest, FramesAddUpWithoutDrift) {
    step(67, 0.1);
    // Exact equality is intended: adding 0.1 as a double 67 times would gather rounding error, so
    // this holds only if time is not summed that way.
    EXPECT_EQ(engine().time().now(), 6.7);
    EXPECT_EQ(engine().time().frameCount(), 67u);
    // 335 steps over 67 frames are 5 per frame of 0.1 s, which makes a physics step 0.02 s.
    EXPECT_EQ(engine().time().physicsStepCount(), 335u);
    EXPECT_FLOAT_EQ(engine().time().frameTime(), 0.1f);
}

TEST_F(GameTimeTest, MeasuredFramesAreClampedFixedOnesAreNot) {
    // The second argument marks the frame time as measured: 5.0 s is cut to maxFrameTime. The call
    // without it below adds its full 0.5 s.
    engine().runFrame(5.0, true);
    EXPECT_EQ(engine().time().now(), engine().options().maxFrameTime);
    engine().runFrame(0.5);
    EXPECT_DOUBLE_EQ(engine().time().now(), engine().options().maxFrameTime + 0.5);
}

TEST(RandomRanges, IntegerUpperBoundExcludedFloatBothEnds) {
    platform::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 4);
        seen.insert(v);
    }
    // With 2000 draws from a fixed seed, 2, 3 and 4 must all have come up.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(r.range(3, 3), 3);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.range(5, 1), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

TEST(RandomRanges, SameSeedSameSequence) {
    platform::Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 20; ++i) {
        sa.push_back(a.range(0, 1000));
        sb.push_back(b.range(0, 1000));
        sc.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}
