/*
 * Turns physics contact callbacks into text lines that a test can compare with an expected list.
 * ContactRecorder components append to one shared journal, and Take hands the lines over and
 * empties it, so each call sees just what was logged since the last. PhysicsFixture owns the
 * engine, starts from an empty journal and picks the crowd solver by build flag; its Box and Ball
 * build the scene.
 */
#pragma once
// Test helpers: an engine with a 0.02 s frame (one fixed step per frame) and a
// component that writes contact callbacks into a journal.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace phystest {

// A local static in an inline function is one object for the whole program, so it outlives any
// single fixture and carries lines over until they are cleared.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// The copy has to come before the clear, because Journal returns a reference to the live vector.
inline std::vector<std::string> Take() {
    auto j = Journal();
    Journal().clear();
    return j;
}

// Writes "<id>.<Callback>:<other object's name>/<other's tag>".
class ContactRecorder : public engine::Component {
public:
    explicit ContactRecorder(std::string name, bool stays = false) : id(std::move(name)), recordStays(stays) {}
    std::string id;
    bool recordStays;
    std::function<void(engine::Collider&)> onEnter;

    // Name and tag are read while the callback runs and stored as text, so a line stays valid
    // after the object is retagged or destroyed.
    void Note(const char* what, engine::Collider& other) {
        Journal().push_back(id + "." + what + ":" + other.GetGameObject()->GetName() + "/" + other.GetGameObject()->GetTag());
    }
    void OnTriggerEnter(engine::Collider& other) override {
        Note("TriggerEnter", other);
        // Called after the line is written, so whatever the hook sets off, such as the exit of an
        // object it destroys, is logged behind this enter.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(engine::Collider& other) override {
        if (recordStays) Note("TriggerStay", other);
    }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("CollisionEnter", *c.collider);
        lastEnter = c;
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", *c.collider); }
    engine::Collision lastEnter;
};

// physics_crowd_tests builds the same suites with every Ball a crowd member,
// so the crowd solver answers to the same component API.
#ifdef PHYSTEST_CROWD
inline constexpr bool CROWD = true;
#else
inline constexpr bool CROWD = false;
#endif

struct PhysicsFixture {
    engine::Engine engine;
    // Must stay below engine: members are built in declaration order and the driver takes the
    // engine.
    engine::HeadlessDriver driver{engine, 0.02f};
    PhysicsFixture() {
        Journal().clear();
        engine::PhysicsSettings s = engine::Physics::Settings();
        s.crowdSolver = CROWD;
        engine::Physics::ApplySettings(s);
    }

    static engine::GameObject* Box(const char* name, engine::Vector3 pos, engine::Vector3 size, bool trigger = false) {
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(pos);
        go->AddComponent<engine::BoxCollider>(size)->SetTrigger(trigger);
        return go;
    }
    static engine::GameObject* Ball(const char* name, engine::Vector3 pos, float radius, bool gravity = true) {
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(pos);
        go->AddComponent<engine::SphereCollider>(radius);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(gravity);
        rb->SetCrowdMember(CROWD);
        return go;
    }
};

} // namespace phystest
