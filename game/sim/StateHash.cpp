#include "game/sim/StateHash.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Core.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/Tray.h"

using namespace engine;

namespace Popcorn::Sim {

namespace {

// FNV-1a over 64-bit words.
class Hasher {
public:
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            m_H ^= (v >> (8 * i)) & 0xFF;
            m_H *= 0x100000001B3ull;
        }
    }
    void Add(float v) {
        // Quantised, so that a -0 and a 0 (or the last bit of a sum done in
        // another order) do not count as different states.
        Add(uint64_t(int64_t(std::llround(double(v) * 1024.0))));
    }
    void Add(const Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    uint64_t Value() const { return m_H; }

private:
    uint64_t m_H = 0xCBF29CE484222325ull;
};

} // namespace

uint64_t SimulationStateHash() {
    Hasher h;
    h.Add(Random::Source().State());
    if (CornMaster* m = CornMaster::Instance()) {
        const bool flags[] = {m->started, m->activated, m->debuff, m->mBusy, m->collect,
                              m->refill,  m->gameOver,  m->emojiBusy, m->emojiCancel};
        uint64_t bits = 0;
        for (bool f : flags) bits = (bits << 1) | (f ? 1 : 0);
        h.Add(bits);
        h.Add(m->laddleDipTimer);
        h.Add(uint64_t(m->debuffCorn));
        if (m->m_Laddle) h.Add(m->m_Laddle->Position());
    }
    for (Tray* t : FindObjectsOfType<Tray>(true)) h.Add(uint64_t(t->cornCount));
    uint64_t kernels = 0;
    for (Corn* c : FindObjectsOfType<Corn>()) {
        h.Add(c->GetTransform()->Position());
        h.Add(uint64_t(c->pop));
        ++kernels;
    }
    h.Add(kernels);
    return h.Value();
}

std::string HashText(uint64_t hash) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

bool ParseHash(const std::string& text, uint64_t& out) {
    if (text.size() != 16) return false;
    uint64_t v = 0;
    for (char c : text) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        v = (v << 4) | uint64_t(d);
    }
    out = v;
    return true;
}

} // namespace Popcorn::Sim
