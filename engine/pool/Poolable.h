#pragma once
// IPoolable: implemented by components that want to hear when their object
// leaves its pool and goes back. A component class adds it as a second base:
//
//   class Corn : public engine::Component, public engine::IPoolable { ... };
//
// The pool finds these components once, when it makes the object (the root
// and its children, inactive ones included).
namespace engine {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    // After the object is active under its new parent (OnEnable has run).
    virtual void OnSpawned() {}
    // Before the object is deactivated and put back under the pool's root.
    virtual void OnDespawned() {}
};

} // namespace engine
