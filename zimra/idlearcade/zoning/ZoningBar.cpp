/*
 * Shows where the current level stands in its band, in two forms that share BandPosition and
 * ControllerLevel. ZoningBarManager::Init builds one element per level from a template and sets
 * its look at once. ZoningHandler::OnEnable numbers elements that already exist, holds the current
 * one back and sets a fill target; Update then moves the fill and highlights that element on
 * arrival.
 */
#include "zimra/idlearcade/zoning/ZoningBarManager.h"
#include "zimra/idlearcade/zoning/ZoningHandler.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/UiTemplates.h"

namespace Zimra::Tech {

// Level 7 in bands of 5 gives (7 - 1) % 5 = 1. A size of 0 or less gives 0, which avoids a
// division by zero.
int BandPosition(int levelNumber, int bandSize) {
    if (bandSize <= 0) return 0;
    int p = (levelNumber - 1) % bandSize;  // the dividend's sign, as the level is 1 or more
    return p;
}

namespace {
// Lower numbers are lifted to 1, which keeps BandPosition from going negative.
int ControllerLevel() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    IGameController* controller = sdk ? sdk->Controller() : nullptr;
    return controller ? std::max(1, controller->CurrentLevelNumber()) : 1;
}
} // namespace

void ZoningBarManager::Init() {
    m_ZoningElements.clear();
    m_CurrentLevelNumber = m_OverrideCurrentLevelNumber != NO_OVERRIDE ? m_OverrideCurrentLevelNumber : ControllerLevel();
    const int level = m_CurrentLevelNumber;
    if (m_ZoningBandCount > 0) {
        const int p = BandPosition(level, m_ZoningBandCount);
        for (int i = 0; i < m_ZoningBandCount; ++i) {
            engine::GameObject* go = UiTemplates::Instantiate(ZoningElementPrefab, m_ZoningElementParent.Get());
            auto* element = go ? go->GetComponent<IZoningElement>() : nullptr;
            if (!element) throw std::runtime_error("ZoningBarManager: the template \"" + ZoningElementPrefab +
                                                   "\" carries no zoning element");
            m_ZoningElements.emplace_back(element);
            // Level 7 with p = 1 numbers the elements 6 to 10: the first is done, the second
            // highlighted, the rest inactive.
            const int number = level + i - p;
            element->Init(number);
            if (number == level) element->Highlight();
            else if (number < level) element->Active();
            else element->Inactive();
        }
    }
    const int icons = int(m_IconSprites.size());
    if (icons == 0 || m_ZoningBandCount <= 0) return;
    // Level 7 in bands of 5 is in band 1 counting from 0, so 2 and 3 are passed on; the results
    // count from 1, hence the - 1 on indexing.
    const int band = (m_CurrentLevelNumber - 1) / m_ZoningBandCount;
    m_FromIcon = Constants::GetLoopingNumber(band + 1, icons, 1);
    m_ToIcon = Constants::GetLoopingNumber(band + 2, icons, 1);
    if (m_FromZoningIconUI) m_FromZoningIconUI->SetSprite(m_IconSprites[size_t(m_FromIcon - 1)]);
    if (m_ToZoningIconUI) m_ToZoningIconUI->SetSprite(m_IconSprites[size_t(m_ToIcon - 1)]);
}

void ZoningHandler::OnEnable() {
    m_CurrentLevelNumber = m_LevelOverride > 0 ? m_LevelOverride : ControllerLevel();
    const int band = std::max(1, m_ZoningBand);
    const int p = BandPosition(m_CurrentLevelNumber, band);
    m_NextZoningElement = nullptr;
    // Stays true when no element carries the current level, so Update has nothing to do.
    m_FillDone = true;
    int number = m_CurrentLevelNumber - p;
    for (const engine::Ref<IZoningElement>& element : m_ZoningElements) {
        if (element) {
            element->Init(number);
            if (number < m_CurrentLevelNumber) element->Active();
            else if (number > m_CurrentLevelNumber) element->Inactive();
            else {
                m_NextZoningElement = element;
                element->Inactive();
                // Level 8 in bands of 5 has a step of 0.25: the target is 2 * 0.25 = 0.5 and the
                // fill starts at 0.25. At the band's first level both are 0.
                m_FillAmountTarget = engine::Mathf::Clamp01(float((number - 1) % band) * FillStep());
                if (m_ProgressionImage) m_ProgressionImage->SetFillAmount(engine::Mathf::Clamp01(m_FillAmountTarget - FillStep()));
                m_FillDone = false;
            }
        }
        // An unset slot still uses up its number, so the elements after it keep theirs.
        ++number;
    }
    if (m_ZoningCustomHandler) m_ZoningCustomHandler->Init(m_CurrentLevelNumber, m_NextZoningElement.Get());
}

void ZoningHandler::Update() {
    if (m_FillDone) return;
    // Without an image the fill counts as arrived, and the highlight comes on the first update.
    float fill = m_ProgressionImage ? m_ProgressionImage->FillAmount() : m_FillAmountTarget;
    fill = engine::Mathf::MoveTowards(fill, m_FillAmountTarget, engine::Time::deltaTime() * m_ProgressBarSpeed);
    if (m_ProgressionImage) m_ProgressionImage->SetFillAmount(fill);
    if (fill == m_FillAmountTarget) {
        m_FillDone = true;
        if (m_NextZoningElement) m_NextZoningElement->Highlight();
    }
}

} // namespace Zimra::Tech
