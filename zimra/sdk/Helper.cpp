/*
 * Wraps level numbers and palette indices back into range, parses vectors from text and runs
 * callbacks after a delay. Both wrapping functions derive a step from their limits and hand it to
 * LoopDown; they differ in whether the limit itself is still in range. The delay is a coroutine
 * started on the SDK root.
 */
#include "zimra/sdk/Helper.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

namespace {

// Subtracts step until current no longer exceeds the limit (current > limit,
// or current >= limit when inclusive).
int LoopDown(const char* name, int current, int limit, int step, bool inclusive) {
    auto over = [&] { return inclusive ? current >= limit : current > limit; };
    if (!over()) return current;
    // Tested only once a subtraction is needed, so a number already in range passes with any step.
    // A loop point equal to the limit gives step 0 and throws here.
    if (step <= 0)
        throw std::invalid_argument(std::string(name) + ": the loop step " + std::to_string(step) +
                                    " must be positive");
    // Division replaces the loop: 25 with limit 10 and step 7, not inclusive, has excess 15, so
    // (15 + 6) / 7 = 3 steps and a result of 4. The long long keeps the difference from
    // overflowing int.
    const long long excess = static_cast<long long>(current) - limit + (inclusive ? 1 : 0);
    const long long loops = (excess + step - 1) / step;
    return static_cast<int>(current - loops * step);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

} // namespace

int Helper::GetResolvedLevelNumber(int currentLevelNumber, int maxLevelNumber, int levelToLoopAfterMax) {
    return LoopDown("GetResolvedLevelNumber", currentLevelNumber, maxLevelNumber,
                    maxLevelNumber - levelToLoopAfterMax, false);
}

int Helper::GetResolvedPaletteIndex(int currentIndex, int maxLength, int indexToLoopAfter) {
    return LoopDown("GetResolvedPaletteIndex", currentIndex, maxLength, maxLength - indexToLoopAfter, true);
}

engine::Vector3 Helper::StringToVector3(std::string_view sVector) {
    const std::string original(sVector);
    // Parentheses are removed only as a pair; a single one stays in its part and fails the number
    // test.
    if (sVector.size() >= 2 && sVector.front() == '(' && sVector.back() == ')')
        sVector = sVector.substr(1, sVector.size() - 2);
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t comma = sVector.find(',', start);
        parts.push_back(sVector.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Parts after the third are ignored.
    if (parts.size() < 3)
        throw std::invalid_argument("StringToVector3(\"" + original + "\"): expected three numbers");
    float xyz[3];
    for (int i = 0; i < 3; ++i) {
        std::string_view part = Trim(parts[size_t(i)]);
        // std::from_chars accepts a leading minus but no plus.
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), xyz[i]);
        // Comparing end with the part's end rejects trailing text such as "2.5x", which from_chars
        // alone would read as 2.5.
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            throw std::invalid_argument("StringToVector3(\"" + original + "\"): \"" + std::string(part) +
                                        "\" is not a number");
    }
    return {xyz[0], xyz[1], xyz[2]};
}

// Both parameters are taken by value so that the coroutine frame owns them after ExecuteAfter has
// returned.
engine::Routine Helper::ExecuteAfterRoutine(float time, std::function<void()> action) {
    co_await engine::Wait(time);
    if (action) action();
}

void Helper::ExecuteAfter(float time, std::function<void()> action) {
    ZimraSDK::Instance()->StartRoutine(ExecuteAfterRoutine(time, std::move(action)));
}

void Logger::Log() { engine::Log::Info("Test"); }

} // namespace Zimra::Tech
