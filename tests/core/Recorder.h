/*
 * Recorders append "id.Callback" strings to one process-wide list, so the list shows the order in
 * which callbacks ran across objects. EngineFixture builds a fresh engine with its driver and
 * empties that list, which would otherwise carry entries over from the test before.
 */
#pragma once
// Test components that write their callbacks into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace coretest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Component {
public:
    std::string id;
    explicit Recorder(std::string name = "") : id(std::move(name)) {}
    void Note(const char* what) { Journal().push_back(id + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct EngineFixture {
    engine::Engine engine;
    // Declared after the engine because members are built in order and the driver is bound to it.
    engine::HeadlessDriver driver{engine, 0.02f};
    EngineFixture() { Journal().clear(); }
};

} // namespace coretest
