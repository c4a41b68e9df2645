/*
 * Checks the key-value store kept in prefs.json: values change in memory and reach the disk only
 * through Save. A second Preferences object on the same folder stands for the next launch and
 * shows what was really written. The other tests cover values of the wrong type, a file that can't
 * be parsed and a save that fails part way.
 */
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include "FaultyFileSystem.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PreferencesTest, ValuesSurviveARestartOnlyAfterSave) {
    // The inner scope destroys the first store before the second one opens, which shows that
    // destruction doesn't save: "unsaved" is set after Save and is lost.
    test::TestFolder folder;
    {
        Preferences prefs(folder.Path());
        EXPECT_EQ(prefs.GetInt("KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin"), 0);
        EXPECT_EQ(prefs.GetString("KEY_INVENTORY_BOUGHT", "Item1"), "Item1");
        prefs.SetInt("KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin", -20);
        prefs.SetString("KEY_INVENTORY_BOUGHT", "Item1:Item4");
        prefs.SetFloat("volume", 2.0f);
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("unsaved", 1);
    }
    Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin"), -20);
    EXPECT_EQ(prefs.GetString("KEY_INVENTORY_BOUGHT"), "Item1:Item4");
    EXPECT_EQ(prefs.GetFloat("volume"), 2.0f);
    EXPECT_FALSE(prefs.HasKey("unsaved"));
    // A whole float stays a float on disk, not an integer.
    EXPECT_EQ(prefs.GetInt("volume", 7), 7);
}

TEST(PreferencesTest, DeleteKeyAndDeleteAll) {
    test::TestFolder folder;
    Preferences prefs(folder.Path());
    prefs.SetInt("KEY_COIN_COUNT", 5);
    prefs.SetInt("KEY_OVERRIDE_LEVEL_STRING", 1);
    prefs.SetString("KEY_INVENTORY_CURRENT_ITEM_ID", "Item2");
    prefs.DeleteKey("KEY_COIN_COUNT");
    // Deleting a key that isn't there is harmless.
    prefs.DeleteKey("absent");
    EXPECT_FALSE(prefs.HasKey("KEY_COIN_COUNT"));
    EXPECT_TRUE(prefs.HasKey("KEY_OVERRIDE_LEVEL_STRING"));
    ASSERT_TRUE(prefs.Save());

    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Keys().empty());
    // Clearing touches memory only, so a second Save is needed before a reopened store comes up
    // empty.
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(Preferences(folder.Path()).Keys().empty());
}

TEST(PreferencesTest, WrongTypesAndOddValuesGiveTheDefault) {
    test::TestFolder folder;
    // The file is valid JSON, so the defaults below come from checks on single values: 99999999999
    // is above the int maximum of 2147483647, while "n" still reads as 3.
    test::WriteText(folder / "prefs.json",
                    R"({"text": "abc", "big": 99999999999, "flag": true, "list": [1], "n": 3})");
    LogCapture log;
    Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_TRUE(log.Contains("key \"text\" holds a text, read as a integer")) << log.Text();
    EXPECT_EQ(prefs.GetInt("big", -1), -1);
    EXPECT_EQ(prefs.GetInt("flag", -1), -1);
    EXPECT_EQ(prefs.GetString("list", "d"), "d");
    EXPECT_EQ(prefs.GetString("n", "d"), "d");
    EXPECT_EQ(prefs.GetInt("n"), 3);
    // JSON has no way to write NaN, so the value is dropped when it is set.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(prefs.HasKey("nan"));
}

TEST(PreferencesTest, ADamagedFileIsSetAsideAndPlayContinuesFromDefaults) {
    test::TestFolder folder;
    const auto path = folder / "prefs.json";
    // The closing brace is missing, so the parse fails and even the readable count of 1 is not
    // used.
    test::WriteText(path, "{\"KEY_COIN_COUNT\": 1");
    LogCapture log;
    Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("KEY_COIN_COUNT", 0), 0);
    EXPECT_TRUE(log.Contains("[error] Damaged file " + path.string())) << log.Text();
    // The damaged text is kept whole under a new name, which leaves prefs.json free for the next
    // save.
    ASSERT_EQ(folder.EntriesContaining("prefs.json.corrupt-").size(), 1u);
    EXPECT_EQ(test::ReadText(folder / folder.EntriesContaining("prefs.json.corrupt-")[0]),
              "{\"KEY_COIN_COUNT\": 1");

    prefs.SetInt("KEY_COIN_COUNT", 3);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(folder.Path()).GetInt("KEY_COIN_COUNT"), 3);
}

TEST(PreferencesTest, AFailedSaveKeepsTheFileAndIsRetried) {
    test::TestFolder folder;
    test::FaultyFileSystem fileSystem;
    Preferences prefs(folder.Path(), fileSystem);
    prefs.SetInt("coins", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("coins", 2);
    // FailAt restarts the call counts, so the syncs of the first save don't matter. The next Sync
    // is number 1 and fails; the one in the retry is number 2 and passes.
    fileSystem.FailAt(test::FsCall::Sync);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 1);
    EXPECT_TRUE(prefs.Save()); // still dirty: written now
    EXPECT_EQ(Preferences(folder.Path()).GetInt("coins"), 2);
}

} // namespace
} // namespace engine
