#pragma once
// IStylishDestroyer: on creation finds the IStylishInstantiator on its own
// object and, Delay seconds after each object it announces, removes that
// object in its subclass's style. An object destroyed by other means in the
// meantime is skipped.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Zimra::Tech {

class IStylishInstantiator;

class IStylishDestroyer : public engine::Component {
public:
    float Delay = 5;
    engine::Ref<IStylishInstantiator> Instantiator;

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void HandleDestroy(engine::GameObject* object) = 0;

private:
    engine::Routine DestroyAfterDelay(engine::Ref<engine::GameObject> object);
    int m_Handler = 0;
};

} // namespace Zimra::Tech
