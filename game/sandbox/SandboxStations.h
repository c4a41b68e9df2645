#pragma once
// The sandbox's two stations. Both act while the carrier stands within
// reach, one item per transfer interval:
//   SandboxShelf  restocks itself from the item pool and hands items to the
//                 carrier's stack while it has room;
//   SandboxDesk   takes items off the stack, sends them back to their pool
//                 once they have hopped onto the counter, and pays
//                 billsPerItem money bills into its pile for each (bills past
//                 a full pile count in the pile's invisible tally).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "zimra/idlearcade/Item.h"
#include "zimra/idlearcade/ProceduralStockSystem.h"
#include "zimra/idlearcade/StackingSystem.h"
#include "zimra/idlearcade/StockingSystem.h"
#include "zimra/sdk/GlobalPoolManager.h"

namespace Popcorn::Sandbox {

class SandboxStation : public engine::Component {
public:
    engine::Ref<Zimra::Tech::GlobalPoolManager> m_Pools;
    engine::Ref<Zimra::Tech::StackingSystem> m_Carrier;  // the carrier's stack
    Zimra::Tech::Item::Type m_ItemKind = Zimra::Tech::Item::Type::CarryBag;
    float m_Reach = 2.2f;
    float m_TransferSeconds = 0.2f;

    bool CarrierInReach() const;

protected:
    // True once per transfer interval while the carrier is in reach.
    bool TransferDue();

private:
    float m_TransferClock = 0;
};

class SandboxShelf : public SandboxStation {
public:
    engine::Ref<Zimra::Tech::StockingSystem> m_Stock;
    float m_RestockSeconds = 0.5f;
    int Handed() const { return m_Handed; }

    void Update() override;

private:
    float m_RestockClock = 0;
    int m_Handed = 0;
};

class SandboxDesk : public SandboxStation {
public:
    engine::Ref<Zimra::Tech::ProceduralStockSystem> m_Pile;
    engine::Vector3 m_CounterPoint{0};  // where delivered items land (world)
    int m_BillsPerItem = 2;
    int m_StartBills = 0;  // paid on the first frame, once the pools are up
    int Delivered() const { return m_Delivered; }
    int BillsPaid() const { return m_BillsPaid; }

    // Money bills into the pile, as if paid for items.
    void PayBills(int count);
    void Start() override { PayBills(m_StartBills); }
    void Update() override;

private:
    int m_Delivered = 0;
    int m_BillsPaid = 0;
};

} // namespace Popcorn::Sandbox
