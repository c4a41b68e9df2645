/*
 * Holds the save as one JSON object in memory, each entry pairing a type tag with a value.
 * ReadFromDisk fills it, Put replaces entries, and Commit writes it whole. A typed read first
 * passes Checked for the tag, then KindProblem before the conversion and ShapeProblem after it;
 * both walk the stored JSON against a reference through Difference. A record that fails can be set
 * aside, which removes it from memory.
 */
#include "engine/platform/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/platform/JsonFile.h"

#include <cmath>

namespace engine {

// The base class is built first, so the message uses the three texts before they are moved into
// the members.
SaveTypeMismatch::SaveTypeMismatch(const std::filesystem::path& file, std::string key,
                                   std::string storedType, std::string requestedType)
    : SaveFileError(file.string() + ": key \"" + key + "\" holds a " + storedType +
                    ", read as a " + requestedType),
      m_Key(std::move(key)),
      m_StoredType(std::move(storedType)),
      m_RequestedType(std::move(requestedType)) {}

SaveFile::SaveFile(std::filesystem::path file, IFileSystem& fileSystem)
    : m_File(std::move(file), fileSystem, MAX_FILE_BYTES) {}

void SaveFile::ReadFromDisk() {
    m_Entries = ReadJsonObject(m_File);
    // Reached only when the read did not throw; after a failed first read Commit keeps refusing,
    // so the unread file is not overwritten.
    m_Read = true;
}

bool SaveFile::Commit() {
    if (!m_Read) {
        Log::Error("Commit of " + Path().string() + " refused: the file was never read");
        return false;
    }
    return WriteJsonObject(m_File, m_Entries);
}

// Replaces any earlier entry whole, tag included: an int 3 is kept as {"__type": "int", "value":
// 3}.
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

// The key must exist, since Find's result is used unchecked; Load tests KeyExists first.
const nlohmann::json& SaveFile::Checked(std::string_view key, std::string_view type) const {
    const nlohmann::json& entry = *Find(key);
    auto tag = entry.is_object() ? entry.find(TYPE_FIELD) : entry.end();
    auto value = entry.is_object() ? entry.find(VALUE_FIELD) : entry.end();
    // The order matters: the tag may be looked into only once it is known to exist. A null value
    // passes here and is left to the kind check.
    if (!entry.is_object() || tag == entry.end() || !tag->is_string() || value == entry.end())
        throw SaveFileError(Describe(key) + " is malformed: expected {\"__type\": text, \"value\": ...}");
    const std::string& stored = tag->get_ref<const std::string&>();
    if (stored != type)
        throw SaveTypeMismatch(Path(), std::string(key), stored, std::string(type));
    return *value;
}

namespace {

std::string KindOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return "the whole number " + value.dump();
    if (value.is_number_float()) return "the number " + value.dump();
    if (value.is_string()) return "a text";
    return std::string(value.is_array() ? "an " : "a ") + value.type_name();
}

std::string FieldName(const std::string& path) { return path.empty() ? "the value" : "field \"" + path + "\""; }

// kindsOnly: compare only what kind each field holds (against a default
// record, to name the field a failed conversion tripped over).
std::string Difference(const nlohmann::json& stored, const nlohmann::json& back, const std::string& path,
                       bool kindsOnly) {
    using Type = nlohmann::json::value_t;
    auto holds = [&](const std::string& expected) {
        return FieldName(path) + " holds " + KindOf(stored) + ", expected " + expected;
    };
    // The reference decides what is expected, and the first difference found ends the walk.
    switch (back.type()) {
    case Type::object:
        if (!stored.is_object()) return holds("an object");
        for (auto it = back.begin(); it != back.end(); ++it) {
            // Builds the path shown in the message, such as "Stats.Level" for a nested field.
            const std::string inner = path.empty() ? it.key() : path + "." + it.key();
            auto found = stored.find(it.key());
            if (found == stored.end()) return FieldName(inner) + " is missing";
            if (std::string problem = Difference(*found, it.value(), inner, kindsOnly); !problem.empty()) return problem;
        }
        return {};  // fields the record no longer has are ignored
    case Type::array:
        if (!stored.is_array()) return holds("an array");
        if (kindsOnly) {
            // Of the same length, entries pair up (the pairs a map is stored
            // as hold a key and a value); otherwise each is a list entry.
            const bool pairwise = stored.size() == back.size();
            // With a default of [0] and a stored [1, 2, "x"], each entry is compared with the 0,
            // and "[2]" is reported as a text. An empty default gives nothing to compare with, so
            // its entries wait for ShapeProblem.
            for (size_t i = 0; i < stored.size() && !back.empty(); ++i)
                if (std::string problem =
                        Difference(stored[i], back[pairwise ? i : 0], path + "[" + std::to_string(i) + "]", true);
                    !problem.empty())
                    return problem;
            return {};
        }
        // Catches entries lost in the conversion: [1, 1] read into a set comes back with one
        // entry.
        if (stored.size() != back.size())
            return FieldName(path) + " holds " + std::to_string(stored.size()) + " entries, expected " +
                   std::to_string(back.size());
        for (size_t i = 0; i < back.size(); ++i)
            if (std::string problem = Difference(stored[i], back[i], path + "[" + std::to_string(i) + "]", false);
                !problem.empty())
                return problem;
        return {};
    case Type::number_integer:
    case Type::number_unsigned:
        // True for signed and unsigned alike, so the two cases above can share this test; 1.5 is
        // refused.
        if (!stored.is_number_integer()) return holds("a whole number");
        // 3000000000 read into a 32-bit int comes back as -1294967296, and the mismatch shows the
        // overflow.
        if (!kindsOnly && stored != back) return FieldName(path) + " holds " + stored.dump() + ", out of range of its type";
        return {};
    case Type::number_float:
        // Whole numbers are accepted, as a 2 converts to a float field.
        if (!stored.is_number()) return holds("a number");
        // Compared as floats because 0.1 read into a float comes back as a slightly different
        // double. The finite test catches 1e40, which a float turns into infinity.
        if (!kindsOnly && (!std::isfinite(back.get<double>()) ||
                           float(stored.get<double>()) != float(back.get<double>())))
            return FieldName(path) + " holds " + stored.dump() + ", out of range of its type";
        return {};
    case Type::boolean:
        return stored.is_boolean() ? std::string() : holds("true or false");
    case Type::string:
        return stored.is_string() ? std::string() : holds("a text");
    case Type::null:
        return stored.is_null() ? std::string() : holds("null");
    default:
        return kindsOnly || stored == back ? std::string() : holds(back.type_name());
    }
}

} // namespace

// Needs a finished conversion: readBack is the converted value written to JSON again, so whatever
// the type dropped or changed shows as a difference.
std::string SaveFile::ShapeProblem(const nlohmann::json& stored, const nlohmann::json& readBack) {
    return Difference(stored, readBack, "", false);
}

// Runs before the conversion, so only kinds can be compared; the default record's values play no
// part.
std::string SaveFile::KindProblem(const nlohmann::json& stored, const nlohmann::json& defaultRecord) {
    return Difference(stored, defaultRecord, "", true);
}

void SaveFile::SetAsideRecord(std::string_view key, const std::string& reason) {
    nlohmann::json part = nlohmann::json::object();
    // Copied under its own key, so the part written out has the same form as the save file.
    part[std::string(key)] = *Find(key);
    const std::filesystem::path where = m_File.SetAsidePart(DumpJson(part), reason);
    Log::Warning(reason + (where.empty() ? "" : "; the record was set aside to " + where.string()) +
                 "; using its default");
    // Removed last, after the copy was taken, and removed even when the copy could not be written;
    // the warning then names no file.
    DeleteKey(key);
}

std::string SaveFile::Describe(std::string_view key) const {
    return Path().string() + ": key \"" + std::string(key) + "\"";
}

bool SaveFile::KeyExists(std::string_view key) const { return Find(key) != nullptr; }

// Changes memory only, and an absent key is ignored; the file keeps the entry until Commit.
void SaveFile::DeleteKey(std::string_view key) {
    auto found = m_Entries.find(key);
    if (found != m_Entries.end()) m_Entries.erase(found);
}

// Assigns an empty object, so the store stays a JSON object, and leaves m_Read as it was.
void SaveFile::DeleteAll() { m_Entries = nlohmann::json::object(); }

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Entries.size());
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Unlike Checked, this does not throw on a malformed entry but gives an empty text, so a dump can
// go on past it.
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
    // A text comes without quotes, so the text "5" and the number 5 look the same here; TypeOf
    // tells them apart.
    return value->is_string() ? value->get<std::string>() : DumpJson(*value);
}

} // namespace engine
