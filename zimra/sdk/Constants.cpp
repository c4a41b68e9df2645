/*
 * Turns a coin amount into a short label and folds an unbounded level number back into a finite
 * list. Both are pure calculations with no shared state.
 */
#include "zimra/sdk/Constants.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Zimra::Tech {

namespace {

template <class F>
std::string ShortestText(F value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

std::string Constants::GetCointCountAsString(float displayValue) {
    const char* suffix = nullptr;
    float divisor = 0.0f;
    if (displayValue >= 1000000.0f) {
        // The divisor is a tenth of the unit, so the quotient counts tenths: 1234567 / 100000 is
        // about 12.3, cut to 12, giving 1.2 and "1.2M". A whole result has no decimal part: 2000
        // gives "2K".
        divisor = 100000.0f;
        suffix = "M";
    } else if (displayValue >= 1000.0f) {
        divisor = 100.0f;
        suffix = "K";
    } else {
        // Negative amounts also end here, so they get no suffix.
        return ShortestText(displayValue);
    }
    // The division in single precision, the truncation and the tenth in double.
    const float tenths = displayValue / divisor;
    const double scaled = std::trunc(double(tenths)) / 10.0;
    return ShortestText(scaled) + suffix;
}

int Constants::GetLoopingNumber(int currentNumber, int maxNumber, int numberToLoopAfter) {
    // Zero and negative numbers return here too, before the loop start is checked, so a bad
    // numberToLoopAfter shows only once a number must loop.
    if (currentNumber <= maxNumber) return currentNumber;
    if (numberToLoopAfter < 1 || numberToLoopAfter > maxNumber)
        throw std::invalid_argument("GetLoopingNumber(" + std::to_string(currentNumber) + ", " +
                                    std::to_string(maxNumber) + ", " + std::to_string(numberToLoopAfter) +
                                    "): the level to loop after must lie in 1.." + std::to_string(maxNumber));
    // Same result as subtracting the loop length until the number fits.
    const long long step = static_cast<long long>(maxNumber) - numberToLoopAfter + 1;
    const long long over = static_cast<long long>(currentNumber) - maxNumber;
    // Division rounded up gives the fewest loops that bring the number to maxNumber or below. For
    // 21, 10, 2: step 9, over 11, loops (11 + 8) / 9 = 2, result 21 - 18 = 3.
    const long long loops = (over + step - 1) / step;
    return static_cast<int>(currentNumber - loops * step);
}

} // namespace Zimra::Tech
