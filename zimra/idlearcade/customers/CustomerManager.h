#pragma once
// CustomerManager: takes customers from the "IACustomer" pool and gives them
// back. Once the zone manager has initialised (OnZoneManagerInitialized on
// the event bus) it calls CheckAndSpawnCustomer 2 s later and every 4 s
// after; the check itself decides nothing here: a game derives from the
// manager and spawns by its own rule (SpawnCustomer / RecycleCustomer).
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "zimra/idlearcade/customers/IACustomer.h"
#include "zimra/sdk/BaseGameManager.h"
#include "zimra/sdk/ZimraEvent.h"

namespace Zimra::Tech {

class EventManager;

class CustomerManager : public engine::Component, public IManager {
public:
    static constexpr const char* CUSTOMER_POOL_ID = "IACustomer";
    static constexpr float FIRST_CHECK_DELAY = 2.0f;
    static constexpr float CHECK_INTERVAL = 4.0f;

    std::string IACustomerPrefab = "IACustomer";  // the pool's template
    std::vector<engine::Ref<engine::Transform>> m_SpawnPoints;
    std::vector<engine::Ref<engine::Transform>> m_ExitPoints;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A customer from the pool at spawn point i (std::out_of_range for a bad i).
    IACustomer* SpawnCustomer(int spawnPointIndex);
    void RecycleCustomer(IACustomer& customer);
    virtual void CheckAndSpawnCustomer() {}

    const std::set<IACustomer*>& ActiveCustomers() const { return m_ActiveCustomers; }
    bool ChecksRunning() const { return m_ChecksRunning; }

protected:
    EventManager* m_EventManager = nullptr;
    engine::Ref<GlobalPoolManager> m_GlobalPoolsManager;
    std::set<IACustomer*> m_ActiveCustomers;

private:
    void OnZoneManagerInitialized(const EventData&);
    void Fetch();
    bool m_ChecksRunning = false;
};

} // namespace Zimra::Tech
