#pragma once
// For the world-map targets: the map maker as `popcorn-author map` runs it
// (on an inactive object, so nothing it builds wakes), and the check that
// what it writes is a fragment the game reads and builds back the same.
#include <memory>
#include <string>

#include "FuzzTarget.h"
#include "engine/core/GameObject.h"
#include "zimra/idlearcade/map/MapFragment.h"
#include "zimra/idlearcade/map/MapMaker.h"
#include "zimra/idlearcade/map/MapObject.h"

namespace Fuzz {

inline MapMaker* NewMapMaker(const Zimra::Tech::IdleArcade::MapObject& map, const std::string& file) {
    engine::GameObject* go = engine::GameObject::Create("MapMaker");
    go->SetActive(false);
    auto* maker = go->AddComponent<MapMaker>();
    maker->m_MapObjectFile = file;
    maker->m_MapObject = std::make_shared<Zimra::Tech::IdleArcade::MapObject>(map);
    return maker;
}

// Runs `step`: a std::runtime_error (AssetError among them) whose message
// begins with one of the two names is a refusal (false); anything else a fault.
template <class F>
bool RefusesNaming(const std::string& a, const std::string& b, F&& step) {
    try {
        step();
        return true;
    } catch (const std::runtime_error& e) {
        const std::string_view what = e.what();
        if (!what.starts_with(a + ":") && !what.starts_with(b + ":"))
            Fault("the error names neither " + a + " nor " + b + ": " + std::string(what));
        return false;
    } catch (const std::exception& e) {
        Fault("unexpected " + std::string(typeid(e).name()) + ": " + e.what());
    }
}

// The fragment the maker would write: the game must read it, build it (under
// a fresh inactive object) and capture the same text again. Returns the text.
inline std::string CheckWrittenFragment(const MapMaker& maker, const std::string& fragmentFile) {
    using namespace Zimra::Tech::IdleArcade;
    std::string text;
    MustNotThrow("writing the built map", [&] {
        text = MapFragmentText(CaptureMapFragment(*maker.TileParent()));
        engine::GameObject* holder = engine::GameObject::Create("Reader");
        holder->SetActive(false);
        engine::GameObject* again = BuildMapFragment(ParseMapFragment(text, fragmentFile), holder->GetTransform(), fragmentFile);
        const std::string rebuilt = MapFragmentText(CaptureMapFragment(*again->GetTransform()));
        if (rebuilt != text) {
            size_t at = 0;
            while (at < text.size() && at < rebuilt.size() && text[at] == rebuilt[at]) ++at;
            const size_t from = at > 300 ? at - 300 : 0;
            Fault("a written map builds differently, from byte " + std::to_string(at) + ":\n" + text.substr(from, 400) +
                  "\n--- built again ---\n" + rebuilt.substr(from, 400));
        }
        engine::DestroyImmediate(holder);
    });
    return text;
}

} // namespace Fuzz
