#pragma once
// IStylishInstantiator: spawns a burst of objects from its own position in a
// style its subclass chooses, announcing each one; an IStylishDestroyer on
// the same object hears the announcements and removes the objects in style.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace Zimra::Tech {

class IStylishInstantiator : public engine::Component {
public:
    std::string Prefab;  // template name
    int ObjectCount = 0;
    float DelayBetweenSpawns = 0;  // seconds; the i-th wait is this times i
    engine::Event<engine::GameObject*> OnInstantiationDone;  // once per spawned object

    // The designer-bound entry point.
    void Instantiate() { HandleInstantiate(); }

protected:
    virtual void HandleInstantiate() = 0;
};

} // namespace Zimra::Tech
