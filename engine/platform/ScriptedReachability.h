#pragma once
// Reachability for tests: answers from a queue of results, then keeps
// answering the last one (or the fixed value given by Set).
#include "engine/platform/Reachability.h"

#include <deque>

namespace engine {

class ScriptedReachability final : public IReachability {
public:
    explicit ScriptedReachability(NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork)
        : m_Current(value) {}

    NetworkReachability Check() override {
        ++m_Checks;
        if (!m_Queue.empty()) {
            m_Current = m_Queue.front();
            m_Queue.pop_front();
        }
        return m_Current;
    }

    void Set(NetworkReachability value) {
        m_Queue.clear();
        m_Current = value;
    }
    void Then(NetworkReachability value) { m_Queue.push_back(value); }
    int Checks() const { return m_Checks; }

private:
    NetworkReachability m_Current;
    std::deque<NetworkReachability> m_Queue;
    int m_Checks = 0;
};

} // namespace engine
