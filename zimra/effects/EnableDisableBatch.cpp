/*
 * Walks a span of handles in order and sets the active state of every object whose handle still
 * leads to something.
 */
#include "zimra/effects/EnableDisableBatch.h"

using namespace engine;

namespace Zimra::Tech {

void EnableDisableBatch::enableBatch(std::span<const Ref<GameObject>> objects) {
    for (const Ref<GameObject>& go : objects)
        if (go) go->SetActive(true);
}

void EnableDisableBatch::disableBatch(std::span<const Ref<GameObject>> objects) {
    for (const Ref<GameObject>& go : objects)
        if (go) go->SetActive(false);
}

} // namespace Zimra::Tech
