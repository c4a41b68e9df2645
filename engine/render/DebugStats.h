#pragma once
// Named figures that systems report for the debug overlay ("physics ms",
// "bodies", "screen", ...). Setting an existing key allocates nothing, so a
// system can report every frame. Per engine.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DebugStats {
public:
    struct Entry {
        std::string key;
        double value = 0;
        std::string text;
        bool isText = false;
    };

    static void SetValue(std::string_view key, double value);
    static void SetText(std::string_view key, std::string_view text);
    // Null when the key was never set.
    static const Entry* Find(std::string_view key);
    static const std::vector<Entry>& Entries();

    struct Data {
        std::vector<Entry> entries;
    };

private:
    static Entry& Slot(std::string_view key);
};

} // namespace engine
