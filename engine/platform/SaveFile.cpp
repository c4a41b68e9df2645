#include "engine/platform/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/platform/JsonFile.h"

namespace engine {

SaveTypeMismatch::SaveTypeMismatch(const std::filesystem::path& file, std::string key,
                                   std::string storedType, std::string requestedType)
    : SaveFileError(file.string() + ": key \"" + key + "\" holds a " + storedType +
                    ", read as a " + requestedType),
      m_Key(std::move(key)),
      m_StoredType(std::move(storedType)),
      m_RequestedType(std::move(requestedType)) {}

SaveFile::SaveFile(std::filesystem::path file, IFileSystem& fileSystem)
    : m_File(std::move(file), fileSystem) {}

void SaveFile::ReadFromDisk() {
    m_Entries = ReadJsonObject(m_File);
    m_Read = true;
}

bool SaveFile::Commit() {
    if (!m_Read) {
        Log::Error("Commit of " + Path().string() + " refused: the file was never read");
        return false;
    }
    return WriteJsonObject(m_File, m_Entries);
}

void SaveFile::Put(std::string_view key, std::string_view type, nlohmann::json value) {
    nlohmann::json entry = nlohmann::json::object();
    entry[std::string(TYPE_FIELD)] = type;
    entry[std::string(VALUE_FIELD)] = std::move(value);
    m_Entries[std::string(key)] = std::move(entry);
}

const nlohmann::json* SaveFile::Find(std::string_view key) const {
    auto found = m_Entries.find(key);
    return found == m_Entries.end() ? nullptr : &*found;
}

const nlohmann::json& SaveFile::Checked(std::string_view key, std::string_view type) const {
    const nlohmann::json& entry = *Find(key);
    auto tag = entry.is_object() ? entry.find(TYPE_FIELD) : entry.end();
    auto value = entry.is_object() ? entry.find(VALUE_FIELD) : entry.end();
    if (!entry.is_object() || tag == entry.end() || !tag->is_string() || value == entry.end())
        throw SaveFileError(Describe(key) + " is malformed: expected {\"__type\": text, \"value\": ...}");
    const std::string& stored = tag->get_ref<const std::string&>();
    if (stored != type)
        throw SaveTypeMismatch(Path(), std::string(key), stored, std::string(type));
    return *value;
}

std::string SaveFile::Describe(std::string_view key) const {
    return Path().string() + ": key \"" + std::string(key) + "\"";
}

bool SaveFile::KeyExists(std::string_view key) const { return Find(key) != nullptr; }

void SaveFile::DeleteKey(std::string_view key) {
    auto found = m_Entries.find(key);
    if (found != m_Entries.end()) m_Entries.erase(found);
}

void SaveFile::DeleteAll() { m_Entries = nlohmann::json::object(); }

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Entries.size());
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) keys.push_back(it.key());
    return keys;
}

std::string SaveFile::TypeOf(std::string_view key) const {
    const nlohmann::json* entry = Find(key);
    if (entry == nullptr || !entry->is_object()) return {};
    auto tag = entry->find(TYPE_FIELD);
    return tag != entry->end() && tag->is_string() ? tag->get<std::string>() : std::string();
}

std::string SaveFile::ValueText(std::string_view key) const {
    const nlohmann::json* entry = Find(key);
    if (entry == nullptr || !entry->is_object()) return {};
    auto value = entry->find(VALUE_FIELD);
    if (value == entry->end() || value->is_null()) return {};
    return value->is_string() ? value->get<std::string>() : DumpJson(*value);
}

} // namespace engine
