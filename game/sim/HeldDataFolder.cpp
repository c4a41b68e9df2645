/*
 * Locks the requested data folder, or a fresh temporary one when that is in use and the caller
 * allows it. The first attempt returns nothing on success and a message on failure; only a busy
 * folder with tempWhenInUse set goes on to the second attempt.
 */
#include "game/sim/HeldDataFolder.h"

#include <cstdio>

namespace Popcorn::Sim {

std::optional<std::string> HeldDataFolder::Take(const std::filesystem::path& folder, bool tempWhenInUse,
                                                const std::string& program) {
    try {
        std::filesystem::create_directories(folder);
        m_Lock.emplace(folder);
        m_Path = folder;
        return std::nullopt;
    } catch (const engine::DataFolderInUse& busy) {
        if (!tempWhenInUse)
            return program + ": " + busy.what() + " (wait for it to end, give another --data-dir, or add --temp-data)";
        m_Temp = std::make_unique<TempFolder>(program + "-data");
        m_Path = m_Temp->Path();
        std::fprintf(stderr, "%s: %s; playing on the temporary folder %s instead (--temp-data)\n", program.c_str(),
                     busy.what(), m_Path.c_str());
    } catch (const std::exception& ex) {
        return program + ": --data-dir: " + ex.what();
    }
    try {
        // The failed emplace left m_Lock without a value, so the temporary folder's lock is the
        // only one held.
        m_Lock.emplace(m_Path);
    } catch (const std::exception& ex) {
        return program + ": " + ex.what();
    }
    return std::nullopt;
}

} // namespace Popcorn::Sim
