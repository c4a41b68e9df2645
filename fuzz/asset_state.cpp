// State-machine assets (Zimra/States/<Host>/<Host>_StateConfigSO.json) as
// the game loads them for every state host, and as `popcorn-author states
// rebuild HOST` reads and rebuilds them.
#include "FuzzTarget.h"
#include "game/content/StateHosts.h"
#include "zimra/idlearcade/states/StateConfigSO.h"

using Zimra::Tech::StateConfigSO;

// Tries one text against every state host, since whether it is accepted can depend on the host's
// class list. Each host gets a strict parse with a round trip, then a lenient parse with a
// rebuild.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string text = Fuzz::Text(data, size);
    const std::string file = "Zimra/States/Host/Host_StateConfigSO.json";
    for (const auto& host : Popcorn::Content::StateHosts()) {
        const Zimra::Tech::StateClassList& classes = host.classes();
        StateConfigSO config;
        // A refusal here does not skip the host: the lenient parse below still runs.
        if (Fuzz::Accepts<engine::AssetError>(file, [&] { config = StateConfigSO::Parse(text, file, classes); })) {
            Fuzz::MustNotThrow("writing back what was read", [&] {
                const std::string written = config.ToText();
                // Compares two written texts, not the input, whose spacing may differ without
                // harm.
                if (StateConfigSO::Parse(written, file, classes).ToText() != written)
                    Fuzz::Fault("read, written and read again it writes differently: " + written);
            });
        }
        std::vector<std::string> dropped;
        // Overwrites config, so the rebuild starts from this parse and not the strict one.
        if (!Fuzz::Accepts<engine::AssetError>(file, [&] {
                config = StateConfigSO::Parse(text, file, classes, StateConfigSO::UnknownStates::Drop, &dropped);
            }))
            continue;
        Fuzz::MustNotThrow("rebuilding for the host", [&] {
            config.ReinitializeForType(classes);
            const std::string rebuilt = config.ToText();
            // Parsed without Drop, so a rebuilt text the strict reader refuses throws and becomes
            // a fault.
            StateConfigSO again = StateConfigSO::Parse(rebuilt, file, classes);
            // A second rebuild must change nothing.
            again.ReinitializeForType(classes);
            if (again.ToText() != rebuilt) Fuzz::Fault("a rebuilt asset rebuilds differently: " + rebuilt);
        });
    }
    return 0;
}
