#pragma once
// A green gate that doubles the chain: every stacked node passing through
// it adds a fresh node to the chain's front. Nodes it made, and nodes it
// has already doubled, pass without effect.
#include <string>
#include <unordered_set>

#include "zimra/forwardstack/IBuff.h"

namespace Popcorn::ForwardStack {

class DoublePickupBuff : public Zimra::Tech::IBuff {
public:
    std::string m_NodeTemplate = "StackNode";
    int Doubled() const { return m_Doubled; }
    void OnNodePass(Zimra::Tech::INode& node) override;

private:
    std::unordered_set<int64_t> m_Seen;
    int m_Doubled = 0;
};

} // namespace Popcorn::ForwardStack
