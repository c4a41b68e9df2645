// The payload store: first launch, copies, the commit points, a process
// killed before a commit, deletes, and a damaged save file.
#include "SdkSession.h"

#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/IGameController.h"
#include "zimra/sdk/ScreenManager.h"

using namespace Zimra::Tech;
using namespace sdktest;

namespace {

// The WITH_DEFAULT macro lets a stored record lack a field: the field then keeps the value of a
// default-built Progress, such as Level 1.
struct Progress {
    int Level = 1;
    std::vector<int> Stars;
    static constexpr std::string_view SAVE_TYPE_TAG = "Test.Progress";
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Progress, Level, Stars)
};

class DBTest : public SdkTest {
protected:
    void SetUp() override { Start(); }
    // ScreenManager isn't among the default managers, so it is added here for the scene switch
    // case. Each call replaces root and db, which is why tests must go through these members again
    // after a restart.
    void Start() {
        root = session->BuildRoot([](ZimraSDK& r) { r.AddManagerOfType<ScreenManager>(); });
        db = root->GetManager<DBManager>();
    }
    void RestartApp() {
        Restart();
        Start();
    }
    std::filesystem::path SaveFile() const { return folder / "gameData.es3"; }

    ZimraSDK* root = nullptr;
    DBManager* db = nullptr;
};

TEST_F(DBTest, FirstLaunchGivesDefaultsAndLeavesAFileWithOnlyDummy) {
    // The default passed in has Level 4 while a fresh Progress has 1, so the result shows that the
    // caller's default comes back unchanged.
    EXPECT_EQ(db->GetPayload("GameLevelManager_DB_Key", Progress{4, {}}).Level, 4);
    EXPECT_FALSE(db->HasKey("GameLevelManager_DB_Key"));  // a default is never stored
    EXPECT_EQ(db->GetPayload<std::string>("Dummy", ""), "Dummy");
    // The test has called no commit, so the file read here was written while the store was being
    // initialised.
    const auto saved = nlohmann::json::parse(ReadFile(SaveFile()));
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved.contains("Dummy"));
}

TEST_F(DBTest, RecordsAreStoredAndReadAsCopies) {
    Progress p{3, {1, 2}};
    db->SetPayload("progress", p);
    p.Level = 9;  // changing the caller's record changes nothing stored
    Progress read = db->GetPayload("progress", Progress{});
    EXPECT_EQ(read.Level, 3);
    read.Stars.push_back(3);  // nor does changing a record read back
    EXPECT_EQ(db->GetPayload("progress", Progress{}).Stars.size(), 2u);
    db->SetPayload("count", 5);
    EXPECT_EQ(db->GetPayload("count", 0), 5);
    // Read as another type: set aside with a warning, and the default given.
    EXPECT_EQ(db->GetPayload("count", Progress{7, {}}).Level, 7);
    // The mismatched read took the record out from under its key. Reading with the wrong type
    // therefore changes the store, and a later read of "count" as int would give its default.
    EXPECT_FALSE(db->HasKey("count"));
}

TEST_F(DBTest, OnlyTheCommitPointsReachTheDisk) {
    struct Case {
        const char* name;
        std::function<void()> commit;  // null: the process just ends
        bool kept;
    };
    // The lambdas capture this and not the pointers, so they use the db, root and session that are
    // current when they run. That matters because every round of the loop replaces them.
    const Case cases[] = {
        {"killed without a commit", nullptr, false},
        {"CommitDB", [this] { db->CommitDB(); }, true},
        {"focus lost", [this] { session->engine.SendApplicationFocus(false); }, true},
        {"focus gained", [this] { session->engine.SendApplicationFocus(true); }, false},
        {"scene switch", [this] { root->GetManager<ScreenManager>()->SwitchScene(0); }, true},
        {"plain scene reload", [] { engine::SceneManager::LoadScene(0); }, false},
    };
    engine::SceneManager::AddToBuildList("Level", [](engine::Scene&) {});
    int value = 0;
    // The value grows each round, so a leftover can't look like a kept one. In round 1 the value 1
    // is lost and the read gives the default 0. Round 2 starts with 1 on disk, sets 2 and commits,
    // and reads 2. In round 4 the value 4 is lost and the read gives 3.
    for (const Case& c : cases) {
        db->SetPayload("value", ++value);
        // Calling an empty std::function throws, so the case without a commit has to be skipped
        // here.
        if (c.commit) c.commit();
        RestartApp();
        // Registered again for the new session, since the scene switch and the reload both load
        // scene 0.
        engine::SceneManager::AddToBuildList("Level", [](engine::Scene&) {});
        EXPECT_EQ(db->GetPayload("value", 0) == value, c.kept) << c.name;
        // Puts the current value on disk whatever the case did, so the next round starts from a
        // known state.
        db->SetPayload("value", value);
        db->CommitDB();
    }
}

// Puts its level into the store without committing, so whatever reaches the disk got there through
// CompleteLevel, which calls OnCompleteLevel.
class Controller : public engine::Component, public IGameController {
public:
    DBManager* db = nullptr;
    int level = 1;
    int CurrentLevelNumber() const override { return level; }
    void SetCurrentLevelNumber(int n) override { level = n; }
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    const GameConfig* GetGameConfig() const override { return nullptr; }

protected:
    void OnCompleteLevel(bool success, int) override {
        if (success) ++level;
        db->SetPayload("level", level);
    }
};

TEST_F(DBTest, AnEndedLevelIsOnDiskEvenIfTheProcessDiesRightAfter) {
    // The rounds build on each other: success takes level 1 to 2, then the failure round reads 2
    // back and expects it to stay 2. The controller is made anew in each round because the restart
    // replaces the session and the root.
    for (bool success : {true, false}) {
        auto* controller = engine::GameObject::Create("Controller")->AddComponent<Controller>();
        controller->db = db;
        controller->level = db->GetPayload("level", 1);
        root->SetController(controller);
        const int expected = controller->level + (success ? 1 : 0);
        // The controller doesn't touch this record. Finding it after the restart shows that ending
        // a level commits the whole store and not just the level.
        db->SetPayload("other", 42);
        root->Controller()->CompleteLevel(success, 0);
        RestartApp();
        EXPECT_EQ(db->GetPayload("level", 0), expected) << (success ? "success" : "failure");
        EXPECT_EQ(db->GetPayload("other", 0), 42);
    }
}

TEST_F(DBTest, DeletesAndDumps) {
    db->SetPayload("upgrades0", 2);
    db->DeletePayload("upgrades0");
    // Deleting a key that was never stored is allowed and does nothing.
    db->DeletePayload("never-there");
    db->CommitDB();
    EXPECT_EQ(db->GetPayload("upgrades0", -1), -1);
    engine::LogCapture log;
    db->DumpDB();
    EXPECT_TRUE(log.Contains("Key:Dummy, Value:Dummy"));
    db->DeleteDB();
    // DeleteDB also removes the "Dummy" entry made at first launch, so the next dump finds nothing
    // at all.
    EXPECT_FALSE(db->HasKey("Dummy"));
    db->DumpDB();
    EXPECT_TRUE(log.Contains("DB is empty"));
}

TEST_F(DBTest, ADamagedSaveFileIsKeptAsideAndPlayGoesOnFromTheBackupOrDefaults) {
    db->SetPayload("level", 7);
    db->CommitDB();
    db->SetPayload("level", 8);
    db->CommitDB();  // the first generation is now the backup
    // The session ends before the file is overwritten, so the old store can't write its own data
    // over the damaged text. The new session below then meets the damage at load.
    session.reset();
    // The text breaks off inside a key, as a write cut short would leave it.
    WriteFile(SaveFile(), "{\"level\": {\"__type\": \"int\", \"val");
    engine::LogCapture log;
    session = std::make_unique<Session>(folder.Path());
    Start();
    // The backup is one commit behind, so 7 comes back and the later 8 is lost.
    EXPECT_EQ(db->GetPayload("level", 0), 7);
    EXPECT_TRUE(log.Contains("gameData.es3"));
    bool keptAside = false;
    // A call to rfind with position 0 can match only at the start of the name, so this is a prefix
    // test. The rest of the name is left open, and one match is enough.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        keptAside |= entry.path().filename().string().rfind("gameData.es3.corrupt-", 0) == 0;
    EXPECT_TRUE(keptAside);

    // Both copies damaged: defaults, and the game still runs and saves.
    session.reset();
    WriteFile(SaveFile(), "not json");
    // An empty array is valid JSON, so this copy has to be turned down for its shape and not for a
    // parse error.
    WriteFile(folder / "gameData.es3.bak", "[]");
    session = std::make_unique<Session>(folder.Path());
    Start();
    EXPECT_EQ(db->GetPayload("level", 0), 0);
    db->SetPayload("level", 1);
    EXPECT_TRUE(db->CommitDB());
}

// Runs without the fixture because the fixture builds a root, and that would initialise the store.
// Here the component is added by hand and Init is never called.
TEST(DBBeforeInit, IsAUsageError) {
    TestFolder folder;
    Session s(folder.Path());
    auto* db = engine::GameObject::Create("DB")->AddComponent<DBManager>();
    EXPECT_THROW(db->GetPayload("level", 1), std::logic_error);
    EXPECT_THROW(db->SetPayload("level", 1), std::logic_error);
    s.engine.SendApplicationFocus(false);  // nothing to commit yet, and no error
}

} // namespace
