#pragma once
// The data folder a program holds for its whole run, so that no other game
// or simulator slips in between its sessions. When another process has the
// folder, the program stops, or (asked to, --temp-data) plays on a fresh
// temporary folder, removed at exit.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/DataFolderLock.h"
#include "game/sim/SimSession.h"

namespace Popcorn::Sim {

class HeldDataFolder {
public:
    // Creates the folder if missing and takes it. Returns the line to print
    // and stop with (exit code 2), or nothing when the folder is held; every
    // line starts with "<program>: ".
    std::optional<std::string> Take(const std::filesystem::path& folder, bool tempWhenInUse, const std::string& program);
    // The folder held: the one asked for, or the temporary one.
    const std::filesystem::path& Path() const { return m_Path; }
    bool IsTemporary() const { return m_Temp != nullptr; }

private:
    std::unique_ptr<TempFolder> m_Temp;  // destroyed after the lock: declared first
    std::optional<engine::DataFolderLock> m_Lock;
    std::filesystem::path m_Path;
};

} // namespace Popcorn::Sim
