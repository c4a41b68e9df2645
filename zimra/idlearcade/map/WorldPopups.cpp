/*
 * Finds the current world number for two components that read it once, in Start. One compares it
 * with a saved record to decide whether to show its panel; the other writes it into a label.
 */
#include "zimra/idlearcade/map/WorldPopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech::IdleArcade {

int CurrentWorld() {
    if (const IdleArcadeController* worlds = IdleArcadeController::RecordedInstance()) return worlds->CurrentLevelNumber();
    ZimraSDK* sdk = ZimraSDK::Instance();
    IGameController* controller = sdk ? sdk->Controller() : nullptr;
    return controller ? controller->CurrentLevelNumber() : 1;
}

void NewWorldPopup::Start() {
    const int world = CurrentWorld();
    ZimraSDK* sdk = ZimraSDK::Instance();
    DBManager* db = sdk ? sdk->GetManager<DBManager>() : nullptr;
    if (!db) return;
    const std::string key(KEY_NEW_WORLD_POPUP_PAYLOAD_KEY);
    Payload record = db->GetPayload(key, Payload{});
    // With a record of 2, world 3 stores 3 and shows the panel, while worlds 1 and 2 return here,
    // so the record never goes down.
    if (record.LastUnlockedWorldNumber >= world) return;
    db->SetPayload(key, Payload{world});
    ShowPopup();
}

void NewWorldPopup::ShowPopup() {
    if (m_Popup) m_Popup->SetActive(true);
}

void NewWorldPopup::HidePopup() {
    if (m_Popup) m_Popup->SetActive(false);
}

void CurrentWorldNumber::Start() {
    engine::ui::Text* label = m_TextPlaceholder.Get();
    if (!label) return;
    std::string text = label->GetText();
    const std::string number = std::to_string(CurrentWorld());
    // The search resumes after the inserted digits: for world 12, "#-#" becomes "12-#" and the
    // next search starts at index 2.
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + number.size()))
        text.replace(at, 1, number);
    label->SetText(text);
}

} // namespace Zimra::Tech::IdleArcade
