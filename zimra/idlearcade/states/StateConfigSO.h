#pragma once
// StateConfigSO: the configuration asset of a host class's states, one state
// object per state class with its designer-set values. JSON, below the asset
// root at "Zimra/States/<HostClass>/<HostClass>_StateConfigSO.json":
//
//     {"StatesList": [
//         {"StateName": "Zimra.Tech.IZoneHidden", "State": {}},
//         {"StateName": "Zimra.Tech.IZoneAvailable", "State": {"m_Delay": 0.5}}
//     ]}
//
// Reading needs the host's StateClassList: a StateName that is not one of
// the host's registered classes is refused (AssetError naming the file, the
// entry and the name), unless the caller asks to drop such entries (the
// authoring tool's rebuild does, to clean out vanished classes). A missing
// or null "State" gives the class's defaults.
//
// Copies are deep: every state object is copied by its class, so a host's
// private copy never shares a state object with the asset or another host.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zimra/idlearcade/states/IState.h"
#include "zimra/idlearcade/states/StateClasses.h"

namespace engine {
class AssetArchive;
}

namespace Zimra::Tech {

class StateConfigSO {
public:
    struct Config {
        std::string StateName;
        std::unique_ptr<IState> State;
        const StateClass* Class = nullptr;  // how the state object is copied

        Config() = default;
        explicit Config(const StateClass& c);  // a fresh default-valued state
        Config(const Config& other);
        Config& operator=(const Config& other);
        Config(Config&&) noexcept = default;
        Config& operator=(Config&&) noexcept = default;
    };

    enum class UnknownStates { Refuse, Drop };

    StateConfigSO() = default;
    // An empty configuration that can read and rebuild itself for these classes.
    explicit StateConfigSO(const StateClassList& classes) : m_Classes(&classes) {}

    std::vector<Config> StatesList;

    // Loads and checks the asset at an asset path (AssetError on any fault).
    static std::shared_ptr<const StateConfigSO> Load(std::string_view assetPath, const StateClassList& classes);
    // Parses JSON text; `file` names it in errors. With Drop, the names of
    // dropped entries are appended to `dropped` when given.
    static StateConfigSO Parse(std::string_view text, const std::string& file, const StateClassList& classes,
                               UnknownStates unknown = UnknownStates::Refuse,
                               std::vector<std::string>* dropped = nullptr);
    // The asset's JSON text (two-space indented, fields in declaration order).
    std::string ToText() const;

    // Rebuilds StatesList for the host's classes, in their registration
    // order: an existing entry of a class keeps its state object (and its
    // values; of several entries of one name the last counts), a class
    // without an entry gets a default-valued state, and entries of classes
    // not in the list are dropped.
    void ReinitializeForType(const StateClassList& classes);

    const StateClassList* Classes() const { return m_Classes; }
    const std::string& AssetPath() const { return m_AssetPath; }

    void Describe(engine::AssetArchive& a);

private:
    const StateClassList* m_Classes = nullptr;
    UnknownStates m_Unknown = UnknownStates::Refuse;
    std::vector<std::string>* m_Dropped = nullptr;
    std::string m_AssetPath;
};

} // namespace Zimra::Tech
