/*
 * Routes the ladle's trigger contacts by tag to the corn master found in Start, and keeps the oil
 * flag that IsDipped reports. Start also gives the master a reference back to this object, so each
 * side can reach the other. Without a master the station contacts do nothing, while oil contact is
 * still tracked.
 */
#include "game/popcorn/GameLoop.h"

#include "engine/physics/Collider.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/RefillHelper.h"
#include "game/popcorn/Tray.h"
#include "zimra/sdk/Bindings.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

namespace {
bool Tagged(const Collider& c, Bindings::Tags tag) { return c.CompareTag(Bindings::TagName(tag)); }
} // namespace

void GameLoop::Start() {
    cornMaster = CornMaster::Instance();
    if (cornMaster) cornMaster->loop = this;
}

void GameLoop::OnTriggerEnter(Collider& c) {
    if (cornMaster) {
        if (Tagged(c, Bindings::Tags::Debuff)) {
            cornMaster->Debuff();
        } else if (Tagged(c, Bindings::Tags::Finish)) {
            cornMaster->Finish(true);
        } else if (Tagged(c, Bindings::Tags::Refill)) {
            cornMaster->Refill();
            Transform* parent = c.GetTransform()->GetParent();
            RefillHelper* helper = parent ? parent->GetGameObject()->GetComponent<RefillHelper>() : nullptr;
            if (helper) helper->Refill(0.3f);
        } else if (Tagged(c, Bindings::Tags::Collect)) {
            // Clearing the tag makes the collection one-time: a second contact with this object no
            // longer matches Collect.
            c.GetGameObject()->SetTag(std::string(Bindings::TagName(Bindings::Tags::Untagged)));
            cornMaster->Collect(c.GetGameObject()->GetComponentInChildren<Tray>(true));
        }
    }
    if (Tagged(c, Bindings::Tags::DeepFry)) beingDipped = true;
}

void GameLoop::OnTriggerExit(Collider& c) {
    if (Tagged(c, Bindings::Tags::DeepFry)) beingDipped = false;
}

} // namespace Popcorn
