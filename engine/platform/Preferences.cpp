/*
 * Keeps the preferences as one JSON object in memory, with a flag telling whether it differs from
 * the file. The constructor loads it through Reload, setters change the memory copy and raise the
 * flag, and Save writes the whole object only while the flag is up. The typed getters go through
 * Find, which checks the JSON kind first; the number getters then check the range as well, so a
 * bad entry costs a warning and the default.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/JsonFile.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Names a value's kind for the warning in Find. Numbers are split into integer and float because
// both share one type name in the JSON library.
const char* KindOf(const nlohmann::json& value) {
    if (value.is_string()) return "text";
    if (value.is_number_integer()) return "integer";
    if (value.is_number_float()) return "float";
    return value.type_name();
}

} // namespace

Preferences::Preferences(const std::filesystem::path& folder, IFileSystem& fileSystem)
    : m_File(folder / FILE_NAME, fileSystem, MAX_FILE_BYTES) {
    Reload();
}

// Should the read throw, neither line takes effect, so unsaved values and their flag survive.
void Preferences::Reload() {
    m_Values = ReadJsonObject(m_File);
    m_Dirty = false;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    m_Values[std::string(key)] = value;
    m_Dirty = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    m_Values[std::string(key)] = value;
    m_Dirty = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: key \"" + std::string(key) + "\" refused a non-finite float");
        return;
    }
    m_Values[std::string(key)] = value;
    m_Dirty = true;
}

// Gives null both for an absent key, silently, and for one of another kind, with a warning. The
// pointer leads into m_Values, so use it before the store changes.
const nlohmann::json* Preferences::Find(std::string_view key, std::string_view wanted) const {
    auto found = m_Values.find(key);
    if (found == m_Values.end()) return nullptr;
    // A float read accepts integers too, so a hand-written 2 serves GetFloat, while GetInt refuses
    // 2.0.
    const bool matches = wanted == "text"      ? found->is_string()
                         : wanted == "integer" ? found->is_number_integer()
                                               : found->is_number();
    if (!matches) {
        Log::Warning("Preferences " + Path().string() + ": key \"" + std::string(key) +
                     "\" holds a " + KindOf(*found) + ", read as a " + std::string(wanted) +
                     "; using the default");
        return nullptr;
    }
    return &*found;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* value = Find(key, "text");
    return value ? value->get<std::string>() : std::string(defaultValue);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const nlohmann::json* value = Find(key, "integer");
    if (!value) return defaultValue;
    // A hand-edited file may hold a number no int can.
    if (value->is_number_unsigned()) {
        auto number = value->get<std::uint64_t>();
        // Compared while still 64 bits wide: 3000000000 is above 2147483647, so it gives the
        // default rather than a wrapped negative number.
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    } else {
        auto number = value->get<std::int64_t>();
        // Negative numbers from the file come here, and so does a value SetInt stored since the
        // last read, because it is kept as signed.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    Log::Warning("Preferences " + Path().string() + ": key \"" + std::string(key) +
                 "\" holds an integer out of range; using the default");
    return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const nlohmann::json* value = Find(key, "float");
    if (!value) return defaultValue;
    // 1e40 is a valid JSON number, but no float: it would read as infinity.
    const double number = value->get<double>();
    if (std::abs(number) <= double(std::numeric_limits<float>::max())) return float(number);
    Log::Warning("Preferences " + Path().string() + ": key \"" + std::string(key) +
                 "\" holds a number out of range for a float; using the default");
    return defaultValue;
}

bool Preferences::HasKey(std::string_view key) const { return m_Values.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    auto found = m_Values.find(key);
    // Deleting an absent key leaves the flag alone, so the next Save has nothing to write on its
    // account.
    if (found == m_Values.end()) return;
    m_Values.erase(found);
    m_Dirty = true;
}

void Preferences::DeleteAll() {
    if (m_Values.empty()) return;
    m_Values = nlohmann::json::object();
    m_Dirty = true;
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    for (auto it = m_Values.begin(); it != m_Values.end(); ++it) keys.push_back(it.key());
    return keys;
}

bool Preferences::Save() {
    if (!m_Dirty) return true;
    if (!WriteJsonObject(m_File, m_Values)) return false;
    // Lowered only after a successful write; a failed one leaves the flag up, which is what makes
    // a later Save try again.
    m_Dirty = false;
    return true;
}

} // namespace engine
