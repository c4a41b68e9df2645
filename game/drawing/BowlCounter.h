#pragma once
// BowlCounter: on the bowl's trigger; counts the kernels (tag "Popcorn")
// that enter it, each one once, however often it bounces out and back.
#include <cstdint>
#include <unordered_set>

#include "engine/core/Component.h"

namespace Popcorn::Drawing {

class BowlCounter : public engine::Component {
public:
    int Count() const { return int(m_Seen.size()); }
    void Reset() { m_Seen.clear(); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::unordered_set<int64_t> m_Seen;
};

} // namespace Popcorn::Drawing
