/*
 * Holds the type-independent half of reading and writing JSON records: parsing text, building
 * error messages, checking ranges and converting scalars, colours and rotations. Text goes through
 * ParseText first, and the header's templates then walk the resulting tree and call the readers
 * here for the leaf values. PathScope objects push and pop steps of m_Path during that walk, so a
 * failure or warning can name the field being handled at that moment. Failures end in a thrown
 * AssetError, while warnings are logged and reading goes on.
 */
#include "engine/assets/AssetArchive.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Numbers are quoted because the value itself helps in a message; the other kinds are only named,
// so a large object or long string is never dumped into an error.
std::string Describe(const AssetJson& json) {
    switch (json.type()) {
    case AssetJson::value_t::null: return "null";
    case AssetJson::value_t::boolean: return "a boolean";
    case AssetJson::value_t::string: return "a string";
    case AssetJson::value_t::array: return "an array";
    case AssetJson::value_t::object: return "an object";
    case AssetJson::value_t::number_integer:
    case AssetJson::value_t::number_unsigned:
    case AssetJson::value_t::number_float: return json.dump();
    default: return "an unsupported value";
    }
}

// Decides how FieldPath shows a key: plain ASCII letters, digits and underscores go after a dot,
// anything else, including an empty key, is quoted in brackets. A leading digit is accepted.
bool IsIdentifier(std::string_view key) {
    if (key.empty()) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Prints whole values without a fraction, so a limit held as the double 1.0 reads "1", not "1.0".
// The 1e15 bound keeps the cast well inside int64_t; larger values keep the double's own form.
std::string NumberText(double value) {
    AssetJson number = value;
    if (value == std::floor(value) && std::abs(value) < 1e15) number = int64_t(value);
    return number.dump();
}

} // namespace

AssetJson AssetArchive::ParseText(std::string_view text, const std::string& file) {
    if (text.size() > MAX_TEXT_BYTES)
        throw AssetError(file, "", "the text has " + std::to_string(text.size()) + " bytes, more than the limit of " +
                                       std::to_string(MAX_TEXT_BYTES));
    // Nesting is examined before the parser sees the text; an empty result means there is no
    // problem.
    if (std::string deep = JsonNestingProblem(text); !deep.empty()) throw AssetError(file, "", "malformed JSON: " + deep);
    try {
        return AssetJson::parse(text.begin(), text.end());
    } catch (const AssetJson::out_of_range& e) {
        // A number beyond a double, e.g. 1e400 (the library gives no position).
        std::string reason = e.what();
        // The library's message starts with a bracketed exception id, so the text after the first
        // "] " is the readable reason.
        if (size_t at = reason.find("] "); at != std::string::npos) reason = reason.substr(at + 2);
        throw AssetError(file, "", "malformed JSON: " + reason);
    } catch (const AssetJson::parse_error& e) {
        // Line and column from the byte offset where parsing stopped.
        size_t end = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        // Lines and columns count from 1, while end is a zero-based offset. For "{\n  x" failing
        // at the x, end is 4, one newline precedes it, so the line is 2; that newline sits at
        // offset 1, giving column 4 - 1 = 3.
        size_t line = 1 + size_t(std::count(text.begin(), text.begin() + long(end), '\n'));
        // The search starts one character before end, so a newline that is itself the failing
        // character still belongs to the line it closes.
        size_t lineStart = text.rfind('\n', end == 0 ? 0 : end - 1);
        size_t column = (lineStart == std::string_view::npos || end == 0) ? end + 1 : end - lineStart;
        // Keep the library's reason, drop its own prefix and position.
        std::string reason = e.what();
        if (size_t at = reason.find("parse error"); at != std::string::npos) {
            if (size_t colon = reason.find(": ", at); colon != std::string::npos) reason = reason.substr(colon + 2);
        }
        throw AssetError(file, "",
                         "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) +
                             ": " + reason);
    }
}

// Joins the steps from the outermost inwards: key "segments", index 2, key "prefabKey" gives
// segments[2].prefabKey. A key such as "a b" becomes ["a b"], with dump() adding the quotes and
// escapes. At the root the path is empty.
std::string AssetArchive::FieldPath() const {
    std::string path;
    for (const auto& part : m_Path) {
        // Appended piece by piece: GCC 12 misreports "[" + text + "]" under -Wrestrict.
        if (part.isIndex) {
            path += '[';
            path += std::to_string(part.index);
            path += ']';
        } else if (IsIdentifier(part.key)) {
            if (!path.empty()) path += '.';
            path += part.key;
        } else {
            path += '[';
            path += AssetJson(part.key).dump();
            path += ']';
        }
    }
    return path;
}

void AssetArchive::Fail(std::string problem) const {
    throw AssetError(m_File, FieldPath(), std::move(problem));
}

// The scope adds the field to m_Path while the inner Fail builds its message, and unwinding
// removes it again.
void AssetArchive::Fail(std::string_view field, std::string problem) {
    PathScope scope(*this, field);
    Fail(std::move(problem));
}

void AssetArchive::FailExpected(std::string_view expected, const AssetJson& got) const {
    Fail("expected " + std::string(expected) + ", got " + Describe(got));
}

void AssetArchive::Warn(std::string_view problem) const {
    std::string text = m_File.empty() ? std::string("<memory>") : m_File;
    std::string path = FieldPath();
    if (!path.empty()) text += ": " + path;
    text += ": ";
    text += problem;
    Log::Warning(text);
}

// Needs the names that Field collects while Describe runs, so it must come after Describe. Absent
// optional fields are in the list too, which does no harm, since only members present in the JSON
// are looked up.
void AssetArchive::WarnUnknownMembers(const AssetJson& json, const std::vector<std::string>& seen) {
    for (const auto& [key, value] : json.items()) {
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) {
            PathScope part(*this, key);
            Warn("unknown field, ignored");
        }
    }
}

void AssetArchive::WarnListLengths(size_t keys, size_t values) {
    Warn("keyData has " + std::to_string(keys) + " entries but valueData has " + std::to_string(values) +
         "; only the first " + std::to_string(std::min(keys, values)) + " pairs are used");
}

// The wrong length is reported separately because Describe would say just "an array" and hide the
// count.
void AssetArchive::ExpectArray(const AssetJson& json, std::string_view expected, size_t size) {
    if (!json.is_array()) FailExpected(expected, json);
    if (json.size() != size) {
        Fail("expected " + std::string(expected) + ", got an array of " + std::to_string(json.size()));
    }
}

// Both limits are inclusive and either may be missing. Past the early return at least one is set,
// which the last branch relies on when it dereferences max.
void AssetArchive::CheckNumber(double value, const FieldOptions& options) {
    bool low = options.min && value < *options.min;
    bool high = options.max && value > *options.max;
    if (!low && !high) return;
    std::string range;
    if (options.min && options.max) range = NumberText(*options.min) + ".." + NumberText(*options.max);
    else if (options.min) range = ">= " + NumberText(*options.min);
    else range = "<= " + NumberText(*options.max);
    Fail("value " + NumberText(value) + " is out of range, expected " + range);
}

void AssetArchive::CheckCount(size_t count, const FieldOptions& options) {
    if (options.minCount && count < *options.minCount) {
        Fail("expected at least " + std::to_string(*options.minCount) + (*options.minCount == 1 ? " entry" : " entries") +
             ", got " + std::to_string(count));
    }
    if (options.maxCount && count > *options.maxCount)
        Fail("expected at most " + std::to_string(*options.maxCount) + " entries, got " + std::to_string(count));
}

// List and map readers call this on the JSON size before they store entries, so an oversized list
// fails before memory is reserved for it.
void AssetArchive::CheckListLength(size_t count) {
    if (count > MAX_LIST_LENGTH)
        Fail("holds " + std::to_string(count) + " entries, more than the limit of " + std::to_string(MAX_LIST_LENGTH));
}

int64_t AssetArchive::ReadInt64(const AssetJson& json, int64_t lo, uint64_t hi, std::string_view expected) {
    // The library reports unsigned numbers as integers too, so this test must precede the signed
    // one; otherwise a value above the int64_t range would be converted before it is checked.
    if (json.is_number_unsigned()) {
        uint64_t v = json.get<uint64_t>();
        if (v > hi) FailExpected(expected, json);
        return int64_t(v);
    }
    if (json.is_number_integer()) {
        int64_t v = json.get<int64_t>();
        if (v < lo || (v > 0 && uint64_t(v) > hi)) FailExpected(expected, json);
        return v;
    }
    if (json.is_number_float()) {
        // Tools sometimes write whole numbers as 3.0; take them, refuse 2.5.
        double v = json.get<double>();
        // As a double, the largest int64_t rounds up to 2^63, so comparing with hi alone would let
        // 2^63 through to an undefined cast. The 9.2e18 limits stop just short of both ends.
        if (v != std::floor(v) || v < double(lo) || v > double(hi) || v >= 9.2e18 || v <= -9.2e18)
            FailExpected(expected, json);
        return int64_t(v);
    }
    FailExpected("an integer", json);
}

uint64_t AssetArchive::ReadUInt64(const AssetJson& json, uint64_t hi, std::string_view expected) {
    if (json.is_number_unsigned()) {
        uint64_t v = json.get<uint64_t>();
        if (v > hi) FailExpected(expected, json);
        return v;
    }
    if (json.is_number_integer()) FailExpected(expected, json);  // negative
    if (json.is_number_float()) {
        double v = json.get<double>();
        // The same rounding applies here: the largest uint64_t becomes 2^64 as a double, and the
        // 1.8e19 limit keeps that out of the cast.
        if (v != std::floor(v) || v < 0 || v > double(hi) || v >= 1.8e19) FailExpected(expected, json);
        return uint64_t(v);
    }
    FailExpected("an integer", json);
}

double AssetArchive::ReadDouble(const AssetJson& json) {
    if (!json.is_number()) FailExpected("a number", json);
    return json.get<double>();
}

float AssetArchive::ReadFloat(const AssetJson& json) {
    double v = ReadDouble(json);
    // Checked while still a double, because narrowing a value beyond the float range is undefined.
    // Lost precision is accepted.
    if (std::abs(v) > double(std::numeric_limits<float>::max())) {
        Fail("value " + json.dump() + " is too large for a float");
    }
    return float(v);
}

double AssetArchive::FloatForWriting(float value) {
    // The shortest text that reads back as the same float, so files say 0.1
    // rather than 0.10000000149011612.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is built from the exact range before
    // strtod reads it.
    double shortest = std::strtod(std::string(text, result.ptr).c_str(), nullptr);
    // Falls back to plain widening when the text does not give the same float, as with NaN, which
    // equals nothing.
    return float(shortest) == value ? shortest : double(value);
}

glm::vec4 AssetArchive::ReadColor(const AssetJson& json) {
    if (json.is_string()) {
        // Hex text has 8 bits a channel, so 128 becomes 128 / 255, about 0.502.
        Color32 c = ReadColor32(json);
        return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f;
    }
    if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
        FailExpected("a colour (\"#RRGGBB[AA]\" or [r, g, b, a] in 0..1)", json);
    }
    // Alpha starts at 1, so a three-element array gives an opaque colour.
    glm::vec4 c(0.0f, 0.0f, 0.0f, 1.0f);
    for (size_t i = 0; i < json.size(); ++i) {
        PathScope part(*this, i);
        c[glm::length_t(i)] = ReadFloat(json[i]);
        // Catches colours written as 0..255.
        if (c[glm::length_t(i)] < 0.0f || c[glm::length_t(i)] > 1.0f) {
            Fail("expected a colour channel in 0..1, got " + json[i].dump());
        }
    }
    return c;
}

Color32 AssetArchive::ReadColor32(const AssetJson& json) {
    if (json.is_string()) {
        auto color = Color32::FromHex(json.get_ref<const std::string&>());
        if (!color) Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + json.dump());
        return *color;
    }
    if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
        FailExpected("a colour (\"#RRGGBB[AA]\" or [r, g, b, a] in 0..255)", json);
    }
    uint8_t c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < json.size(); ++i) {
        PathScope part(*this, i);
        // The uint8_t target makes ReadInteger enforce 0..255 and whole numbers, so 256 and 0.5
        // both fail with the channel's index in the path.
        ReadInteger(json[i], c[i]);
    }
    return {c[0], c[1], c[2], c[3]};
}

glm::quat AssetArchive::ReadQuat(const AssetJson& json) {
    ExpectArray(json, "an array of 4 numbers [x, y, z, w]", 4);
    float c[4];
    for (size_t i = 0; i < 4; ++i) {
        PathScope part(*this, i);
        c[i] = ReadFloat(json[i]);
    }
    glm::quat q(c[3], c[0], c[1], c[2]);  // glm takes w first
    float length = glm::length(q);
    // Written as a negation so that a NaN length is refused as well; the division below needs a
    // length clearly above zero.
    if (!(length > 1e-6f)) Fail("a zero quaternion is not a rotation");
    // Leave unit quaternions bit-exact so written files read back unchanged.
    return std::abs(length - 1.0f) > 1e-5f ? q / length : q;
}

} // namespace engine
