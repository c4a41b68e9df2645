#pragma once
// IBuff: an object on the track that does something to every stacked node
// passing through it (a node on the stacked-node layer that touches it).
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace Zimra::Tech {

class INode;

class IBuff : public engine::Component {
public:
    // The layer of nodes in a chain.
    int m_StackNodeLayer = 6;

    virtual void OnNodePass(INode& node) = 0;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Zimra::Tech
