// Contacts and delivery: the pair table, collision pairs from Bullet's
// manifolds, the enter / stay / exit diff, and the one phase that calls the
// components.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

// Turns contacts into enter, stay and exit callbacks, with a table of touching collider pairs as
// the shared state. DetectCollisions stamps each pair that touches in the current step and
// MarkPair queues an enter for a new one. Diff must follow, because it reads a missing stamp as
// the end of a contact. Deliver then hands out the queued events, and DeliverOne checks each
// against the table again, since an earlier callback may have removed a collider. Colliders that
// leave between steps go through TakeContacts, whose result is either delivered at once or queued
// for the next Deliver.
Collider* PhysicsWorld::ResolveCollider(const btCollisionObject* co, int childIndex, int* slotOut) const {
    int slot = -1;
    if (co->getUserIndex2() == KIND_BODY) {
        const BodyEntry& b = m_Bodies[size_t(co->getUserIndex())];
        if (!b.inUse || b.solids.empty()) return nullptr;
        // A compound body lists one solid per child shape, so the child index picks the slot. An
        // index out of range, such as the -1 passed for a shape that is not compound, falls back
        // to the first solid.
        if (b.compound) {
            if (childIndex < 0 || childIndex >= int(b.solids.size())) childIndex = 0;
            slot = b.solids[size_t(childIndex)];
        } else {
            slot = b.solids[0];
        }
    } else {
        // Objects that are not bodies carry their collider slot directly in the user index, where
        // a body carries its index in m_Bodies.
        slot = co->getUserIndex();
    }
    if (slot < 0 || !m_Colliders[size_t(slot)].inUse) return nullptr;
    if (slotOut) *slotOut = slot;
    return m_Colliders[size_t(slot)].collider;
}

// Appends to out without clearing it, so results of several objects can be gathered in one list. A
// body adds all its solids; the two probe objects add nothing, as they stand for no collider slot.
void PhysicsWorld::CollectColliders(const btCollisionObject* co, std::vector<int>& out) const {
    if (co->getUserIndex2() == KIND_BODY) {
        const BodyEntry& b = m_Bodies[size_t(co->getUserIndex())];
        if (b.inUse) out.insert(out.end(), b.solids.begin(), b.solids.end());
    } else if (co != m_ProbeA.get() && co != m_ProbeB.get()) {
        out.push_back(co->getUserIndex());
    }
}

// A slot number alone may by now belong to another collider. The generation noted with it must
// still match, otherwise the result is null.
Collider* PhysicsWorld::LiveCollider(uint32_t slot, uint32_t gen) const {
    if (slot >= m_Colliders.size()) return nullptr;
    const ColliderEntry& e = m_Colliders[slot];
    return e.inUse && e.generation == gen ? e.collider : nullptr;
}

// Removes every pair of this collider from the table and returns the ones whose exit is still
// owed. Pair counts drop on both sides, so each collider's count keeps matching its pairs in the
// table.
std::vector<PhysicsWorld::Ended> PhysicsWorld::TakeContacts(int slot) {
    std::vector<Ended> ended;
    ColliderEntry& e = m_Colliders[size_t(slot)];
    if (e.pairCount == 0) return ended;
    auto& pairs = m_PairTable.Pairs();
    // d does not advance after a removal: with pairs X, Y, Z, taking out X leaves Z, Y, and Z at
    // place 0 has yet to be looked at. The scan stops early once the collider's count reaches
    // zero.
    for (size_t d = 0; d < pairs.size() && e.pairCount > 0;) {
        ContactPair& p = pairs[d];
        if (p.a != uint32_t(slot) && p.b != uint32_t(slot)) {
            ++d;
            continue;
        }
        uint32_t other = p.a == uint32_t(slot) ? p.b : p.a;
        uint32_t otherGen = p.a == uint32_t(slot) ? p.genB : p.genA;
        // A pair whose enter was never delivered gets no exit either. The entry is copied before
        // RemoveAt, which overwrites what p refers to.
        if (p.entered) ended.push_back({int(other), otherGen, p.trigger});
        m_Colliders[other].pairCount--;
        e.pairCount--;
        m_PairTable.RemoveAt(int(d));  // the last pair moves into d
    }
    return ended;
}

// Tells the other side first, then the leaving one. With no event passed, the Collision names the
// other party but has no contact points, and the last argument has no effect, as it only turns the
// values of a collision enter.
void PhysicsWorld::DeliverEnded(Collider* leaving, Rigidbody* leavingBody, const std::vector<Ended>& ended) {
    for (const Ended& x : ended) {
        Collider* other = LiveCollider(uint32_t(x.other), x.otherGen);
        if (!other) continue;
        auto type = x.trigger ? ContactEvent::TRIGGER_EXIT : ContactEvent::COLLISION_EXIT;
        Rigidbody* otherBody = BodyOf(uint32_t(x.other));
        Notify(other, otherBody, leaving, leavingBody, type, nullptr, true);
        // The other side's callback may have destroyed the leaving collider, which must then hear
        // nothing more.
        if (!leaving->IsDestroyed()) Notify(leaving, leavingBody, other, otherBody, type, nullptr, true);
    }
}

// Keeps references instead of slots, because slots may have changed hands by the time of delivery.
// The bodies are looked up now, while the colliders still have the owners they had during the
// contact.
void PhysicsWorld::QueueEnded(Collider* leaving, Rigidbody* leavingBody, const std::vector<Ended>& ended) {
    for (const Ended& x : ended) {
        Collider* other = LiveCollider(uint32_t(x.other), x.otherGen);
        if (!other) continue;
        m_QueuedExits.push_back({Ref<Collider>(leaving), Ref<Collider>(other), Ref<Rigidbody>(leavingBody),
                                 Ref<Rigidbody>(BodyOf(uint32_t(x.other))), x.trigger});
    }
}

// Before the step's own events: these contacts ended before the step began.
// A side destroyed since cannot be named, so its pair's exit is dropped.
void PhysicsWorld::DeliverQueuedExits() {
    if (m_QueuedExits.empty()) return;
    m_DeliveringExits.swap(m_QueuedExits);  // exits queued by these callbacks wait for the next delivery
    for (const QueuedExit& x : m_DeliveringExits) {
        Collider* leaving = x.leaving.Get();
        Collider* other = x.other.Get();
        if (!leaving || !other) continue;
        auto type = x.trigger ? ContactEvent::TRIGGER_EXIT : ContactEvent::COLLISION_EXIT;
        Notify(other, x.otherBody.Get(), leaving, x.leavingBody.Get(), type, nullptr, true);
        if (!leaving->IsDestroyed() && !other->IsDestroyed())
            Notify(leaving, x.leavingBody.Get(), other, x.otherBody.Get(), type, nullptr, true);
    }
    // The list must be empty before the next swap, or exits already delivered would return to the
    // queue. Deliver's Done clears it as well, whichever way the delivery ends.
    m_DeliveringExits.clear();
}

// Records that two colliders touch in this step and returns the pair's index. A known pair is only
// stamped; a new one is inserted and its enter event queued, with contact data from the manifold
// or the crowd touch, or with none if both are null.
int PhysicsWorld::MarkPair(uint32_t s0, uint32_t s1, bool trigger, const btPersistentManifold* manifold,
                           int slotOfBody0, const CrowdTouch* touch) {
    uint64_t key = PairTable::Key(s0, s1);
    int idx = m_PairTable.Find(key);
    if (idx >= 0) {
        m_PairTable.Stamp(size_t(idx)) = m_Stamp;
        return idx;
    }
    // Pairs are stored with the lower slot as a, whichever order the caller used: slots 7 and 3
    // give a = 3 and b = 7. Everything with a direction in the event is seen from a.
    uint32_t a = std::min(s0, s1), b = std::max(s0, s1);
    ContactPair p;
    p.a = a;
    p.b = b;
    p.genA = m_Colliders[a].generation;
    p.genB = m_Colliders[b].generation;
    p.trigger = trigger;
    p.listeners = ListenersOf(a) | ListenersOf(b);
    idx = m_PairTable.Insert(p, m_Stamp);
    // These counts let TakeContacts return at once for a collider that touches nothing, so each
    // insertion and removal has to change both.
    m_Colliders[a].pairCount++;
    m_Colliders[b].pairCount++;
    ContactEvent ev;
    ev.key = key;
    ev.a = a;
    ev.b = b;
    ev.genA = p.genA;
    ev.genB = p.genB;
    ev.type = trigger ? ContactEvent::TRIGGER_ENTER : ContactEvent::COLLISION_ENTER;
    if (manifold) {
        // Bullet's normal points from body 1 towards body 0. If body 0 has slot 7 and the pair is
        // 3 and 7, the sign is -1 and the stored normal points towards slot 3, which is a.
        float sign = uint32_t(slotOfBody0) == a ? 1.0f : -1.0f;
        int n = std::min(4, manifold->getNumContacts());
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& mp = manifold->getContactPoint(i);
            ev.contacts[size_t(i)] = {FromBt(mp.getPositionWorldOnB()), FromBt(mp.m_normalWorldOnB) * sign,
                                      float(mp.getDistance())};
        }
        ev.contactCount = n;
        // A collider without a body counts as still. For a dynamic body the velocity saved before
        // the step is used, as the contact itself may already have changed the current one.
        auto vel = [&](uint32_t slot) {
            const ColliderEntry& e = m_Colliders[slot];
            if (e.body < 0) return Vector3(0);
            const BodyEntry& be = m_Bodies[size_t(e.body)];
            return FromBt(be.rb->m_Kinematic ? be.body->getLinearVelocity() : be.preStepVelocity);
        };
        ev.relativeVelocity = vel(a) - vel(b);
    } else if (touch) {
        // The touch's normal points towards s0's side.
        float sign = s0 == a ? 1.0f : -1.0f;
        ev.contacts[0] = {touch->point, touch->normal * sign, touch->separation};
        ev.contactCount = 1;
        ev.relativeVelocity = touch->relativeVelocity * sign;
    }
    m_Events[ev.type].push_back(ev);
    return idx;
}

// Marks the pairs of all manifolds that have contact points, then those of the crowd.
void PhysicsWorld::DetectCollisions() {
    int n = m_Dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = m_Dispatcher->getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        // Bullet keeps manifolds for shapes that are near but not touching. Such a pair must stay
        // unstamped so that Diff can end it.
        if (np == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Statics carry their slot, single-collider bodies slot + 1 in the user pointer.
        auto direct = [](const btCollisionObject* co) {
            // Slot 4 is stored as 5 and comes back as 4, while a null pointer gives -1 and sends
            // the pair to the slower search by contact point below.
            return co->getUserIndex2() == KIND_BODY ? int(reinterpret_cast<intptr_t>(co->getUserPointer())) - 1
                                                    : co->getUserIndex();
        };
        int d0 = direct(o0), d1 = direct(o1);
        if (d0 >= 0 && d1 >= 0) {
            // The manifold remembers its pair's place (checked by key, as
            // pairs move when others are removed); Bullet leaves the field alone.
            auto* mm = const_cast<btPersistentManifold*>(m);
            uint64_t key = PairTable::Key(uint32_t(d0), uint32_t(d1));
            if (m_PairTable.Touch(size_t(mm->m_companionIdA - 1), key, m_Stamp)) continue;
            // The index is remembered plus one, so place 0 is kept as 1. When the remembered place
            // no longer fits, MarkPair finds or inserts the pair and the new place is noted.
            mm->m_companionIdA = MarkPair(uint32_t(d0), uint32_t(d1), false, m, d0) + 1;
            continue;
        }
        bool c0 = o0->getCollisionShape()->isCompound(), c1 = o1->getCollisionShape()->isCompound();
        // Points of one manifold can lie on different children and so belong to different collider
        // pairs. Several points on the same pair do no harm: after the first, MarkPair only renews
        // the stamp.
        for (int p = 0; p < np; ++p) {
            const btManifoldPoint& mp = m->getContactPoint(p);
            int s0 = -1, s1 = -1;
            if (ResolveCollider(o0, c0 ? mp.m_index0 : -1, &s0) && ResolveCollider(o1, c1 ? mp.m_index1 : -1, &s1))
                MarkPair(uint32_t(s0), uint32_t(s1), false, m, s0);
        }
    }
    // Crowd pairs live in the same table and need their stamp before Diff, which would otherwise
    // end them.
    ReportCrowdTouches();
}

// Queues stays for trigger pairs stamped in this step and exits for pairs that were not. Nothing
// is removed here; DeliverOne takes an ended pair out when it handles the exit.
void PhysicsWorld::Diff() {
    auto& pairs = m_PairTable.Pairs();
    // Who listens is kept with each pair (a step's stays would otherwise
    // visit every pair's objects), and looked at again every 32 steps when
    // handlers may have come or gone while a pair touches: some object gained
    // contact callbacks, or a body left its colliders.
    if (m_Stamp % 32 == 0) {
        const uint64_t version = m_Engine.ObjectSettingsVersion();
        if (version != m_ListenersVersion || m_ListenersStale) {
            m_ListenersVersion = version;
            m_ListenersStale = false;
            for (auto& p : pairs) p.listeners = ListenersOf(p.a) | ListenersOf(p.b);
        }
    }
    for (size_t d = 0; d < pairs.size(); ++d) {
        ContactPair& p = pairs[d];
        if (m_PairTable.Stamp(d) == m_Stamp) {
            // A pair counts as entered only once its enter was delivered, so enter and stay never
            // fall in the same step: a first touch in step 10 gives an enter, and stays can start
            // in step 11. Collision pairs have no stay.
            if (p.trigger && p.entered && (p.listeners & HAS_TRIGGER_STAY)) {
                ContactEvent ev;
                ev.key = m_PairTable.Keys()[d];
                ev.a = p.a;
                ev.b = p.b;
                ev.genA = p.genA;
                ev.genB = p.genB;
                ev.type = ContactEvent::TRIGGER_STAY;
                m_Events[ContactEvent::TRIGGER_STAY].push_back(ev);
            }
        } else if (!p.ending) {
            // The mark keeps a second exit from being queued should the pair still be in the table
            // at a later Diff.
            p.ending = true;
            ContactEvent ev;
            ev.key = m_PairTable.Keys()[d];
            ev.a = p.a;
            ev.b = p.b;
            ev.genA = p.genA;
            ev.genB = p.genB;
            ev.type = p.trigger ? ContactEvent::TRIGGER_EXIT : ContactEvent::COLLISION_EXIT;
            m_Events[ev.type].push_back(ev);
        }
    }
}

void PhysicsWorld::Deliver() {
    m_Delivering = true;
    struct Done {
        PhysicsWorld* w;
        // Runs however the function is left, so neither the flag nor old events can carry over
        // into the next delivery.
        ~Done() {
            w->m_Delivering = false;
            for (auto& list : w->m_Events) list.clear();
            w->m_DeliveringExits.clear();
        }
    } done{this};
    DeliverQueuedExits();
    // All events of one type go out before the next type starts, in the order of the enum's
    // values.
    for (int type = 0; type < 5; ++type) {
        auto& list = m_Events[type];
        // Callbacks never add events: new ones come only from the next step.
        for (size_t i = 0; i < list.size(); ++i) DeliverOne(list[i]);
    }
}

// An event is only a proposal by now: it is dropped if its pair has gone, if either slot has a new
// generation, or if the pair's state no longer fits the event.
void PhysicsWorld::DeliverOne(const ContactEvent& ev) {
    int idx = m_PairTable.Find(ev.key);
    if (idx < 0) return;
    ContactPair& p = m_PairTable.Pairs()[size_t(idx)];
    if (p.genA != ev.genA || p.genB != ev.genB) return;
    Collider* ca = LiveCollider(ev.a, ev.genA);
    Collider* cb = LiveCollider(ev.b, ev.genB);
    if (!ca || !cb) return;
    Rigidbody* ra = BodyOf(ev.a);
    Rigidbody* rb = BodyOf(ev.b);
    bool exit = ev.type == ContactEvent::TRIGGER_EXIT || ev.type == ContactEvent::COLLISION_EXIT;
    if (exit) {
        if (!p.ending) return;
        bool entered = p.entered;
        m_Colliders[ev.a].pairCount--;
        m_Colliders[ev.b].pairCount--;
        // The pair leaves the table before any callback runs. A callback that removes one of these
        // colliders then finds no pair in TakeContacts, and the exit is not told twice. The
        // entered flag was copied first, as p is no longer valid here.
        m_PairTable.RemoveAt(idx);
        if (!entered) return;
        Notify(ca, ra, cb, rb, ev.type, &ev, true);
        if (!ca->IsDestroyed() && !cb->IsDestroyed()) Notify(cb, rb, ca, ra, ev.type, &ev, false);
        return;
    }
    if (p.ending) return;
    // A stay needs an enter before it, and an enter is delivered only once.
    if (ev.type == ContactEvent::TRIGGER_STAY ? !p.entered : p.entered) return;
    // Set before the callbacks, so that a collider removed by one of them still gets its exit
    // through TakeContacts. From here on p is not used, since callbacks may move pairs in the
    // table.
    p.entered = true;
    Notify(ca, ra, cb, rb, ev.type, &ev, true);
    // The first side may have taken either collider out of the world.
    if (LiveCollider(ev.a, ev.genA) != ca || LiveCollider(ev.b, ev.genB) != cb) return;
    Notify(cb, rb, ca, ra, ev.type, &ev, false);
}

// Builds the Collision as the receiver sees it, then calls the matching handler on the receiver's
// object and on its body's object.
void PhysicsWorld::Notify(Collider* receiver, Rigidbody* receiverBody, Collider* other, Rigidbody* otherBody,
                          ContactEvent::Type type, const ContactEvent* ev, bool receiverIsA) {
    Collision col;
    bool isCollision = type == ContactEvent::COLLISION_ENTER || type == ContactEvent::COLLISION_EXIT;
    if (isCollision) {
        col.collider = other;
        col.rigidbody = otherBody;
        col.gameObject = otherBody ? otherBody->GetGameObject() : other->GetGameObject();
        col.transform = col.gameObject->GetTransform();
        if (ev && type == ContactEvent::COLLISION_ENTER) {
            // The event is stored from a's view, so b gets velocity and normals reversed: a
            // relative velocity of 5 along x reaches a as 5 and b as -5.
            float sign = receiverIsA ? 1.0f : -1.0f;
            col.relativeVelocity = ev->relativeVelocity * sign;
            col.contactCount = ev->contactCount;
            for (int i = 0; i < ev->contactCount; ++i) {
                col.contacts[size_t(i)] = ev->contacts[size_t(i)];
                col.contacts[size_t(i)].normal *= sign;
            }
        }
    }
    GameObject* targets[2] = {receiver->GetGameObject(), nullptr};
    // The body's object is added only if it differs from the collider's, otherwise its components
    // would be called twice.
    if (receiverBody && receiverBody->GetGameObject() != targets[0]) targets[1] = receiverBody->GetGameObject();
    const uint8_t wanted = type == ContactEvent::TRIGGER_ENTER     ? HAS_TRIGGER_ENTER
                           : type == ContactEvent::TRIGGER_STAY    ? HAS_TRIGGER_STAY
                           : type == ContactEvent::TRIGGER_EXIT    ? HAS_TRIGGER_EXIT
                           : type == ContactEvent::COLLISION_ENTER ? HAS_COLLISION_ENTER
                                                                   : HAS_COLLISION_EXIT;
    for (GameObject* go : targets) {
        // Checked for each object in turn, because a callback on the first may have destroyed or
        // deactivated the second.
        if (!go || go->IsDestroyed() || !go->ActiveInHierarchy() || !(go->ContactCallbacks() & wanted)) continue;
        const auto& comps = go->Components();
        // Goes by index and reads the size anew each time, since a callback may add components.
        // Component 0 is passed over.
        for (size_t i = 1; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c->IsDestroyed() || !(c->CallbackFlags() & wanted)) continue;
            switch (type) {
            case ContactEvent::TRIGGER_ENTER:
                m_Engine.SafeCall(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*other); });
                break;
            case ContactEvent::TRIGGER_STAY:
                m_Engine.SafeCall(c, "OnTriggerStay", [&] { c->OnTriggerStay(*other); });
                break;
            case ContactEvent::TRIGGER_EXIT:
                m_Engine.SafeCall(c, "OnTriggerExit", [&] { c->OnTriggerExit(*other); });
                break;
            case ContactEvent::COLLISION_ENTER:
                m_Engine.SafeCall(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
                break;
            case ContactEvent::COLLISION_EXIT:
                m_Engine.SafeCall(c, "OnCollisionExit", [&] { c->OnCollisionExit(col); });
                break;
            }
        }
    }
}

} // namespace engine::detail
