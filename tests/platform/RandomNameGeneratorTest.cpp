/*
 * Checks that a seed fully determines the sequence of generated names and that the names have a
 * plausible shape.
 */
#include "engine/platform/RandomNameGenerator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace engine {
namespace {

// Builds a new generator on each call, so the result depends on the seed and count alone.
std::vector<std::string> Names(std::uint32_t seed, int count) {
    RandomNameGenerator generator(seed);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(generator.NextName());
    return names;
}

TEST(RandomNameGeneratorTest, TheSeedDecidesTheNames) {
    EXPECT_EQ(Names(7, 100), Names(7, 100));
    EXPECT_NE(Names(7, 10), Names(8, 10));
    // Fixed on every platform: the generator's own mapping, not the library's.
    EXPECT_EQ(Names(1, 3), (std::vector<std::string> {"Broumou", "Onmain", "Krolseste"}));
}

TEST(RandomNameGeneratorTest, NamesLookLikeNames) {
    const auto names = Names(12345, 500);
    std::set<std::string> distinct(names.begin(), names.end());
    // Some repeats are allowed: at least 401 of the 500 names must differ.
    EXPECT_GT(distinct.size(), 400u);
    for (const auto& name : names) {
        // Stops the test on a short name before name[0] is read.
        ASSERT_GE(name.size(), 2u);
        EXPECT_LE(name.size(), 16u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (std::size_t i = 1; i < name.size(); ++i)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[i]))) << name;
    }
}

} // namespace
} // namespace engine
