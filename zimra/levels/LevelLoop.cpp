/*
 * Turns a running level number into an index into a level list of fixed length. IsValid holds the
 * one range rule; Check applies it while an asset is read, and IndexFor applies it again at play
 * time, so values set in code are covered too.
 */
#include "zimra/levels/LevelLoop.h"

#include <stdexcept>
#include <string>

#include "zimra/sdk/Constants.h"

namespace Zimra::Tech::LevelLoop {

namespace {
std::string Problem(size_t levelCount, int levelsToLoopFrom) {
    if (levelCount == 0) return "the level list is empty";
    return "the level to loop from (" + std::to_string(levelsToLoopFrom) + ") must lie in 1.." +
           std::to_string(levelCount) + ", the levels of the list; otherwise play past the last level cannot wrap";
}
} // namespace

bool IsValid(size_t levelCount, int levelsToLoopFrom) {
    // With 5 levels, loop-from values 1 to 5 pass, while 0 and 6 fail.
    return levelCount > 0 && levelsToLoopFrom >= 1 && size_t(levelsToLoopFrom) <= levelCount;
}

void Check(engine::AssetArchive& archive, std::string_view field, size_t levelCount, int levelsToLoopFrom) {
    if (archive.IsReading() && !IsValid(levelCount, levelsToLoopFrom))
        archive.Fail(field, Problem(levelCount, levelsToLoopFrom));
}

size_t IndexFor(int levelNumber, size_t levelCount, int levelsToLoopFrom, std::string_view owner) {
    // Must run before GetLoopingNumber, which relies on this range to finish.
    if (!IsValid(levelCount, levelsToLoopFrom))
        throw std::invalid_argument(std::string(owner) + ": " + Problem(levelCount, levelsToLoopFrom));
    if (levelNumber < 1)
        throw std::invalid_argument(std::string(owner) + ": level number " + std::to_string(levelNumber) +
                                    " is below 1");
    int position = Constants::GetLoopingNumber(levelNumber, int(levelCount), levelsToLoopFrom);
    // The looping rule counts levels from 1, so position 1 becomes index 0.
    return size_t(position - 1);
}

} // namespace Zimra::Tech::LevelLoop
