/*
 * Checks how the data folder is chosen and created: an explicit setting wins, then
 * POPCORN_DATA_DIR, then XDG_DATA_HOME, then HOME. The setting and the environment both outlive a
 * single test, so the fixture resets the one around each test and restores the other through a
 * scoped helper. Tests set their variables first, then ask Resolve for the path or Get for a
 * folder that exists on disk.
 */
#include "engine/platform/DataFolder.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace engine {
namespace {

// Sets or clears environment variables for one test and puts them back.
class ScopedEnvironment {
public:
    // Only the first call for a name records the old value, so setting HOME once per case still
    // restores what was there before the test.
    void Set(const char* name, std::optional<std::string> value) {
        if (!m_Saved.contains(name)) {
            const char* old = std::getenv(name);
            // Copied into a string because the pointer from getenv may not survive the setenv
            // below; nullopt records that the variable was absent.
            m_Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // An empty string leaves the variable present but empty, while nullopt removes it. The
        // "empty variables are unset" case needs that difference.
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_Saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_Saved;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::Reset(); }
    void TearDown() override { DataFolder::Reset(); }
    test::TestFolder m_Folder;
    ScopedEnvironment m_Environment;
};

TEST_F(DataFolderTest, ChoosesSettingThenEnvironmentThenXdgThenHome) {
    const std::string root = m_Folder.Path().string();
    struct Case {
        const char* name;
        std::optional<std::string> setting, popcorn, xdg, home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"setting wins", root + "/set", root + "/env", root + "/xdg", root + "/home", root + "/set"},
        {"environment", std::nullopt, root + "/env", root + "/xdg", root + "/home", root + "/env"},
        {"xdg", std::nullopt, std::nullopt, root + "/xdg", root + "/home", root + "/xdg/popcorn"},
        {"empty variables are unset", std::nullopt, "", "", root + "/home", root + "/home/.local/share/popcorn"},
        {"relative xdg is ignored", std::nullopt, std::nullopt, "rel", root + "/home",
         root + "/home/.local/share/popcorn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the setting made by the first case, which would otherwise win in all the later
        // ones.
        DataFolder::Reset();
        m_Environment.Set("POPCORN_DATA_DIR", c.popcorn);
        m_Environment.Set("XDG_DATA_HOME", c.xdg);
        m_Environment.Set("HOME", c.home);
        if (c.setting) DataFolder::Set(*c.setting);
        EXPECT_EQ(DataFolder::Resolve(), std::filesystem::path(c.expected));
    }
}

TEST_F(DataFolderTest, IsCreatedOnFirstUseAndNeverTheWorkingDirectory) {
    const auto target = m_Folder / "deep/data";
    m_Environment.Set("POPCORN_DATA_DIR", std::nullopt);
    DataFolder::Set(target);
    // Set alone creates nothing; Get makes the folder, including its missing parent "deep".
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(DataFolder::Get(), target);
    EXPECT_TRUE(std::filesystem::is_directory(target));

    // A relative setting is made absolute when given.
    DataFolder::Set("relative-data");
    EXPECT_TRUE(DataFolder::Resolve().is_absolute());
    EXPECT_NE(DataFolder::Resolve(), std::filesystem::current_path());

    // A regular file holds the name, so no folder can be made there and Get has to throw.
    test::WriteText(m_Folder / "a-file", "x");
    DataFolder::Set(m_Folder / "a-file");
    EXPECT_THROW(DataFolder::Get(), std::runtime_error);
}

} // namespace
} // namespace engine
