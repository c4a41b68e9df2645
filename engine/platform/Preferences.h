#pragma once
// Stored preferences: a small key-value store of texts, integers and floats
// kept as a flat JSON object in "prefs.json" in the data folder.
//
// An object its owner keeps (PlatformServices holds the game's one instance);
// it reads the file when constructed, and nothing reaches the disk until
// Save(). Reading a key with another type than it holds gives the default and
// a warning naming the key. A damaged file is set aside and the store starts
// empty (see AtomicFile). Main thread only.
#include "engine/platform/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Preferences {
public:
    static constexpr std::string_view FILE_NAME = "prefs.json";
    // A longer file is damaged and a longer save refused (the game stores
    // well under 1 KB; the kill test 48 KB).
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

    // Reads "prefs.json" in the folder.
    explicit Preferences(const std::filesystem::path& folder,
                         IFileSystem& fileSystem = DefaultFileSystem());

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    // Not-a-number and infinities have no JSON form: they are refused with a warning.
    void SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<std::string> Keys() const;

    // Writes the store when it changed since the last save; false when the
    // write failed (logged; the previous file is kept and a later Save retries).
    bool Save();
    // Drops unsaved changes and reads the file again.
    void Reload();

    const std::filesystem::path& Path() const { return m_File.Path(); }

private:
    const nlohmann::json* Find(std::string_view key, std::string_view wanted) const;

    AtomicFile m_File;
    nlohmann::json m_Values = nlohmann::json::object();
    bool m_Dirty = false;
};

} // namespace engine
