/*
 * Stores the test's treatment, reports it to analytics whenever it is set, and turns plain numbers
 * into treatments.
 */
#include "zimra/sdk/ABTestManager.h"

#include <string>

#include "zimra/sdk/SdkPlatform.h"

namespace Zimra::Tech {

void ABTestManager::SetSomeABTest(_6Treatments treatment) {
    m_SomeABTest = treatment;
    // Joined without a separator: T2 is sent as "SOME_ABT2".
    SdkPlatform::Services().Analytics().SetCustomDimension01(std::string(ABTests::SOME_AB) +
                                                             std::string(EnumName(treatment)));
}

ABTestManager::_6Treatments ABTestManager::_TreatmentFromValue(int value) {
    return value >= 1 && value <= 5 ? static_cast<_6Treatments>(value) : _6Treatments::C;
}

} // namespace Zimra::Tech
