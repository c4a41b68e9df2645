/*
 * Reads, writes, copies and rebuilds the list of state objects that configures a host. Load
 * normalizes the path and hands the text to Parse, whose archive calls Describe; Describe wraps
 * the list in a StateListField, and ReadAssetValue turns each entry into a Config through the
 * host's registered classes. ToText takes the same route outwards through WriteAssetValue. The
 * link from a Config to its StateClass is what makes deep copies possible, so the class list must
 * outlive the configurations made from it.
 */
#include "zimra/idlearcade/states/StateConfigSO.h"

#include <map>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Assets.h"

namespace Zimra::Tech {

namespace {

// The fields of one state object, read and written through its Describe.
struct StateFields {
    IState* state = nullptr;
    void Describe(engine::AssetArchive& a) { state->Describe(a); }
};

// Reads and writes the list itself, which needs the host's classes.
struct StateListField {
    // Carries what the archive callbacks cannot get from the list alone: the classes that create
    // states, the policy for unknown names and the optional place to report dropped ones. The
    // pointers are borrowed for the duration of one Describe call.
    StateConfigSO* owner = nullptr;
    const StateClassList* classes = nullptr;
    StateConfigSO::UnknownStates unknown = StateConfigSO::UnknownStates::Refuse;
    std::vector<std::string>* dropped = nullptr;
};

// Replaces the owner's list with the entries of the JSON array, in array order. Duplicate names
// are not merged here; ReinitializeForType and the host each let the last one win.
void ReadAssetValue(engine::AssetArchive& a, const engine::AssetJson& json, StateListField& field) {
    using engine::AssetArchive;
    if (!json.is_array()) a.FailExpected("a list of {\"StateName\", \"State\"} entries", json);
    if (!field.classes) a.Fail("no state classes given to read the list with");
    auto& list = field.owner->StatesList;
    list.clear();
    for (size_t i = 0; i < json.size(); ++i) {
        // The scopes extend the archive's current path while they live, so an error deep inside a
        // state is reported with its entry index and field.
        AssetArchive::PathScope entryScope(a, i);
        const engine::AssetJson& entry = json[i];
        if (!entry.is_object()) a.FailExpected("an object with \"StateName\" and \"State\"", entry);
        auto nameIt = entry.find("StateName");
        if (nameIt == entry.end()) a.Fail("StateName", "missing required field (expected a string)");
        std::string name;
        {
            AssetArchive::PathScope nameScope(a, "StateName");
            a.ReadValue(*nameIt, name);
        }
        const StateClass* c = field.classes->Find(name);
        if (!c) {
            if (field.unknown == StateConfigSO::UnknownStates::Drop) {
                // A dropped entry is skipped before its State is looked at, so the data of a
                // vanished class cannot cause an error.
                if (field.dropped) field.dropped->push_back(name);
                continue;
            }
            a.Fail("StateName", "unknown state class \"" + name + "\" for host " + field.classes->HostName() +
                                    " (its state classes: " + field.classes->Names() + ")");
        }
        // The state is built with its defaults first, so a missing or null State needs no further
        // work, and a present one is read over those defaults.
        StateConfigSO::Config config(*c);
        auto stateIt = entry.find("State");
        if (stateIt != entry.end() && !stateIt->is_null()) {
            AssetArchive::PathScope stateScope(a, "State");
            StateFields fields{config.State.get()};
            a.ReadValue(*stateIt, fields);
        }
        for (const auto& [key, value] : entry.items())
            if (key != "StateName" && key != "State") a.Warn("unknown field \"" + key + "\" ignored");
        list.push_back(std::move(config));
    }
}

void WriteAssetValue(engine::AssetArchive& a, engine::AssetJson& out, const StateListField& field) {
    using engine::AssetArchive;
    out = engine::AssetJson::array();
    const auto& list = field.owner->StatesList;
    for (size_t i = 0; i < list.size(); ++i) {
        AssetArchive::PathScope entryScope(a, i);
        engine::AssetJson& entry = out.emplace_back(engine::AssetJson::object());
        entry["StateName"] = list[i].StateName;
        // A Config without a state object is written as null, which reads back as a default-valued
        // state of the named class.
        if (!list[i].State) {
            entry["State"] = nullptr;
            continue;
        }
        AssetArchive::PathScope stateScope(a, "State");
        StateFields fields{list[i].State.get()};
        a.WriteValue(entry["State"], fields);
    }
}

} // namespace

StateConfigSO::Config::Config(const StateClass& c) : StateName(c.name), State(c.make()), Class(&c) {}

// IState is copied through the class's own copy function, because copying through the base would
// lose the derived fields. Without a state or a Class the copy has no state object.
StateConfigSO::Config::Config(const Config& other)
    : StateName(other.StateName),
      State(other.State && other.Class ? other.Class->copy(*other.State) : nullptr),
      Class(other.Class) {}

StateConfigSO::Config& StateConfigSO::Config::operator=(const Config& other) {
    // The full copy is made before anything is moved in, so if copying a state throws, the target
    // keeps its old contents.
    if (this != &other) *this = Config(other);
    return *this;
}

void StateConfigSO::Describe(engine::AssetArchive& a) {
    StateListField field{this, m_Classes, m_Unknown, m_Dropped};
    a.Optional("StatesList", field);
    if (a.IsReading()) m_AssetPath = a.File();
}

StateConfigSO StateConfigSO::Parse(std::string_view text, const std::string& file, const StateClassList& classes,
                                   UnknownStates unknown, std::vector<std::string>* dropped) {
    StateConfigSO config(classes);
    config.m_Unknown = unknown;
    config.m_Dropped = dropped;
    engine::AssetArchive::ReadInto(engine::AssetArchive::ParseText(text, file), file, config);
    // Both settings apply to this one read. Resetting them keeps the returned configuration from
    // holding a pointer to the caller's vector, which may be gone by the time it is used again.
    config.m_Unknown = UnknownStates::Refuse;
    config.m_Dropped = nullptr;
    return config;
}

std::shared_ptr<const StateConfigSO> StateConfigSO::Load(std::string_view assetPath, const StateClassList& classes) {
    std::string path = engine::AssetLibrary::NormalizePath(assetPath);
    return std::make_shared<const StateConfigSO>(Parse(engine::Assets::Library().ReadText(path), path, classes));
}

std::string StateConfigSO::ToText() const {
    return engine::AssetArchive::Write(*this, m_AssetPath).dump(2) + "\n";
}

void StateConfigSO::ReinitializeForType(const StateClassList& classes) {
    m_Classes = &classes;
    std::map<std::string, Config*, std::less<>> index;
    // The index points into StatesList, so that list must stay untouched until the rebuilt one
    // replaces it at the end. A later entry of the same name overwrites the earlier pointer.
    for (Config& c : StatesList) index[c.StateName] = &c;
    std::vector<Config> rebuilt;
    rebuilt.reserve(classes.Classes().size());
    for (const StateClass& c : classes.Classes()) {
        auto it = index.find(c.name);
        const IState* state = it != index.end() ? it->second->State.get() : nullptr;
        // A matching name is not enough: the object must also be of exactly the registered class,
        // since the class's copy function casts to it unchecked. For registered classes A, B and
        // stored entries B, X, the result is a default A followed by the stored B.
        if (state && typeid(*state) == c.type) {
            Config kept = std::move(*it->second);
            // The entry may come from another list or have no class, so it is tied to the list the
            // configuration now uses.
            kept.Class = &c;
            rebuilt.push_back(std::move(kept));
        } else {
            rebuilt.emplace_back(c);
        }
    }
    StatesList = std::move(rebuilt);
}

} // namespace Zimra::Tech
