// The save file (gameData.es3) as the game reads it: every key is loaded as
// the record its tag names (with the record's own checks), then the store is
// committed, and what was committed must read back whole and unchanged.
// Every record kind the game stores is listed, the popcorn stand's among
// them (its world number, zone states and remainders, map states, pay-spot
// remainders, the new-world popup).
#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"
#include "FuzzTarget.h"
#include "engine/platform/SaveFile.h"
#include "game/drawing/DrawingPuzzle.h"
#include "game/forwardstack/ForwardStackRun.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"
#include "zimra/idlearcade/map/WorldPopups.h"
#include "zimra/idlearcade/zones/ZoneManager.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/levels/HCController.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/PaletteManager.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/ui/LeaderBoardManager.h"
#include "zimra/upgrades/UpgradeManager.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

namespace {

template <class T>
bool LoadAs(engine::SaveFile& save, const std::string& key) {
    if (save.TypeOf(key) != engine::SaveTypeTag<T>::VALUE) return false;
    (void)save.Load<T>(key, T{});
    return true;
}

void LoadEveryKey(engine::SaveFile& save) {
    using namespace Zimra::Tech;
    for (const std::string& key : save.Keys()) {
        bool known = LoadAs<int>(save, key) || LoadAs<int64_t>(save, key) || LoadAs<bool>(save, key) ||
                     LoadAs<float>(save, key) || LoadAs<double>(save, key) || LoadAs<std::string>(save, key) ||
                     LoadAs<GameLevelManager::Payload>(save, key) || LoadAs<HCController::Payload>(save, key) ||
                     LoadAs<LeaderBoardManager::Payload>(save, key) || LoadAs<UpgradeManager::Payload>(save, key) ||
                     LoadAs<UpgradeSystemManager::Payload>(save, key) || LoadAs<SettingsManager::Payload>(save, key) ||
                     LoadAs<PaletteManager::Payload>(save, key) ||
                     LoadAs<Popcorn::ForwardStack::ForwardStackRun::Payload>(save, key) ||
                     LoadAs<Popcorn::Drawing::DrawingPuzzle::Payload>(save, key) ||
                     LoadAs<IdleArcade::IdleArcadeController::Payload>(save, key) ||
                     LoadAs<IdleArcade::MapManager::Payload>(save, key) ||
                     LoadAs<IdleArcade::MapTileUnlockTrigger::Payload>(save, key) ||
                     LoadAs<IdleArcade::NewWorldPopup::Payload>(save, key) || LoadAs<ZoneManager::Payload>(save, key);
        if (!known) (void)save.Load<int>(key, 0);  // another tag: set aside as damaged
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    static testsupport::TempFolder folder("popcorn-fuzz-save");
    const std::filesystem::path file = folder / std::string(Zimra::Tech::DBManager::DB_FILE_NAME);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry.path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    Fuzz::MustNotThrow("reading the save file", [&] {
        engine::SaveFile save(file, Fuzz::UnsyncedFileSystem());
        save.ReadFromDisk();
        LoadEveryKey(save);
        if (save.Keys().empty()) return;
        if (!save.Commit()) Fuzz::Fault("the commit failed");
        engine::SaveFile again(file, Fuzz::UnsyncedFileSystem());
        again.ReadFromDisk();
        if (again.Keys() != save.Keys()) Fuzz::Fault("a committed key was lost");
        for (const std::string& key : save.Keys())
            if (again.ValueText(key) != save.ValueText(key) || again.TypeOf(key) != save.TypeOf(key))
                Fuzz::Fault("the committed value of \"" + key + "\" reads back differently");
    });
    return 0;
}
