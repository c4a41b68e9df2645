#pragma once
// The save file ("gameData.es3"): a JSON object whose every key holds
//   {"__type": "<tag>", "value": <JSON of the value>}
// It is read into memory once (ReadFromDisk), read and written there, and
// written back whole by Commit. Values are stored as serialised copies: Save
// takes a snapshot and every Load returns a fresh object.
//
// Every read checks the stored value against the type asked for: its tag,
// every field of the record (present, of its JSON kind, in range of its C++
// type) and the record's own limits (SaveTypeTag.h). Load(key) throws
// SaveTypeMismatch or SaveFileError naming the file and the key. Load(key,
// default) sets a damaged record aside instead: it is written beside the
// file as "<name>.corrupt-<UTC timestamp>" with a warning naming the key,
// removed from the store (the rest is kept), its default is returned, and
// the next Commit does not rotate the damaged file over the backup.
//
// A damaged file is set aside and the store starts empty; a file that cannot
// be read throws FileReadError (see AtomicFile). Main thread only.
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SaveTypeTag.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveTypeMismatch : public SaveFileError {
public:
    SaveTypeMismatch(const std::filesystem::path& file, std::string key, std::string storedType,
                     std::string requestedType);

    const std::string& Key() const { return m_Key; }
    const std::string& StoredType() const { return m_StoredType; }
    const std::string& RequestedType() const { return m_RequestedType; }

private:
    std::string m_Key;
    std::string m_StoredType;
    std::string m_RequestedType;
};

class SaveFile {
public:
    static constexpr std::string_view TYPE_FIELD = "__type";
    static constexpr std::string_view VALUE_FIELD = "value";
    // A longer file is damaged and a longer commit refused (a long-played
    // save holds a few KB; the kill test's records 48 KB).
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

    explicit SaveFile(std::filesystem::path file, IFileSystem& fileSystem = DefaultFileSystem());

    // Replaces the in-memory copy with the file's content (empty when the
    // file is missing or damaged).
    void ReadFromDisk();
    // Writes the in-memory copy whole; false when it could not (logged, and
    // the previous file is kept). Refused before ReadFromDisk, which would
    // replace the file's keys by only those saved since.
    bool Commit();

    template <SaveValue T>
        requires(!std::is_convertible_v<T, std::string_view>)
    void Save(std::string_view key, const T& value) {
        Put(key, SaveTypeTag<T>::VALUE, nlohmann::json(value));
    }
    void Save(std::string_view key, std::string_view text) {
        Put(key, SaveTypeTag<std::string>::VALUE, nlohmann::json(text));
    }

    // Throws SaveFileError when the key is absent.
    template <SaveValue T>
    T Load(std::string_view key) const {
        if (!KeyExists(key)) throw SaveFileError(Describe(key) + " is not stored");
        return Read<T>(key);
    }
    // The default when the key is absent or its record is damaged (then set
    // aside, see above); the default is not stored.
    template <SaveValue T>
    T Load(std::string_view key, const T& defaultValue) {
        if (!KeyExists(key)) return defaultValue;
        try {
            return Read<T>(key);
        } catch (const SaveFileError& error) {
            SetAsideRecord(key, error.what());
            return defaultValue;
        }
    }
    std::string Load(std::string_view key, const char* defaultValue) {
        return Load<std::string>(key, std::string(defaultValue));
    }

    bool KeyExists(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<std::string> Keys() const;
    // The tag and the JSON text of a stored value (for dumps); empty when absent.
    std::string TypeOf(std::string_view key) const;
    std::string ValueText(std::string_view key) const;

    const std::filesystem::path& Path() const { return m_File.Path(); }

private:
    void Put(std::string_view key, std::string_view type, nlohmann::json value);
    const nlohmann::json* Find(std::string_view key) const;
    // The stored value after checking its type tag.
    const nlohmann::json& Checked(std::string_view key, std::string_view type) const;
    std::string Describe(std::string_view key) const;
    void SetAsideRecord(std::string_view key, const std::string& reason);
    // Where stored and its value read back and written again differ: a
    // missing field, another kind, a number the type could not hold.
    static std::string ShapeProblem(const nlohmann::json& stored, const nlohmann::json& readBack);
    // The first field whose kind differs from the default record's (empty
    // when none does): names the field a failed conversion stopped at.
    static std::string KindProblem(const nlohmann::json& stored, const nlohmann::json& defaultRecord);

    template <class T>
    T Read(std::string_view key) const {
        const nlohmann::json& value = Checked(key, SaveTypeTag<T>::VALUE);
        T result {};
        // Kinds first: converting 1e12 (a JSON fraction) into an int is undefined.
        std::string problem = KindProblem(value, nlohmann::json(T {}));
        if (problem.empty()) {
            try {
                result = value.template get<T>();
                problem = ShapeProblem(value, nlohmann::json(result));
            } catch (const nlohmann::json::exception& error) {
                problem = error.what();
            }
        }
        if constexpr (HasSaveLimits<T>) {
            if (problem.empty()) {
                SaveLimits limits;
                result.CheckLimits(limits);
                problem = limits.Problem();
            }
        }
        if (!problem.empty())
            throw SaveFileError(Describe(key) + " does not hold a valid " + std::string(SaveTypeTag<T>::VALUE) +
                                ": " + problem);
        return result;
    }

    AtomicFile m_File;
    nlohmann::json m_Entries = nlohmann::json::object();
    bool m_Read = false;
};

} // namespace engine
