#pragma once
// SerializedDictionary<K, V>: a map that authored assets store as two
// parallel lists, keyData and valueData. Enumeration keeps insertion order.
// Before storing, both lists are refilled from the map in that order; after
// loading, the map is refilled pairwise up to the shorter list, a later
// duplicate key replacing an earlier one. The asset loader reads and writes
// it as a map (an object, or the keyData/valueData lists).
#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zimra::Tech {

template <class K, class V>
class SerializedDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::vector<K> keyData;
    std::vector<V> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [k, v] : m_Entries) {
            keyData.push_back(k);
            valueData.push_back(v);
        }
    }
    void OnAfterDeserialize() {
        clear();
        const size_t count = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < count; ++i) insert_or_assign(keyData[i], valueData[i]);
    }

    std::pair<iterator, bool> insert_or_assign(K key, V value) {
        auto found = m_Index.find(key);
        if (found != m_Index.end()) {
            m_Entries[found->second].second = std::move(value);
            return {m_Entries.begin() + std::ptrdiff_t(found->second), false};
        }
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(std::move(key), std::move(value));
        return {m_Entries.end() - 1, true};
    }
    V& operator[](const K& key) {
        auto found = m_Index.find(key);
        if (found != m_Index.end()) return m_Entries[found->second].second;
        return insert_or_assign(key, V{}).first->second;
    }
    // std::out_of_range for a missing key.
    const V& at(const K& key) const {
        auto found = m_Index.find(key);
        if (found == m_Index.end()) throw std::out_of_range("SerializedDictionary: no such key");
        return m_Entries[found->second].second;
    }
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V* Find(const K& key) const {
        auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }
    bool contains(const K& key) const { return m_Index.contains(key); }
    bool erase(const K& key) {
        auto found = m_Index.find(key);
        if (found == m_Index.end()) return false;
        m_Entries.erase(m_Entries.begin() + std::ptrdiff_t(found->second));
        Reindex();
        return true;
    }
    void clear() {
        m_Entries.clear();
        m_Index.clear();
    }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

private:
    void Reindex() {
        m_Index.clear();
        for (size_t i = 0; i < m_Entries.size(); ++i) m_Index.emplace(m_Entries[i].first, i);
    }

    std::vector<value_type> m_Entries;
    std::unordered_map<K, size_t> m_Index;
};

} // namespace Zimra::Tech
