/*
 * Exercises loading typed assets by a path relative to a root: caching, error reports, keeping
 * paths inside the root, folder listing and image decoding. Each fixture test writes small files
 * into its own temporary folder, loads them through the library and checks either the asset or the
 * file name and wording of the AssetError. One test goes through the static Assets front end and
 * puts its root back afterwards. The last test reads the real sprites folder instead of a
 * temporary one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestRecords.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Assets.h"

using engine::AssetError;
using engine::AssetLibrary;
using testrecords::LevelConfig;

namespace {

class AssetLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps the folders of different tests apart, since the seed is the same for
        // the whole run.
        m_Root = std::filesystem::temp_directory_path() /
                 ("popcorn-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same folder name may have left. A missing folder
        // is no error for remove_all.
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "levels");
        m_Library.SetRoot(m_Root);
    }
    void TearDown() override { std::filesystem::remove_all(m_Root); }

    // Replaces the file if it exists. The temporary stream closes at the end of its statement, so
    // the text is on disk before the next Load, and binary mode keeps line breaks as written.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((m_Root / path).parent_path());
        std::ofstream(m_Root / path, std::ios::binary) << text;
    }

    std::filesystem::path m_Root;
    AssetLibrary m_Library;
};

TEST_F(AssetLibraryTest, LoadsByTypeAndSharesTheCachedCopy) {
    Write("levels/level1.json", R"({"cornCount": 9, "segments": [{"prefabKey": "Start"}]})");
    auto first = m_Library.Load<LevelConfig>("levels/level1.json");
    EXPECT_EQ(first->cornCount, 9);
    EXPECT_EQ(first->segments.at(0).prefabKey, "Start");
    // Spellings of the same path reach the same cached asset.
    EXPECT_EQ(m_Library.Load<LevelConfig>("levels//./level1.json"), first);
    // One entry for two spellings shows that the path is normalised before it becomes the cache
    // key.
    EXPECT_EQ(m_Library.CachedCount(), 1u);

    // The cache keeps the loaded copy until it is cleared.
    Write("levels/level1.json", R"({"cornCount": 10, "segments": []})");
    EXPECT_EQ(m_Library.Load<LevelConfig>("levels/level1.json")->cornCount, 9);
    m_Library.ClearCache();
    EXPECT_EQ(m_Library.Load<LevelConfig>("levels/level1.json")->cornCount, 10);
    EXPECT_EQ(first->cornCount, 9);  // holders keep what they had
}

TEST_F(AssetLibraryTest, FileFaultsNameThePath) {
    Write("levels/broken.json", "{\"segments\": [\n  {\"prefabKey\": \"a\"}\n  {\"prefabKey\": \"b\"}\n]}");
    Write("levels/wrong.json", R"({"segments": [{"prefabKey": 7}]})");
    struct Case {
        const char* path;
        const char* problem;
    };
    // The last case names a folder that exists, so it must be told apart from a missing file.
    const Case cases[] = {
        {"levels/missing.json", "file not found"},
        {"levels/broken.json", "malformed JSON at line 3"},
        {"levels", "not a file"},
    };
    for (const auto& c : cases) {
        try {
            m_Library.Load<LevelConfig>(c.path);
            ADD_FAILURE() << c.path;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), c.path);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    try {
        m_Library.Load<LevelConfig>("levels/wrong.json");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        // The whole message is compared: file, then the path to the field with a zero-based index,
        // then what was expected and found.
        EXPECT_STREQ(e.what(), "levels/wrong.json: segments[0].prefabKey: expected a string, got 7");
    }
    EXPECT_EQ(m_Library.CachedCount(), 0u);  // failures are not cached
}

TEST_F(AssetLibraryTest, PathsMayNotLeaveTheRoot) {
    // The file really exists one level above the new root, so a refusal cannot be mistaken for a
    // missing file.
    Write("secret.json", R"({"segments": []})");
    m_Library.SetRoot(m_Root / "levels");
    // In the second path "a" cancels the first ".." and the second ".." climbs out. The empty path
    // and "./" name the root itself, which is not an asset.
    const char* refused[] = {"../secret.json", "a/../../secret.json", "..", "/etc/passwd", "", "./"};
    for (const char* path : refused) {
        try {
            m_Library.Load<LevelConfig>(path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), path);
            EXPECT_NE(std::string(e.what()), "") << path;
        }
    }
    try {
        m_Library.Load<LevelConfig>("../secret.json");
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("leaves the asset root"), std::string::npos) << e.what();
    }
    try {
        m_Library.Load<LevelConfig>("/etc/passwd");
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("absolute paths are not allowed"), std::string::npos) << e.what();
    }
}

TEST_F(AssetLibraryTest, ListsAFolderInNameOrder) {
    Write("levels/level2.json", "{}");
    Write("levels/level10.json", "{}");
    Write("levels/level1.json", "{}");
    Write("levels/notes.txt", "");
    std::filesystem::create_directories(m_Root / "levels/sub.json");
    // Names sort as text, so "level10" comes before "level2". The text file and the folder called
    // sub.json are left out, and results keep the folder prefix so that they can be passed to
    // Load.
    EXPECT_EQ(m_Library.List("levels", ".json"),
              (std::vector<std::string>{"levels/level1.json", "levels/level10.json", "levels/level2.json"}));
    EXPECT_THROW(m_Library.List("../levels"), AssetError);
    EXPECT_THROW(m_Library.List("nowhere"), AssetError);
}

TEST_F(AssetLibraryTest, LoadsImagesThroughTheSameCache) {
    engine::Image image(2, 3, {10, 20, 30, 255});
    image.SavePng(m_Root / "map.png");
    auto loaded = m_Library.Load<engine::Image>("map.png");
    EXPECT_EQ(loaded->Width(), 2);
    // The last valid pixel of a 2 by 3 image, so a swap of width and height would show.
    EXPECT_EQ(loaded->GetPixel(1, 2), (engine::Color32{10, 20, 30, 255}));
    EXPECT_EQ(m_Library.Load<engine::Image>("map.png"), loaded);

    Write("fake.png", "not a png");
    try {
        m_Library.Load<engine::Image>("fake.png");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_EQ(e.File(), "fake.png");
        EXPECT_NE(std::string(e.what()).find("not a readable image"), std::string::npos) << e.what();
    }
}

TEST_F(AssetLibraryTest, TheSharedLibraryFollowsItsRoot) {
    Write("levels/level1.json", R"({"cornCount": 4, "segments": []})");
    auto previous = engine::Assets::Root();
    engine::Assets::SetRoot(m_Root);
    EXPECT_EQ(engine::Assets::Load<LevelConfig>("levels/level1.json")->cornCount, 4);
    engine::Assets::SetRoot(previous);
    // Changing the root empties the cache, otherwise a path could return an asset read under the
    // old root.
    EXPECT_EQ(engine::Assets::Library().CachedCount(), 0u);
}

} // namespace

namespace {

TEST(ShippedAssets, EveryImageDecodes) {
    AssetLibrary library(POPCORN_ASSET_DIR);
    if (!std::filesystem::is_directory(std::filesystem::path(POPCORN_ASSET_DIR) / "sprites")) {
        GTEST_SKIP() << "no sprites folder in " << POPCORN_ASSET_DIR;
    }
    std::vector<std::string> images = library.List("sprites", ".png");
    // Without this an empty folder would pass, as the loop would have nothing to check.
    EXPECT_FALSE(images.empty());
    for (const auto& path : images) {
        auto image = library.Load<engine::Image>(path);
        EXPECT_FALSE(image->Empty()) << path;
    }
}

} // namespace
