/*
 * Folds the random state, the corn master, the trays and the kernels into one 64-bit value and
 * converts such values to text and back. The hash depends on order, so changing the sequence of
 * Add calls, or what they take in, makes earlier recordings differ.
 */
#include "game/sim/StateHash.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Core.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/Tray.h"
#include "game/sim/StateHashing.h"

using namespace engine;

namespace Popcorn::Sim {

uint64_t SimulationStateHash() {
    StateHasher h;
    h.Add(Random::Source().State());
    if (CornMaster* m = CornMaster::Instance()) {
        const bool flags[] = {m->started, m->activated, m->debuff, m->mBusy, m->collect,
                              m->refill,  m->gameOver,  m->emojiBusy, m->emojiCancel};
        uint64_t bits = 0;
        // Packs nine flags into one word, started in bit 8 down to emojiCancel in bit 0.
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
    // Sixteen digits and the terminator. Leading zeros stay, so 255 gives "00000000000000ff", the
    // length ParseHash insists on.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

// Takes lowercase digits only, and out is written only on success.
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
