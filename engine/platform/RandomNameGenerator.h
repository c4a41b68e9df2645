#pragma once
// Invented player names built from syllables ("Tarimo", "Belkasun"),
// reproducible from the seed on every platform (the generator and the way a
// draw becomes a choice are both fixed, not left to the standard library).
#include <cstdint>
#include <random>
#include <string>

namespace engine {

class RandomNameGenerator {
public:
    static constexpr int MIN_SYLLABLES = 2;
    static constexpr int MAX_SYLLABLES = 3;

    explicit RandomNameGenerator(std::uint32_t seed);

    std::string NextName();

private:
    std::uint32_t Below(std::uint32_t bound);

    std::mt19937 m_Random;
};

} // namespace engine
