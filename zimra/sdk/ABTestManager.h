#pragma once
// ABTestManager: the treatment of the framework's one A/B test, reported to
// analytics as custom dimension 01 ("SOME_AB" + the treatment's name).
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"

#include "zimra/sdk/EnumText.h"
#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class ABTests {
public:
    static constexpr std::string_view SOME_AB = "SOME_AB";
};

class ABTestManager : public engine::Component, public IZimraManager {
public:
    enum class _6Treatments { C = 0, T1 = 1, T2 = 2, T3 = 3, T4 = 4, T5 = 5 };

    void Init() override {}

    _6Treatments SomeABTest() const { return m_SomeABTest; }
    void SetSomeABTest(_6Treatments treatment);

    // 1..5 give T1..T5; everything else the control, C.
    static _6Treatments _TreatmentFromValue(int value);
    // No overrides: always -1.
    static int GetOverrideForABTest(std::string_view ABTest) { return -1; }

private:
    _6Treatments m_SomeABTest = _6Treatments::C;
};

constexpr auto EnumNames(ABTestManager::_6Treatments) {
    using E = ABTestManager::_6Treatments;
    return std::array{ZIMRA_ENUM_NAME(E, C),  ZIMRA_ENUM_NAME(E, T1), ZIMRA_ENUM_NAME(E, T2),
                      ZIMRA_ENUM_NAME(E, T3), ZIMRA_ENUM_NAME(E, T4), ZIMRA_ENUM_NAME(E, T5)};
}

} // namespace Zimra::Tech
