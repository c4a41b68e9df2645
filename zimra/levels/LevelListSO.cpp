/*
 * Reads the ordered level list and, on reading only, refuses empty entries and records the source
 * file.
 */
#include "zimra/levels/LevelListSO.h"

namespace Zimra::Tech {

void LevelListSO::Describe(engine::AssetArchive& a) {
    a.Required("Levels", Levels, {.minCount = 1});
    if (!a.IsReading()) return;
    for (size_t i = 0; i < Levels.size(); ++i) {
        if (!Levels[i]) {
            // The nested scopes put the list and index into the error's path.
            engine::AssetArchive::PathScope list(a, "Levels");
            engine::AssetArchive::PathScope entry(a, i);
            a.Fail("empty entry: every level must name an HCLevelConfig asset");
        }
    }
    m_AssetPath = a.File();
}

} // namespace Zimra::Tech
