#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Fuzz {

void Setup() {
    static const bool done = [] {
        engine::Log::SetStderrEnabled(false);
        engine::Assets::SetRoot(POPCORN_ASSET_DIR);
        return true;
    }();
    (void)done;
}

void Fault(std::string_view what) {
    std::fprintf(stderr, "fuzz target fault: %.*s\n", int(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

void MustNotThrow(std::string_view what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Fault(std::string(what) + " threw " + typeid(e).name() + ": " + e.what());
    } catch (...) {
        Fault(std::string(what) + " threw something that is not a std::exception");
    }
}

} // namespace Fuzz
