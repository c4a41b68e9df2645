#pragma once
// Authored settings of one object pool.
#include <string>

namespace engine {

struct PoolSettings {
    std::string name;          // what callers spawn by, e.g. "Corn1"
    std::string templateName;  // the Prefabs template its objects are made from
    int startSize = 0;         // objects made when the pool is created
    int growBy = 1;            // objects made each time it is empty (0: it never grows)
    int maxSize = 0;           // live objects it may make at most (0: no limit)

    // Field declaration for configuration assets (engine/assets/AssetArchive.h).
    template <class Archive>
    void Describe(Archive& a) {
        a.Required("name", name, {.minCount = 1});
        a.Required("template", templateName, {.minCount = 1});
        a.Optional("startSize", startSize, {.min = 0});
        a.Optional("growBy", growBy, {.min = 0});
        a.Optional("maxSize", maxSize, {.min = 0});
    }
};

} // namespace engine
