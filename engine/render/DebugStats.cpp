/*
 * Stores the reported figures in one list per engine, in the order their keys first appeared.
 * Setters go through a find-or-add lookup.
 */
#include "engine/render/DebugStats.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
DebugStats::Data& D() { return Engine::Get().Service<DebugStats::Data>(); }
} // namespace

DebugStats::Entry& DebugStats::Slot(std::string_view key) {
    for (auto& e : D().entries)
        if (e.key == key) return e;
    // Adding a key may reallocate the list, so entry pointers and references obtained earlier must
    // not be kept across it.
    D().entries.push_back({std::string(key), 0, {}, false});
    return D().entries.back();
}

void DebugStats::SetValue(std::string_view key, double value) {
    Entry& e = Slot(key);
    // Any earlier text stays stored; isText decides which one counts.
    e.value = value;
    e.isText = false;
}

void DebugStats::SetText(std::string_view key, std::string_view text) {
    Entry& e = Slot(key);
    e.text.assign(text);
    e.isText = true;
}

const DebugStats::Entry* DebugStats::Find(std::string_view key) {
    for (auto& e : D().entries)
        if (e.key == key) return &e;
    return nullptr;
}

const std::vector<DebugStats::Entry>& DebugStats::Entries() { return D().entries; }

} // namespace engine
