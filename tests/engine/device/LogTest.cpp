// The log keeps its newest lines in memory for an in-game console: bounded, oldest first.

#include <gtest/gtest.h>

#include <string>

#include "engine/device/Log.h"

namespace {

TEST(LogTest, TheNewestLinesAreKeptUpToTheCapacityOldestFirst) {
    const auto total = Engine::Log::RecentCapacity + 25;
    for (std::size_t i = 0; i < total; ++i) Engine::Log::Info("kept {}", i);
    auto lines = Engine::Log::Recent(total);
    ASSERT_EQ(lines.size(), Engine::Log::RecentCapacity) << "older lines are dropped";
    EXPECT_EQ(lines.front().text, "kept 25");
    EXPECT_EQ(lines.back().text, "kept " + std::to_string(total - 1));
    EXPECT_EQ(lines.back().level, Engine::LogLevel::Info);
    auto two = Engine::Log::Recent(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].text, "kept " + std::to_string(total - 2));
    EXPECT_TRUE(Engine::Log::Recent(0).empty());
}

}  // namespace
