/*
 * Moves customers between a shared pool and the scene and runs the timer behind the repeated
 * check. The managers it needs are looked up on awake and enable, the zone event starts the timer,
 * and SpawnCustomer and RecycleCustomer keep m_ActiveCustomers in step with what has been taken
 * from the pool.
 */
#include "zimra/idlearcade/customers/CustomerManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "zimra/idlearcade/ItemPools.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/ZimraSDK.h"

ENGINE_INVOKABLE(Zimra::Tech::CustomerManager, CheckAndSpawnCustomer);

namespace Zimra::Tech {

// Fills in only what is still missing, so it can be called repeatedly. OnEnable calls it again
// because the SDK or one of its managers may not have been there at OnAwake.
void CustomerManager::Fetch() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    if (!sdk) return;
    if (!m_EventManager) m_EventManager = sdk->GetManager<EventManager>();
    if (!m_GlobalPoolsManager) m_GlobalPoolsManager = sdk->GetManager<GlobalPoolManager>();
}

void CustomerManager::OnAwake() {
    m_ActiveCustomers.clear();
    Fetch();
}

void CustomerManager::OnEnable() {
    Fetch();
    if (m_EventManager)
        m_EventManager->StartListening(Bindings::Events::OnZoneManagerInitialized, this, &CustomerManager::OnZoneManagerInitialized);
}

void CustomerManager::OnDisable() {
    if (m_EventManager)
        m_EventManager->StopListening(Bindings::Events::OnZoneManagerInitialized, this, &CustomerManager::OnZoneManagerInitialized);
}

void CustomerManager::OnZoneManagerInitialized(const EventData&) {
    // Dropping the earlier timer first means a second event restarts the check instead of running
    // two side by side. Both strings must spell the method's name exactly.
    CancelInvoke("CheckAndSpawnCustomer");
    InvokeRepeating("CheckAndSpawnCustomer", FIRST_CHECK_DELAY, CHECK_INTERVAL);
    m_ChecksRunning = true;
}

IACustomer* CustomerManager::SpawnCustomer(int spawnPointIndex) {
    // Checked before the pool is touched, so a bad index takes nothing out of it. With 3 points, 0
    // to 2 pass; an empty entry in the list is refused like an index out of range.
    if (spawnPointIndex < 0 || size_t(spawnPointIndex) >= m_SpawnPoints.size() || !m_SpawnPoints[size_t(spawnPointIndex)])
        throw std::out_of_range("CustomerManager: no spawn point " + std::to_string(spawnPointIndex) + " (there are " +
                                std::to_string(m_SpawnPoints.size()) + ")");
    if (!m_GlobalPoolsManager) throw MissingItemPool("CustomerManager: no pool manager for the pool \"IACustomer\"");
    const engine::Vector3 at = m_SpawnPoints[size_t(spawnPointIndex)]->Position();
    engine::GameObject* go = m_GlobalPoolsManager->GetItemFromPool(CUSTOMER_POOL_ID, at);
    auto* customer = go ? go->GetComponent<IACustomer>() : nullptr;
    if (!customer) throw MissingItemPool("CustomerManager: the pool \"IACustomer\" gave no customer");
    customer->GetTransform()->SetPosition(at);
    m_ActiveCustomers.insert(customer);
    return customer;
}

void CustomerManager::RecycleCustomer(IACustomer& customer) {
    // The customer leaves the set before it goes back to the pool, so ActiveCustomers does not
    // list one that is already returned.
    m_ActiveCustomers.erase(&customer);
    if (m_GlobalPoolsManager) m_GlobalPoolsManager->ReturnItemToPool(CUSTOMER_POOL_ID, customer.GetGameObject());
}

} // namespace Zimra::Tech
