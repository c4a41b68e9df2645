/*
 * Turns each announcement of the instantiator beside it into a routine that waits and then calls
 * the subclass's HandleDestroy. Awake subscribes and OnDestroy unsubscribes.
 */
#include "zimra/effects/IStylishDestroyer.h"

#include "zimra/effects/IStylishInstantiator.h"

using namespace engine;

namespace Zimra::Tech {

void IStylishDestroyer::Awake() {
    Instantiator = GetComponent<IStylishInstantiator>();
    if (!Instantiator) return;
    Ref<IStylishDestroyer> self = this;
    m_Handler = Instantiator->OnInstantiationDone.Add([self](GameObject* go) {
        if (self) self->StartRoutine(self->DestroyAfterDelay(go));
    });
}

void IStylishDestroyer::OnDestroy() {
    if (Instantiator && m_Handler) Instantiator->OnInstantiationDone.Remove(m_Handler);
    m_Handler = 0;
}

// Taking a Ref instead of a pointer lets the test after the wait notice an object that has gone.
Routine IStylishDestroyer::DestroyAfterDelay(Ref<GameObject> object) {
    co_await Wait(Delay);
    if (object) HandleDestroy(object.Get());
}

} // namespace Zimra::Tech
