/*
 * Defines plain records that describe their own fields to an AssetArchive. LevelConfig is the root
 * and nests the others, so one load runs through numbers, enums, vectors, maps, optionals and
 * nested records. Each Describe names its fields with their keys and limits, and the defaulted
 * comparisons let tests compare whole records.
 */
#pragma once
// Records shaped like the game's level configuration, used by the asset suites.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Color32.h"
#include "engine/assets/Sprite.h"

namespace testrecords {

enum class Currency { Coin, Star };

// The argument's value is ignored; its type selects the overload. A new enumerator needs a pair
// here to have a name.
constexpr auto EnumNames(Currency) {
    return std::array{std::pair{Currency::Coin, std::string_view("Coin")},
                      std::pair{Currency::Star, std::string_view("Star")}};
}

// Shaped like the core's float colour; the archive takes any such type.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Segment {
    std::string prefabKey;
    glm::vec3 position{0.0f};
    // glm takes w first, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<double> stops;

    void Describe(engine::AssetArchive& a) {
        a.Required("prefabKey", prefabKey, {.minCount = 1});
        a.Optional("position", position);
        a.Optional("rotation", rotation);
        a.Optional("stops", stops, {.min = 0.0, .max = 1.0});
    }
    friend bool operator==(const Segment&, const Segment&) = default;
};

struct Zone {
    int cost = 0;
    Currency currency = Currency::Coin;

    void Describe(engine::AssetArchive& a) {
        a.Required("cost", cost, {.min = 0});
        a.Optional("currency", currency);
    }
    friend bool operator==(const Zone&, const Zone&) = default;
};

// Keeps entries in the order they were stored, as the idle-arcade zone table needs.
template <class K, class V>
struct InsertionOrderedMap {
    using key_type = K;
    using mapped_type = V;
    std::vector<std::pair<K, V>> entries;

    // Searches from the front, so the cost grows with the number of entries. A known key keeps its
    // place and only its value changes: storing a, b, a leaves a, b with the last value of a.
    void insert_or_assign(K key, V value) {
        for (auto& entry : entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        entries.emplace_back(std::move(key), std::move(value));
    }
    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    // These iterators also expose the keys, which callers must leave unchanged to keep them
    // unique.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    // Compares the vectors, so the same entries in another order are not equal.
    friend bool operator==(const InsertionOrderedMap&, const InsertionOrderedMap&) = default;
};

struct LevelConfig {
    int cornCount = 720;
    int cornPerFrame = 2;
    std::string cornPool = "Corn1";
    float heat = 0.5f;
    bool tutorial = false;
    uint8_t lane = 0;
    Rgba tint;
    engine::Color32 tileKey{0, 0, 0, 255};
    Currency reward = Currency::Coin;
    std::vector<Segment> segments;
    InsertionOrderedMap<std::string, Zone> zones;
    std::map<int, int> costByLevel;
    std::map<Currency, float> multipliers;
    // An empty optional tells an absent value from one that equals some default.
    std::optional<engine::Sprite> icon;
    std::optional<glm::vec3> spawnPoint;

    // A new member takes part in the comparison by itself but is read only if it is also named
    // here.
    void Describe(engine::AssetArchive& a) {
        a.Optional("cornCount", cornCount, {.min = 1});
        a.Optional("cornPerFrame", cornPerFrame, {.min = 1, .max = 64});
        a.Optional("cornPool", cornPool);
        a.Optional("heat", heat, {.min = 0.0});
        a.Optional("tutorial", tutorial);
        a.Optional("lane", lane);
        a.Optional("tint", tint);
        a.Optional("tileKey", tileKey);
        a.Optional("reward", reward);
        // The one required field at this level, which is why test files write an empty list when
        // they have no segments.
        a.Required("segments", segments);
        a.Optional("zones", zones);
        a.Optional("costByLevel", costByLevel);
        a.Optional("multipliers", multipliers);
        a.Optional("icon", icon);
        a.Optional("spawnPoint", spawnPoint);
    }
    friend bool operator==(const LevelConfig&, const LevelConfig&) = default;
};

} // namespace testrecords
