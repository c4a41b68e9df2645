#pragma once
// Contact pairs of the physics world: a dense array (walked once per step)
// indexed by an open-addressing hash on the pair's key. Grows when needed and
// never shrinks, so a steady world does not allocate. Keys and stamps also
// lie in arrays of their own: a step checks and stamps thousands of pairs it
// finds again, and those small arrays stay in cache where the pairs do not.
#include <cstdint>
#include <vector>

namespace engine::detail {

struct ContactPair {
    uint32_t a = 0, b = 0;  // collider slots, a < b (the key is Key(a, b))
    uint32_t genA = 0, genB = 0;
    bool trigger = false;
    bool entered = false;  // the enter callback has been delivered
    bool ending = false;   // an exit is queued
    uint8_t listeners = 0;  // contact callbacks the two sides' objects have
};

class PairTable {
public:
    static uint64_t Key(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
    }

    int Find(uint64_t key) const {
        if (m_Slots.empty()) return -1;
        for (size_t i = Hash(key);; i = (i + 1) & m_Mask) {
            int32_t d = m_Slots[i];
            if (d < 0) return -1;
            if (m_Keys[size_t(d)] == key) return d;
        }
    }
    // Adds a pair that is not in the table, found touching at `stamp`;
    // returns its dense index.
    int Insert(const ContactPair& p, uint32_t stamp) {
        if ((m_Pairs.size() + 1) * 2 > m_Slots.size()) Rehash(m_Slots.empty() ? 1024 : m_Slots.size() * 2);
        int d = int(m_Pairs.size());
        m_Pairs.push_back(p);
        const uint64_t key = Key(p.a, p.b);
        m_Keys.push_back(key);
        m_Stamps.push_back(stamp);
        size_t i = Hash(key);
        while (m_Slots[i] >= 0) i = (i + 1) & m_Mask;
        m_Slots[i] = d;
        return d;
    }
    void RemoveAt(int d) {
        EraseSlot(m_Keys[size_t(d)]);
        int last = int(m_Pairs.size()) - 1;
        if (d != last) {
            m_Pairs[size_t(d)] = m_Pairs[size_t(last)];
            m_Keys[size_t(d)] = m_Keys[size_t(last)];
            m_Stamps[size_t(d)] = m_Stamps[size_t(last)];
            m_Slots[SlotOf(m_Keys[size_t(d)])] = d;
        }
        m_Pairs.pop_back();
        m_Keys.pop_back();
        m_Stamps.pop_back();
    }
    // The last step pair d was found touching.
    uint32_t& Stamp(size_t d) { return m_Stamps[d]; }
    // Stamps pair d if it is still the pair of `key` (a remembered index may
    // have been taken by another pair since).
    bool Touch(size_t d, uint64_t key, uint32_t stamp) {
        if (d >= m_Keys.size() || m_Keys[d] != key) return false;
        m_Stamps[d] = stamp;
        return true;
    }
    // Each pair's key ((low slot << 32) | high slot), by dense index.
    const uint64_t* Keys() const { return m_Keys.data(); }
    std::vector<ContactPair>& Pairs() { return m_Pairs; }
    const std::vector<ContactPair>& Pairs() const { return m_Pairs; }
    size_t Size() const { return m_Pairs.size(); }

private:
    size_t Hash(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> 29) & m_Mask; }
    size_t SlotOf(uint64_t key) const {
        for (size_t i = Hash(key);; i = (i + 1) & m_Mask)
            if (m_Slots[i] >= 0 && m_Keys[size_t(m_Slots[i])] == key) return i;
    }
    // Linear probing removal with backward shift, so no tombstones pile up.
    void EraseSlot(uint64_t key) {
        size_t i = SlotOf(key);
        m_Slots[i] = -1;
        for (size_t j = (i + 1) & m_Mask; m_Slots[j] >= 0; j = (j + 1) & m_Mask) {
            size_t home = Hash(m_Keys[size_t(m_Slots[j])]);
            // Move j back into the hole when its home is not in (i, j].
            bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (!between) {
                m_Slots[i] = m_Slots[j];
                m_Slots[j] = -1;
                i = j;
            }
        }
    }
    void Rehash(size_t capacity) {
        m_Slots.assign(capacity, -1);
        m_Mask = capacity - 1;
        for (size_t d = 0; d < m_Pairs.size(); ++d) {
            size_t i = Hash(m_Keys[d]);
            while (m_Slots[i] >= 0) i = (i + 1) & m_Mask;
            m_Slots[i] = int32_t(d);
        }
    }

    std::vector<ContactPair> m_Pairs;
    std::vector<uint64_t> m_Keys;
    std::vector<uint32_t> m_Stamps;
    std::vector<int32_t> m_Slots;
    size_t m_Mask = 0;
};

} // namespace engine::detail
