/*
 * Builds each name by drawing a syllable count and then the parts of each syllable from the tables
 * below. Every choice takes one draw from the seeded generator through Below, so the tables, their
 * order and the order of draws together decide which names a seed gives.
 */
#include "engine/platform/RandomNameGenerator.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::string_view, 20> ONSETS = {
    "b", "d", "f", "g", "k", "l", "m", "n", "p", "r",
    "s", "t", "v", "z", "br", "dr", "kr", "st", "th", "sh"};
constexpr std::array<std::string_view, 8> VOWELS = {"a", "e", "i", "o", "u", "ai", "ea", "ou"};
// The repeated empty entries are weights: 3 of 8 draws add no closing consonant.
constexpr std::array<std::string_view, 8> CODAS = {"", "", "", "n", "r", "l", "s", "k"};

} // namespace

RandomNameGenerator::RandomNameGenerator(std::uint32_t seed) : m_Random(seed) {}

// Gives a number from 0 to bound - 1: with bound 5, a draw of 2147483648 (half the range) gives 2.
std::uint32_t RandomNameGenerator::Below(std::uint32_t bound) {
    // Multiply-shift: a fixed mapping, unlike std::uniform_int_distribution.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_Random()) * bound) >> 32);
}

std::string RandomNameGenerator::NextName() {
    const int syllables = MIN_SYLLABLES + static_cast<int>(Below(MAX_SYLLABLES - MIN_SYLLABLES + 1));
    std::string name;
    for (int i = 0; i < syllables; ++i) {
        // The first syllable may start with its vowel ("Amor"); later ones never do.
        if (i > 0 || Below(5) != 0) name += ONSETS[Below(ONSETS.size())];
        name += VOWELS[Below(VOWELS.size())];
        if (i == syllables - 1 || Below(3) == 0) name += CODAS[Below(CODAS.size())];
    }
    // Neither an onset nor a vowel is empty, so there is a first letter, and it is lower-case
    // ASCII.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

} // namespace engine
