/*
 * Keeps one canvas current by indexing the entities by type and swapping their active state.
 * Requests pass a game-over latch first and then reach _SwitchCanvas, which does the swap without
 * looking at the latch. Once a game-over type has been requested, later public requests are
 * ignored.
 */
#include "zimra/levels/CanvasManager.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "zimra/levels/ReloadScene.h"

namespace Zimra::Tech {

namespace {
std::string TypeName(CanvasType type) {
    for (const auto& [value, name] : EnumNames(type))
        if (value == type) return std::string(name);
    // A value with no listed name is still reported, as its number.
    return std::to_string(int(type));
}
} // namespace

void CanvasManager::Awake() {
    for (const engine::Ref<CanvasEntity>& entity : m_CanvasEntities) {
        if (!entity) throw std::logic_error("CanvasManager: an entry of m_CanvasEntities is not set");
        // emplace refuses a key that already exists, which is how a second canvas of one type is
        // noticed.
        if (!m_CanvasTypeToEntityDict.emplace(entity->CanvasType(), entity).second)
            throw std::logic_error("CanvasManager: two canvases of type " + TypeName(entity->CanvasType()));
    }
}

void CanvasManager::Start() {
    // A game over requested before Start must not be replaced by the start screen.
    if (!m_IsGameOver) _SwitchCanvas(CanvasType::StartScreen, "", 0);
}

void CanvasManager::SwitchCanvas(CanvasType type, const std::string& customMessage, int coinCount) {
    if (m_IsGameOver) return;
    _CheckAndUpdateGameOver(type);
    _SwitchCanvas(type, customMessage, coinCount);
}

void CanvasManager::SwitchCanvasAfter(CanvasType type, float time, const std::string& customMessage, int coinCount) {
    if (m_IsGameOver) return;
    // Latched before the wait, so nothing requested during the delay can override the coming end
    // screen.
    _CheckAndUpdateGameOver(type);
    StartRoutine(SwitchAfter(type, time, customMessage, coinCount));
}

// The message is taken by value because the coroutine outlives the caller's string while it waits.
engine::Routine CanvasManager::SwitchAfter(CanvasType type, float time, std::string customMessage, int coinCount) {
    co_await engine::Wait(time);
    _SwitchCanvas(type, customMessage, coinCount);
}

void CanvasManager::_CheckAndUpdateGameOver(CanvasType expectedType) {
    if (IsGameOverType(expectedType)) m_IsGameOver = true;
}

void CanvasManager::_SwitchCanvas(CanvasType type, const std::string& customMessage, int coinCount) {
    CanvasEntity* current = m_CurrentCanvasEntity.Get();
    // Asking for the canvas already shown does nothing, so it is not painted again with new text
    // or coins.
    if (current && current->CanvasType() == type) return;
    auto it = m_CanvasTypeToEntityDict.find(type);
    // Checked before anything is hidden, so a failed lookup leaves the current canvas showing.
    if (it == m_CanvasTypeToEntityDict.end() || !it->second)
        throw std::out_of_range("CanvasManager: no canvas of type " + TypeName(type));
    if (current) current->GetGameObject()->SetActive(false);
    m_CurrentCanvasEntity = it->second;
    CanvasEntity& next = *it->second;
    // Painted while still inactive if it was hidden, so it appears with its details filled in.
    next.Paint(customMessage, coinCount);
    next.GetGameObject()->SetActive(true);
}

void CanvasManager::_Handle_Button_Next() { ReloadActiveScene(); }

void CanvasManager::_Handle_Button_Start() {
    if (!m_IsGameOver) _SwitchCanvas(CanvasType::GameScene, "", 0);
}

} // namespace Zimra::Tech
