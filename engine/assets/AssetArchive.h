#pragma once
// Reads and writes configuration records from and to JSON with one field
// declaration per record. A record declares its fields in a member
//
//     void Describe(engine::AssetArchive& a) {
//         a.Required("prefabKey", prefabKey, {.minCount = 1});
//         a.Optional("cornCount", cornCount, {.min = 1});   // keeps 720 when absent
//     }
//
// and the same declaration serves reading (JSON -> record) and writing
// (record -> JSON); writing never changes the record. An optional field that
// is absent keeps the value the record was constructed with.
//
// JSON forms of the supported value types:
//   bool, integers, floats, std::string   the JSON scalar (an integer field takes
//                                         whole numbers only, range-checked)
//   enumerations                          the value's name, from an `EnumNames(E)`
//                                         function found next to the enumeration
//   glm::vecN / ivecN                     an array of N numbers: [x, y, z]
//   glm::quat                             an array [x, y, z, w], normalised on read when not unit
//   float colours (any type with float    "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1
//   members r, g, b, a: the core's Color)
//   Color32                               "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..255
//   std::optional<T>                      null or T
//   std::vector<T>                        an array
//   maps (std::map, std::unordered_map,   a JSON object {"key": value}, or the two
//   or anything map-like)                 parallel lists {"keyData": [...], "valueData": [...]};
//                                         pairs are taken up to the shorter list and a
//                                         later duplicate key replaces an earlier one
//   records                               an object of their declared fields
//   other types                           `ReadAssetValue(AssetArchive&, const AssetJson&, T&)`
//                                         and `WriteAssetValue(AssetArchive&, AssetJson&, const T&)`
//                                         found by argument-dependent lookup
//
// An enumeration table looks like:
//     enum class Currency { Coin, Star };
//     constexpr auto EnumNames(Currency) {
//         return std::array{std::pair{Currency::Coin, std::string_view("Coin")},
//                           std::pair{Currency::Star, std::string_view("Star")}};
//     }
//
// Every fault is an AssetError naming the file, the field path (for example
// "segments[2].prefabKey") and what was expected. Unknown fields of a record
// are logged as warnings and otherwise ignored.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/Color32.h"

namespace engine {

// Keeps the members of an object in file order, so written files follow the
// declaration order and maps keep the order they were stored in.
using AssetJson = nlohmann::ordered_json;

struct FieldOptions {
    std::optional<double> min = std::nullopt;       // numbers (each element of a list of numbers or a vector)
    std::optional<double> max = std::nullopt;
    std::optional<size_t> minCount = std::nullopt;  // entries of a list or map, characters of a text
    std::optional<size_t> maxCount = std::nullopt;
};

class AssetArchive;

namespace asset_detail {

template <class T> struct IsVector : std::false_type {};
template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};

template <class T> struct IsGlmVec : std::false_type {};
template <glm::length_t L, class U, glm::qualifier Q>
struct IsGlmVec<glm::vec<L, U, Q>> : std::true_type {
    static constexpr glm::length_t LENGTH = L;
    using Component = U;
};

template <class T> inline constexpr bool ALWAYS_FALSE = false;

} // namespace asset_detail

// A colour of four float channels, whatever its type is called.
template <class T>
concept FloatColor = std::is_class_v<T> && std::is_same_v<decltype(T::r), float> &&
                     std::is_same_v<decltype(T::g), float> && std::is_same_v<decltype(T::b), float> &&
                     std::is_same_v<decltype(T::a), float>;

template <class T>
concept DescribedRecord = requires(T& value, AssetArchive& archive) { value.Describe(archive); };

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) };
};

template <class T>
concept CustomAssetValue = requires(AssetArchive& a, const AssetJson& in, AssetJson& out, T& v, const T& cv) {
    ReadAssetValue(a, in, v);
    WriteAssetValue(a, out, cv);
};

template <class M>
concept MapLike = requires(M& m, typename M::key_type k, typename M::mapped_type v) {
    m.insert_or_assign(std::move(k), std::move(v));
    m.clear();
    m.begin();
    m.end();
};

// Map keys that a JSON object's member names can carry.
template <class K>
concept TextKey = std::is_same_v<K, std::string> || NamedEnum<K> || (std::is_integral_v<K> && !std::is_same_v<K, bool>);

class AssetArchive {
public:
    enum class Mode { Read, Write };

    // No list or map of an asset may hold more entries (the longest shipped
    // list has 21); records whose entries build objects set tighter maxCounts.
    static constexpr size_t MAX_LIST_LENGTH = 100'000;
    // Nor may its JSON text be longer (the largest shipped one has 2.3 KB).
    static constexpr size_t MAX_TEXT_BYTES = 4u << 20;

    // Parses JSON text; malformed text is an AssetError with its line and column.
    static AssetJson ParseText(std::string_view text, const std::string& file);

    template <class T>
    static T Read(const AssetJson& json, const std::string& file) {
        T value{};
        AssetArchive archive(Mode::Read, file);
        archive.ReadValue(json, value);
        return value;
    }

    // Reads into a record prepared by the caller (one that needs context, e.g.
    // a table of the classes it may hold, before it can read itself).
    template <class T>
    static void ReadInto(const AssetJson& json, const std::string& file, T& value) {
        AssetArchive archive(Mode::Read, file);
        archive.ReadValue(json, value);
    }

    template <class T>
    static T ReadText(std::string_view text, const std::string& file) {
        return Read<T>(ParseText(text, file), file);
    }

    template <class T>
    static AssetJson Write(const T& value, const std::string& file = {}) {
        AssetJson json;
        AssetArchive archive(Mode::Write, file);
        archive.WriteValue(json, value);
        return json;
    }

    bool IsReading() const { return m_Mode == Mode::Read; }
    bool IsWriting() const { return m_Mode == Mode::Write; }
    const std::string& File() const { return m_File; }
    std::string FieldPath() const;

    template <class T>
    void Required(std::string_view name, T& value, const FieldOptions& options = {}) {
        Field(name, value, options, true);
    }

    template <class T>
    void Optional(std::string_view name, T& value, const FieldOptions& options = {}) {
        Field(name, value, options, false);
    }

    // Fails at the current path, or at a field of the current record.
    [[noreturn]] void Fail(std::string problem) const;
    [[noreturn]] void Fail(std::string_view field, std::string problem);
    [[noreturn]] void FailExpected(std::string_view expected, const AssetJson& got) const;
    void Warn(std::string_view problem) const;

    // Value-level entry points, for custom value types.
    template <class T> void ReadValue(const AssetJson& json, T& value);
    template <class T> void WriteValue(AssetJson& out, const T& value);

    template <DescribedRecord T>
    void ReadRecord(const AssetJson& json, T& value) {
        if (!json.is_object()) FailExpected("an object", json);
        RecordScope scope(*this, &json, nullptr);
        value.Describe(*this);
        WarnUnknownMembers(json, scope.Seen());
    }

    template <DescribedRecord T>
    void WriteRecord(AssetJson& out, const T& value) {
        out = AssetJson::object();
        RecordScope scope(*this, nullptr, &out);
        // Describe is declared non-const because it also reads; in write mode it
        // only reads the fields it is handed.
        const_cast<T&>(value).Describe(*this);
    }

    // A step of the field path; the archive uses it around every member and
    // list element, and custom readers may use it for their own parts.
    class PathScope {
    public:
        PathScope(AssetArchive& archive, std::string_view key) : m_Archive(archive) {
            m_Archive.m_Path.push_back({std::string(key), 0, false});
        }
        PathScope(AssetArchive& archive, size_t index) : m_Archive(archive) {
            m_Archive.m_Path.push_back({{}, index, true});
        }
        ~PathScope() { m_Archive.m_Path.pop_back(); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        AssetArchive& m_Archive;
    };

private:
    AssetArchive(Mode mode, std::string file) : m_Mode(mode), m_File(std::move(file)) {}

    struct PathPart {
        std::string key;
        size_t index = 0;
        bool isIndex = false;
    };

    class RecordScope {
    public:
        RecordScope(AssetArchive& archive, const AssetJson* in, AssetJson* out)
            : m_Archive(archive), m_In(archive.m_In), m_Out(archive.m_Out), m_Seen(archive.m_Seen) {
            m_Archive.m_In = in;
            m_Archive.m_Out = out;
            m_Archive.m_Seen = &m_OwnSeen;
        }
        ~RecordScope() {
            m_Archive.m_In = m_In;
            m_Archive.m_Out = m_Out;
            m_Archive.m_Seen = m_Seen;
        }
        RecordScope(const RecordScope&) = delete;
        RecordScope& operator=(const RecordScope&) = delete;
        const std::vector<std::string>& Seen() const { return m_OwnSeen; }

    private:
        AssetArchive& m_Archive;
        const AssetJson* m_In;
        AssetJson* m_Out;
        std::vector<std::string>* m_Seen;
        std::vector<std::string> m_OwnSeen;
    };

    template <class T>
    void Field(std::string_view name, T& value, const FieldOptions& options, bool required);

    template <class T> static std::string Expected();
    template <class E> static std::string EnumNameList();
    template <class E> void ReadEnum(const AssetJson& json, E& value);
    template <class E> static std::string_view EnumName(E value);
    template <class I> void ReadInteger(const AssetJson& json, I& value);
    template <class K> K KeyFromText(const std::string& text);
    template <class K> static std::string KeyToText(const K& key);
    template <class M> void ReadMap(const AssetJson& json, M& map);
    template <class M> void WriteMap(AssetJson& out, const M& map);
    template <class T> void CheckOptions(const T& value, const FieldOptions& options);

    void CheckNumber(double value, const FieldOptions& options);
    void CheckCount(size_t count, const FieldOptions& options);
    void CheckListLength(size_t count);
    int64_t ReadInt64(const AssetJson& json, int64_t lo, uint64_t hi, std::string_view expected);
    uint64_t ReadUInt64(const AssetJson& json, uint64_t hi, std::string_view expected);
    float ReadFloat(const AssetJson& json);
    double ReadDouble(const AssetJson& json);
    glm::vec4 ReadColor(const AssetJson& json);
    Color32 ReadColor32(const AssetJson& json);
    glm::quat ReadQuat(const AssetJson& json);
    static double FloatForWriting(float value);
    void WarnUnknownMembers(const AssetJson& json, const std::vector<std::string>& seen);
    void WarnListLengths(size_t keys, size_t values);
    void ExpectArray(const AssetJson& json, std::string_view expected, size_t size);

    Mode m_Mode;
    std::string m_File;
    std::vector<PathPart> m_Path;
    const AssetJson* m_In = nullptr;
    AssetJson* m_Out = nullptr;
    std::vector<std::string>* m_Seen = nullptr;
};

// ---------------------------------------------------------------------------

template <class T>
void AssetArchive::Field(std::string_view name, T& value, const FieldOptions& options, bool required) {
    PathScope scope(*this, name);
    if (IsReading()) {
        if (!m_In) Fail("a field declared outside a record");
        if (m_Seen) m_Seen->emplace_back(name);
        auto it = m_In->find(std::string(name));
        if (it == m_In->end()) {
            if (required) Fail("missing required field (expected " + Expected<T>() + ")");
            return;
        }
        ReadValue(*it, value);
        CheckOptions(value, options);
    } else {
        if (!m_Out) Fail("a field declared outside a record");
        WriteValue((*m_Out)[std::string(name)], value);
    }
}

template <class T>
void AssetArchive::ReadValue(const AssetJson& json, T& value) {
    using namespace asset_detail;
    if constexpr (CustomAssetValue<T>) {
        ReadAssetValue(*this, json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) FailExpected("a boolean", json);
        value = json.get<bool>();
    } else if constexpr (NamedEnum<T>) {
        ReadEnum(json, value);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, value);
    } else if constexpr (std::is_same_v<T, float>) {
        value = ReadFloat(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = T(ReadDouble(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) FailExpected("a string", json);
        value = json.get<std::string>();
    } else if constexpr (IsGlmVec<T>::value) {
        constexpr size_t N = size_t(IsGlmVec<T>::LENGTH);
        ExpectArray(json, Expected<T>(), N);
        for (size_t i = 0; i < N; ++i) {
            PathScope part(*this, i);
            ReadValue(json[i], value[glm::length_t(i)]);
        }
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        value = ReadQuat(json);
    } else if constexpr (std::is_same_v<T, Color32>) {
        value = ReadColor32(json);
    } else if constexpr (FloatColor<T>) {
        glm::vec4 c = ReadColor(json);
        value.r = c.x;
        value.g = c.y;
        value.b = c.z;
        value.a = c.w;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            ReadValue(json, inner);
            value = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) FailExpected("a list", json);
        CheckListLength(json.size());
        value.clear();
        value.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            PathScope part(*this, i);
            typename T::value_type item{};
            ReadValue(json[i], item);
            value.push_back(std::move(item));
        }
    } else if constexpr (MapLike<T>) {
        ReadMap(json, value);
    } else if constexpr (DescribedRecord<T>) {
        ReadRecord(json, value);
    } else {
        static_assert(ALWAYS_FALSE<T>, "no JSON form for this type: give it a Describe(AssetArchive&)");
    }
}

template <class T>
void AssetArchive::WriteValue(AssetJson& out, const T& value) {
    using namespace asset_detail;
    if constexpr (CustomAssetValue<T>) {
        WriteAssetValue(*this, out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (NamedEnum<T>) {
        std::string_view name = EnumName(value);
        if (name.empty()) Fail("value " + std::to_string(int64_t(value)) + " has no name");
        out = std::string(name);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatForWriting(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsGlmVec<T>::value) {
        out = AssetJson::array();
        for (glm::length_t i = 0; i < IsGlmVec<T>::LENGTH; ++i) WriteValue(out.emplace_back(), value[i]);
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        out = AssetJson::array();
        for (float c : {value.x, value.y, value.z, value.w}) out.push_back(FloatForWriting(c));
    } else if constexpr (std::is_same_v<T, Color32>) {
        out = value.ToHex();
    } else if constexpr (FloatColor<T>) {
        out = AssetJson::array();
        for (float c : {value.r, value.g, value.b, value.a}) out.push_back(FloatForWriting(c));
    } else if constexpr (IsOptional<T>::value) {
        if (value) WriteValue(out, *value);
        else out = nullptr;
    } else if constexpr (IsVector<T>::value) {
        out = AssetJson::array();
        size_t i = 0;
        for (const auto& item : value) {
            PathScope part(*this, i++);
            typename T::value_type copy = item;  // vector<bool> hands out proxies
            WriteValue(out.emplace_back(), copy);
        }
    } else if constexpr (MapLike<T>) {
        WriteMap(out, value);
    } else if constexpr (DescribedRecord<T>) {
        WriteRecord(out, value);
    } else {
        static_assert(ALWAYS_FALSE<T>, "no JSON form for this type: give it a Describe(AssetArchive&)");
    }
}

template <class T>
std::string AssetArchive::Expected() {
    using namespace asset_detail;
    if constexpr (std::is_same_v<T, bool>) return "a boolean";
    else if constexpr (NamedEnum<T>) return "one of: " + EnumNameList<T>();
    else if constexpr (std::is_integral_v<T>) return "an integer";
    else if constexpr (std::is_floating_point_v<T>) return "a number";
    else if constexpr (std::is_same_v<T, std::string>) return "a string";
    else if constexpr (IsGlmVec<T>::value) {
        bool ints = std::is_integral_v<typename IsGlmVec<T>::Component>;
        return "an array of " + std::to_string(IsGlmVec<T>::LENGTH) + (ints ? " integers" : " numbers");
    } else if constexpr (std::is_same_v<T, glm::quat>) return "an array of 4 numbers [x, y, z, w]";
    else if constexpr (std::is_same_v<T, Color32>) return "a colour (\"#RRGGBB[AA]\" or [r, g, b, a] in 0..255)";
    else if constexpr (FloatColor<T>) return "a colour (\"#RRGGBB[AA]\" or [r, g, b, a] in 0..1)";
    else if constexpr (IsOptional<T>::value) return Expected<typename T::value_type>() + " or null";
    else if constexpr (IsVector<T>::value) return "a list";
    else if constexpr (MapLike<T>) return "an object or keyData/valueData lists";
    else return "an object";
}

template <class E>
std::string_view AssetArchive::EnumName(E value) {
    for (const auto& [v, name] : EnumNames(E{})) {
        if (v == value) return name;
    }
    return {};
}

template <class E>
std::string AssetArchive::EnumNameList() {
    std::string list;
    for (const auto& [v, name] : EnumNames(E{})) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

template <class E>
void AssetArchive::ReadEnum(const AssetJson& json, E& value) {
    if (!json.is_string()) FailExpected("a name (one of: " + EnumNameList<E>() + ")", json);
    const auto& text = json.get_ref<const std::string&>();
    for (const auto& [v, name] : EnumNames(E{})) {
        if (name == text) {
            value = v;
            return;
        }
    }
    Fail("unknown name \"" + text + "\", expected one of: " + EnumNameList<E>());
}

template <class I>
void AssetArchive::ReadInteger(const AssetJson& json, I& value) {
    using Limits = std::numeric_limits<I>;
    std::string expected = "an integer in " + std::to_string(Limits::min()) + ".." + std::to_string(Limits::max());
    if constexpr (std::is_signed_v<I>) {
        value = I(ReadInt64(json, int64_t(Limits::min()), uint64_t(Limits::max()), expected));
    } else {
        value = I(ReadUInt64(json, uint64_t(Limits::max()), expected));
    }
}

template <class K>
K AssetArchive::KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (NamedEnum<K>) {
        K key{};
        ReadEnum(AssetJson(text), key);
        return key;
    } else {
        // Integer keys are written as text in an object's member names.
        AssetJson number;
        try {
            size_t used = 0;
            long long parsed = std::stoll(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
            number = parsed;
        } catch (const std::exception&) {
            Fail("key \"" + text + "\" is not an integer");
        }
        K key{};
        ReadInteger(number, key);
        return key;
    }
}

template <class K>
std::string AssetArchive::KeyToText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) return key;
    else if constexpr (NamedEnum<K>) return std::string(EnumName(key));
    else return std::to_string(key);
}

template <class M>
void AssetArchive::ReadMap(const AssetJson& json, M& map) {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    map.clear();
    if (!json.is_object()) FailExpected(Expected<M>(), json);
    CheckListLength(json.size());
    auto keys = json.find("keyData");
    auto values = json.find("valueData");
    bool parallel = json.size() == 2 && keys != json.end() && values != json.end() && keys->is_array() &&
                    values->is_array();
    if (parallel) {
        CheckListLength(std::max(keys->size(), values->size()));
        if (keys->size() != values->size()) WarnListLengths(keys->size(), values->size());
        size_t count = std::min(keys->size(), values->size());
        for (size_t i = 0; i < count; ++i) {
            K key{};
            V value{};
            {
                PathScope list(*this, "keyData");
                PathScope part(*this, i);
                ReadValue((*keys)[i], key);
            }
            {
                PathScope list(*this, "valueData");
                PathScope part(*this, i);
                ReadValue((*values)[i], value);
            }
            map.insert_or_assign(std::move(key), std::move(value));
        }
        return;
    }
    if constexpr (TextKey<K>) {
        for (const auto& [text, item] : json.items()) {
            PathScope part(*this, text);
            K key = KeyFromText<K>(text);
            V value{};
            ReadValue(item, value);
            map.insert_or_assign(std::move(key), std::move(value));
        }
    } else {
        FailExpected("keyData/valueData lists", json);
    }
}

template <class M>
void AssetArchive::WriteMap(AssetJson& out, const M& map) {
    using K = typename M::key_type;
    if constexpr (TextKey<K>) {
        out = AssetJson::object();
        for (const auto& [key, value] : map) {
            std::string text = KeyToText(key);
            PathScope part(*this, text);
            WriteValue(out[text], value);
        }
    } else {
        out = AssetJson::object();
        AssetJson& keys = out["keyData"] = AssetJson::array();
        AssetJson& values = out["valueData"] = AssetJson::array();
        for (const auto& [key, value] : map) {
            WriteValue(keys.emplace_back(), key);
            WriteValue(values.emplace_back(), value);
        }
    }
}

template <class T>
void AssetArchive::CheckOptions(const T& value, const FieldOptions& options) {
    using namespace asset_detail;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        CheckNumber(double(value), options);
    } else if constexpr (IsOptional<T>::value) {
        if (value) CheckOptions(*value, options);
    } else if constexpr (std::is_same_v<T, std::string>) {
        CheckCount(value.size(), options);
    } else if constexpr (IsGlmVec<T>::value) {
        for (glm::length_t i = 0; i < IsGlmVec<T>::LENGTH; ++i) {
            PathScope part(*this, size_t(i));
            CheckNumber(double(value[i]), options);
        }
    } else if constexpr (IsVector<T>::value || MapLike<T>) {
        CheckCount(value.size(), options);
        if constexpr (IsVector<T>::value) {
            using U = typename T::value_type;
            if constexpr (std::is_arithmetic_v<U> && !std::is_same_v<U, bool>) {
                for (size_t i = 0; i < value.size(); ++i) {
                    PathScope part(*this, i);
                    CheckNumber(double(value[i]), options);
                }
            }
        }
    }
}

} // namespace engine
