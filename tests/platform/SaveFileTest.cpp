/*
 * Checks the typed save store: Save and Load work on an in-memory copy, ReadFromDisk fills it and
 * Commit writes it out. Each entry is stored with a type tag, which Load compares with the type
 * asked for. A store has to be read before it may commit, so most tests go through a helper that
 * does both opening and reading. Reopening the file stands for the next launch, and the last tests
 * feed in hand-edited and damaged files.
 */
#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct LevelPayload {
    int Level = 1;
    int Attempt = 0;
    std::vector<int> Stars;
    // This tag is written to "__type" in place of the C++ type name. Changing it would make
    // entries already on disk fail to load as a type mismatch.
    static constexpr std::string_view SAVE_TYPE_TAG = "GameLevelManager.Payload";
    // With this macro a field absent from the JSON keeps its default, but a field of the wrong
    // type still throws.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelPayload, Level, Attempt, Stars)
    bool operator==(const LevelPayload&) const = default;
};

struct SettingsPayload {
    bool PlayHaptic = true;
    bool PlaySound = true;
    static constexpr std::string_view SAVE_TYPE_TAG = "SettingsManager.Payload";
    // The variant without defaults: a missing field is an error when the value is read.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SettingsPayload, PlayHaptic, PlaySound)
};

class SaveFileTest : public ::testing::Test {
protected:
    // Acts as a fresh launch: a new store that knows only what is on disk. Reading a missing file
    // is fine and gives an empty store.
    SaveFile Open() {
        SaveFile file(m_Folder / "gameData.es3");
        file.ReadFromDisk();
        return file;
    }
    test::TestFolder m_Folder;
};

TEST_F(SaveFileTest, FirstLaunchGivesDefaultsAndTheFirstCommitHoldsOnlyWhatWasSaved) {
    SaveFile file = Open();
    EXPECT_FALSE(file.KeyExists("GameLevelManager_DB_Key"));
    EXPECT_EQ(file.Load("GameLevelManager_DB_Key", LevelPayload {4, 2, {}}).Level, 4);
    // The default is returned, not stored.
    EXPECT_FALSE(file.KeyExists("GameLevelManager_DB_Key"));

    file.Save("Dummy", "Dummy");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Open().Keys(), std::vector<std::string> {"Dummy"});
    EXPECT_EQ(Open().Load<std::string>("Dummy"), "Dummy");
    // Pins the stored layout, a tag and a value under each key. Comparing parsed JSON keeps
    // whitespace and key order out of the check.
    auto onDisk = nlohmann::json::parse(test::ReadText(m_Folder / "gameData.es3"));
    EXPECT_EQ(onDisk, nlohmann::json::parse(R"({"Dummy": {"__type": "string", "value": "Dummy"}})"));
}

TEST_F(SaveFileTest, TypedValuesRoundTripThroughTheFile) {
    SaveFile file = Open();
    file.Save("GameLevelManager_DB_Key", LevelPayload {7, 3, {1, 2, 3}});
    file.Save("zone", 42);
    // 2 to the power of 40 doesn't fit in 32 bits, so this fails if the value is narrowed anywhere
    // on the way.
    file.Save("big", std::int64_t {1} << 40);
    // 0.25 is exact in binary, so comparing with equality is sound.
    file.Save("ratio", 0.25f);
    file.Save("name", std::string("Kernel \xF0\x9F\x8D\xBF"));
    file.Save("GAME_SETTING_PAYLOAD_KEY", SettingsPayload {false, true});
    ASSERT_TRUE(file.Commit());

    SaveFile again = Open();
    EXPECT_EQ(again.Load<LevelPayload>("GameLevelManager_DB_Key"), (LevelPayload {7, 3, {1, 2, 3}}));
    EXPECT_EQ(again.Load<int>("zone"), 42);
    EXPECT_EQ(again.Load<std::int64_t>("big"), std::int64_t {1} << 40);
    EXPECT_EQ(again.Load<float>("ratio"), 0.25f);
    EXPECT_EQ(again.Load<std::string>("name"), "Kernel \xF0\x9F\x8D\xBF");
    EXPECT_FALSE(again.Load<SettingsPayload>("GAME_SETTING_PAYLOAD_KEY").PlayHaptic);
    EXPECT_EQ(again.TypeOf("zone"), "int");
    EXPECT_EQ(again.ValueText("zone"), "42");
}

TEST_F(SaveFileTest, ValuesAreCopiesAndUncommittedChangesDoNotReachTheDisk) {
    SaveFile file = Open();
    LevelPayload payload {2, 0, {}};
    file.Save("level", payload);
    payload.Level = 99; // after Save: no effect on the store
    LevelPayload read = file.Load<LevelPayload>("level");
    read.Level = 50; // on a copy read back: no effect either
    EXPECT_EQ(file.Load<LevelPayload>("level").Level, 2);
    ASSERT_TRUE(file.Commit());

    file.Save("level", LevelPayload {3, 0, {}});
    EXPECT_EQ(file.Load<LevelPayload>("level").Level, 3); // in memory at once
    // The process ends without a commit: the next launch reads the old value.
    EXPECT_EQ(Open().Load<LevelPayload>("level").Level, 2);

    file.DeleteKey("level");
    // Deleting an unknown key is harmless and doesn't stop the commit.
    file.DeleteKey("never stored");
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Open().Load("level", LevelPayload {1, 0, {}}).Level, 1);
}

TEST_F(SaveFileTest, OddInputNeverLosesACommit) {
    SaveFile file = Open();
    // The byte FF can't occur in UTF-8. It comes back as EF BF BD, the encoding of the replacement
    // character U+FFFD, and the text around it is kept.
    file.Save("name", "Bad \xFF byte");
    file.Save("n", 1);
    ASSERT_TRUE(file.Commit()); // invalid UTF-8 is replaced, not thrown
    EXPECT_EQ(Open().Load<std::string>("name"), "Bad \xEF\xBF\xBD byte");

    // A store that was never read may not overwrite the file.
    SaveFile unread(m_Folder / "gameData.es3");
    // Save works on an unread store; it is Commit that refuses. Otherwise a file holding just "n"
    // would replace the one that also holds "name".
    unread.Save("n", 2);
    LogCapture log;
    EXPECT_FALSE(unread.Commit());
    EXPECT_TRUE(log.Contains("never read")) << log.Text();
    EXPECT_EQ(Open().Keys(), (std::vector<std::string> {"n", "name"}));
}

TEST_F(SaveFileTest, ReadingWithAnotherTypeNamesTheKeyAndBothTypes) {
    // Nothing is committed here: the tags are checked on the in-memory entries too.
    SaveFile file = Open();
    file.Save("level", LevelPayload {});
    file.Save("count", 5);
    file.Save("text", "five");

    struct Case {
        std::function<void()> read;
        std::string key, stored, requested;
    };
    // No conversion is tried, even where one would be harmless: an int of 5 can't be read as a
    // float. Two payload types are told apart by their tags, not by their fields.
    const std::vector<Case> cases = {
        {[&] { (void)file.Load<int>("level"); }, "level", "GameLevelManager.Payload", "int"},
        {[&] { (void)file.Load<std::string>("count"); }, "count", "int", "string"},
        {[&] { (void)file.Load<SettingsPayload>("level"); }, "level",
         "GameLevelManager.Payload", "SettingsManager.Payload"},
        {[&] { (void)file.Load<float>("count"); }, "count", "int", "float"},
        {[&] { (void)file.Load<LevelPayload>("text"); }, "text", "string", "GameLevelManager.Payload"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error reading " << c.key << " as " << c.requested;
        } catch (const SaveTypeMismatch& error) {
            EXPECT_EQ(error.Key(), c.key);
            EXPECT_EQ(error.StoredType(), c.stored);
            EXPECT_EQ(error.RequestedType(), c.requested);
            const std::string message = error.what();
            EXPECT_NE(message.find("gameData.es3"), std::string::npos) << message;
            EXPECT_NE(message.find("\"" + c.key + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.stored), std::string::npos) << message;
            EXPECT_NE(message.find(c.requested), std::string::npos) << message;
        }
    }
    // Without a default to return, an absent key is an error.
    EXPECT_THROW((void)file.Load<int>("absent"), SaveFileError);
}

TEST_F(SaveFileTest, HandEditedEntriesGiveClearErrorsAndAreKeptOnCommit) {
    // Two kinds of bad entry: "bare" lacks the tag and value wrapper, while "wrongField" has the
    // right tag but text where Level needs a number, so it passes the tag check and fails in the
    // conversion.
    test::WriteText(m_Folder / "gameData.es3", R"({
        "bare": 5,
        "wrongField": {"__type": "GameLevelManager.Payload", "value": {"Level": "three"}},
        "fine": {"__type": "int", "value": 8}})");
    SaveFile file = Open();
    // Bad entries are reported when they are loaded, so they neither stop the file from opening
    // nor affect their neighbours.
    EXPECT_EQ(file.Load<int>("fine"), 8);
    try {
        (void)file.Load<int>("bare");
        ADD_FAILURE();
    } catch (const SaveFileError& error) {
        EXPECT_NE(std::string(error.what()).find("\"bare\" is malformed"), std::string::npos) << error.what();
    }
    try {
        (void)file.Load<LevelPayload>("wrongField");
        ADD_FAILURE();
    } catch (const SaveFileError& error) {
        EXPECT_NE(std::string(error.what()).find("\"wrongField\""), std::string::npos) << error.what();
    }
    // Nothing already saved is dropped by a later commit.
    file.Save("fine", 9);
    // The commit rewrites the whole file, so entries that can't be loaded must be carried over as
    // they are.
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Open().Keys(), (std::vector<std::string> {"bare", "fine", "wrongField"}));
}

TEST_F(SaveFileTest, DamagedFilesAreSetAsideAndPlayContinues) {
    const std::string good = R"({"level": {"__type": "int", "value": 4}})";
    // An absent optional means that the file doesn't exist, which differs from an empty one: an
    // empty main file counts as damaged, a missing one doesn't. The last field is how many files
    // end up renamed.
    struct Case {
        const char* name;
        std::optional<std::string> main, backup;
        int expectedLevel; // -1: defaults
        int setAside;
    };
    const std::vector<Case> cases = {
        {"garbage main, no backup", std::string("{\"level\": {\"__ty"), std::nullopt, -1, 1},
        {"empty main, no backup", std::string(""), std::nullopt, -1, 1},
        {"main is an array", std::string("[1, 2]"), std::nullopt, -1, 1},
        {"garbage main, good backup", std::string("\x01\x02garbage"), good, 4, 1},
        {"missing main, good backup", std::nullopt, good, 4, 0},
        {"both damaged", std::string("nope"), std::string("{]"), -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that files set aside by an earlier one aren't counted
        // again.
        test::TestFolder folder;
        const auto path = folder / "gameData.es3";
        if (c.main) test::WriteText(path, *c.main);
        if (c.backup) test::WriteText(folder / "gameData.es3.bak", *c.backup);

        // Starts before the read, which is when damage is found and logged.
        LogCapture log;
        SaveFile file(path);
        file.ReadFromDisk();
        // The default of -1 doubles as the sign that nothing was recovered; the good content holds
        // 4, so the two can't be confused.
        EXPECT_EQ(file.Load("level", -1), c.expectedLevel);
        // The pattern matches the main file and the backup alike, so "both damaged" gives 2, and a
        // missing main file with a good backup gives 0.
        EXPECT_EQ(folder.EntriesContaining(".corrupt-").size(), static_cast<std::size_t>(c.setAside));
        if (c.setAside > 0) {
            EXPECT_TRUE(log.Contains("[error] Damaged file " + path.string())) << log.Text();
            EXPECT_TRUE(log.Contains("moved aside to " + path.string() + ".corrupt-")) << log.Text();
        }
        if (c.expectedLevel < 0) {
            EXPECT_TRUE(log.Contains("continuing from defaults")) << log.Text();
        }

        // Play continues: the next commit writes a good file.
        file.Save("after", 1);
        ASSERT_TRUE(file.Commit());
        SaveFile reopened(path);
        reopened.ReadFromDisk();
        EXPECT_EQ(reopened.Load<int>("after"), 1);
    }
}

} // namespace
} // namespace engine
