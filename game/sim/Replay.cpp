/*
 * Turns a replay into JSON text and back, moves that text to and from disk, and reads the popcorn
 * level's current result for comparison. Reading is strict: nesting, format and version are
 * checked before the other fields, and a bad value ends the load with an error that starts with
 * the file's name. The frame count is read before the frame lengths, input and hashes because it
 * bounds them. A change to the layout has to be made in ToJsonText and FromJsonText together, and
 * for input events in EventJson and EventFrom.
 */
#include "game/sim/Replay.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"
#include "engine/core/Screen.h"
#include "engine/platform/AtomicFile.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/Tray.h"
#include "game/sim/LevelRun.h"
#include "game/sim/StateHash.h"
#include "zimra/levels/HCLevelConfig.h"
#include "zimra/sdk/UIManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using nlohmann::json;

namespace Popcorn::Sim {

namespace {

constexpr const char* FORMAT = "popcorn-replay";

const char* PhaseName(PointerPhase p) {
    switch (p) {
    case PointerPhase::Down: return "d";
    case PointerPhase::Move: return "m";
    case PointerPhase::Up: return "u";
    }
    return "?";
}

[[noreturn]] void Bad(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// The order in the array is the format: frame, kind letter, id, then the values of that kind. A
// screen event carries its width as the id, so 720 by 1280 at 160 dpi on frame 5 becomes [5, "s",
// 720, 1280.0, 160.0].
json EventJson(const ReplayEvent& e) {
    switch (e.kind) {
    case ReplayEvent::Kind::Pointer: return {e.frame, "p", e.id, PhaseName(e.phase), e.position.x, e.position.y};
    case ReplayEvent::Kind::Button: return {e.frame, "b", e.id, e.down ? 1 : 0, e.position.x, e.position.y};
    case ReplayEvent::Kind::Key: return {e.frame, "k", e.id, e.down ? 1 : 0};
    case ReplayEvent::Kind::Screen: return {e.frame, "s", e.id, e.position.x, e.position.y};
    }
    return nullptr;
}

// The json parser keeps whole numbers without a minus sign as unsigned, and one above the int64_t
// maximum would wrap if read as signed, so the two kinds are compared separately. With low 1 and
// high 10, 7 passes, -3 and 11 fail, and 7.0 fails because it is stored as a float.
bool WholeNumberIn(const json& j, int64_t low, int64_t high) {
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        // A negative high admits no unsigned value, and a low of 0 or less needs no test; the two
        // guards keep a negative bound from being cast to a huge uint64_t.
        return high >= 0 && v <= uint64_t(high) && (low <= 0 || v >= uint64_t(low));
    }
    if (!j.is_number_integer()) return false;
    const int64_t v = j.get<int64_t>();
    return v >= low && v <= high;
}

ReplayEvent EventFrom(const json& j, int64_t frames, const std::string& where) {
    constexpr int64_t INT_LOW = std::numeric_limits<int>::min(), INT_HIGH = std::numeric_limits<int>::max();
    // At least four entries are required here, so j[3] may be read below without a size check;
    // number() checks the index of the later ones.
    if (!j.is_array() || j.size() < 4 || !j[0].is_number_integer() || !j[1].is_string() ||
        !WholeNumberIn(j[2], INT_LOW, INT_HIGH))
        Bad(where, "an input event must be [frame, kind, id, ...] with a whole-number id");
    if (!WholeNumberIn(j[0], 0, frames)) Bad(where, "an input event's frame lies outside 0..\"frames\"");
    ReplayEvent e;
    e.frame = j[0].get<int64_t>();
    e.id = j[2].get<int>();
    const std::string kind = j[1].get<std::string>();
    auto number = [&](size_t i) {
        // The negated comparison also refuses NaN, and the bound keeps the cast to float in range.
        if (i >= j.size() || !j[i].is_number() || !(std::fabs(j[i].get<double>()) <= 1e6))
            Bad(where, "input event field " + std::to_string(i) + " must be a number within +-1e6");
        return float(j[i].get<double>());
    };
    if (kind == "p") {
        const std::string phase = j[3].is_string() ? j[3].get<std::string>() : "";
        if (phase == "d") e.phase = PointerPhase::Down;
        else if (phase == "m") e.phase = PointerPhase::Move;
        else if (phase == "u") e.phase = PointerPhase::Up;
        else Bad(where, "pointer phase must be \"d\", \"m\" or \"u\"");
        e.kind = ReplayEvent::Kind::Pointer;
        e.position = {number(4), number(5)};
    } else if (kind == "b") {
        e.kind = ReplayEvent::Kind::Button;
        e.down = number(3) != 0;
        e.position = {number(4), number(5)};
    } else if (kind == "k") {
        e.kind = ReplayEvent::Kind::Key;
        e.down = number(3) != 0;
    } else if (kind == "s") {
        e.kind = ReplayEvent::Kind::Screen;
        e.position = {number(3), number(4)};
        if (e.id < 1 || e.id > engine::Screen::MAX_SIDE || e.position.x < 1 || e.position.x > engine::Screen::MAX_SIDE ||
            !(e.position.y > 0))
            Bad(where, "a screen event needs a size from 1 to " + std::to_string(engine::Screen::MAX_SIDE) +
                           " and a positive dpi");
    } else {
        Bad(where, "unknown input event kind \"" + kind + "\"");
    }
    return e;
}

// A missing key and an explicit null both give the fallback; anything else must convert to T or
// the load ends in Bad. Integers are checked first because get<T>() converts between number types
// without complaint: 2.7 would become 2 in an int.
template <class T>
T Field(const json& j, const char* key, const std::string& where, T fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if constexpr (std::is_integral_v<T>) {
        // A fraction or a number beyond T is refused, not converted (1e72 into an int is undefined).
        const bool fits = std::is_unsigned_v<T>
                              ? it->is_number_unsigned() || (it->is_number_integer() && it->template get<int64_t>() >= 0)
                              : WholeNumberIn(*it, int64_t(std::numeric_limits<T>::min()),
                                              int64_t(std::numeric_limits<T>::max()));
        if (!fits) Bad(where, std::string("field \"") + key + "\" must be a whole number within its type's range");
    }
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        Bad(where, std::string("field \"") + key + "\" has the wrong type");
    }
}

} // namespace

float Replay::FrameLength(int64_t frame) const {
    if (fixedFrame > 0) return fixedFrame;
    // Frames count from 1, so frame 1 reads entry 0. The 0.02 s below is reached when there is no
    // such entry, as when PlaybackSession asks for frame 1 of a replay that has neither frames nor
    // a fixed length.
    if (frame >= 1 && size_t(frame) <= frameLengths.size()) return frameLengths[size_t(frame - 1)];
    return 0.02f;
}

std::string Replay::ToJsonText() const {
    json j;
    j["format"] = FORMAT;
    j["version"] = VERSION;
    j["seed"] = seed;
    j["scene"] = scene;
    j["level"] = level;
    j["kernels"] = kernels;
    j["screen"] = {screenWidth, screenHeight, screenDpi};
    j["frames"] = frames;
    // Just one of the two keys is written; FromJsonText takes a missing "frameSeconds" as 0 and
    // then wants a length for every frame.
    if (fixedFrame > 0) j["frameSeconds"] = fixedFrame;
    else j["frameLengths"] = frameLengths;
    json in = json::array();
    for (const ReplayEvent& e : input) in.push_back(EventJson(e));
    j["input"] = std::move(in);
    json hs = json::array();
    for (const ReplayHash& h : hashes) hs.push_back({h.frame, HashText(h.hash)});
    j["hashes"] = std::move(hs);
    j["saveFile"] = saveFile;
    j["prefs"] = prefs;
    j["bot"] = bot;
    if (!physics.empty()) j["physics"] = physics;
    json trays = json::array();
    for (auto& [popped, minimum] : outcome.trays) trays.push_back({popped, minimum});
    // The inner lists here start with a string key, which makes the json library build objects;
    // the [popped, minimum] pairs above start with a number and become arrays.
    j["outcome"] = {{"result", outcome.result}, {"trays", trays}, {"frame", outcome.frame}};
    return j.dump();
}

Replay Replay::FromJsonText(const std::string& text, const std::string& where) {
    if (std::string deep = engine::JsonNestingProblem(text); !deep.empty()) Bad(where, "not a replay: " + deep);
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) Bad(where, "not a JSON object");
    if (Field<std::string>(j, "format", where, "") != FORMAT) Bad(where, "not a popcorn replay (field \"format\")");
    const int version = Field<int>(j, "version", where, 0);
    if (version != VERSION)
        Bad(where, "replay version " + std::to_string(version) + ", this program reads version " + std::to_string(VERSION));
    // Returns int64_t whatever the field, so callers narrow with int(); that loses nothing as long
    // as their bounds fit an int.
    auto bounded = [&](const char* key, int64_t low, int64_t high, int64_t fallback) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return fallback;
        if (!WholeNumberIn(*it, low, high))
            Bad(where, std::string("field \"") + key + "\" must be a whole number from " + std::to_string(low) +
                           " to " + std::to_string(high));
        return it->get<int64_t>();
    };
    Replay r;
    r.seed = Field<uint64_t>(j, "seed", where, 1);
    r.scene = Field<std::string>(j, "scene", where, "Game");
    r.level = int(bounded("level", 0, std::numeric_limits<int>::max(), 0));
    r.kernels = int(bounded("kernels", 0, Zimra::Tech::HCLevelConfig::MAX_CORN_COUNT, 0));
    // An absent or empty "screen" keeps Replay's default size and dpi. Sides are cut to whole
    // pixels: 720.9 gives 720.
    if (auto s = Field<std::vector<double>>(j, "screen", where, {}); !s.empty()) {
        const double side = engine::Screen::MAX_SIDE;
        if (s.size() != 3 || !(s[0] >= 1 && s[0] <= side) || !(s[1] >= 1 && s[1] <= side) || !(s[2] > 0 && s[2] < 1e5))
            Bad(where, "field \"screen\" must be [width, height, dpi], sides from 1 to " +
                           std::to_string(engine::Screen::MAX_SIDE));
        r.screenWidth = int(s[0]);
        r.screenHeight = int(s[1]);
        r.screenDpi = float(s[2]);
    }
    r.frames = bounded("frames", 0, MAX_FRAMES, 0);
    // Read as doubles: a number beyond float is refused, not converted.
    const double fixedFrame = Field<double>(j, "frameSeconds", where, 0.0);
    // A value outside the range becomes 0 here, and the next check uses that to tell a bad length
    // from none: 0.5 gives 0 and is refused, while 0 or no field passes on to "frameLengths".
    r.fixedFrame = fixedFrame >= MIN_FRAME_SECONDS && fixedFrame <= MAX_FRAME_SECONDS ? float(fixedFrame) : 0.0f;
    if (fixedFrame != 0 && r.fixedFrame == 0)
        Bad(where, "field \"frameSeconds\" must lie from " + std::to_string(MIN_FRAME_SECONDS) + " to " +
                       std::to_string(MAX_FRAME_SECONDS) + " s");
    // An oversized array is refused before Field copies it into a vector of doubles.
    if (auto it = j.find("frameLengths"); it != j.end() && it->is_array() && int64_t(it->size()) > r.frames)
        Bad(where, "needs \"frameSeconds\" or one entry of \"frameLengths\" per frame");
    for (double length : Field<std::vector<double>>(j, "frameLengths", where, {})) {
        if (!(length >= 0 && length <= MAX_FRAME_LENGTH))
            Bad(where, "a frame length must lie from 0 to " + std::to_string(int(MAX_FRAME_LENGTH)) + " s");
        r.frameLengths.push_back(float(length));
    }
    // With a fixed length a shorter list is let through, since FrameLength does not look at it
    // then.
    if (r.fixedFrame <= 0 && int64_t(r.frameLengths.size()) != r.frames)
        Bad(where, "needs \"frameSeconds\" or one entry of \"frameLengths\" per frame");
    if (auto it = j.find("input"); it != j.end()) {
        if (!it->is_array()) Bad(where, "field \"input\" must be an array");
        if (it->size() > MAX_INPUT_EVENTS)
            Bad(where, "more than " + std::to_string(MAX_INPUT_EVENTS) + " input events");
        r.input.reserve(it->size());
        for (const json& e : *it) r.input.push_back(EventFrom(e, r.frames, where));
    }
    if (auto it = j.find("hashes"); it != j.end()) {
        if (!it->is_array()) Bad(where, "field \"hashes\" must be an array");
        // Playback compares at most one hash per frame, so a longer list could not be used up.
        if (int64_t(it->size()) > r.frames) Bad(where, "more state hashes than frames");
        for (const json& h : *it) {
            ReplayHash rh;
            if (!h.is_array() || h.size() != 2 || !h[0].is_number_integer() || !h[1].is_string() ||
                !ParseHash(h[1].get<std::string>(), rh.hash))
                Bad(where, "a hash must be [frame, \"16 hex digits\"]");
            rh.frame = h[0].get<int64_t>();
            r.hashes.push_back(rh);
        }
    }
    r.saveFile = Field<std::string>(j, "saveFile", where, "");
    r.prefs = Field<std::string>(j, "prefs", where, "");
    r.bot = Field<std::string>(j, "bot", where, "");
    r.physics = Field<std::string>(j, "physics", where, "");
    if (!r.physics.empty() && r.physics != "crowd" && r.physics != "bullet")
        Bad(where, "\"physics\" must be \"crowd\" or \"bullet\"");
    if (auto it = j.find("outcome"); it != j.end() && it->is_object()) {
        r.outcome.result = Field<std::string>(*it, "result", where, "none");
        r.outcome.frame = Field<int64_t>(*it, "frame", where, 0);
        constexpr int64_t INT_LOW = std::numeric_limits<int>::min(), INT_HIGH = std::numeric_limits<int>::max();
        for (const json& t : Field<json>(*it, "trays", where, json::array())) {
            if (!t.is_array() || t.size() != 2 || !WholeNumberIn(t[0], INT_LOW, INT_HIGH) ||
                !WholeNumberIn(t[1], INT_LOW, INT_HIGH))
                Bad(where, "an outcome tray must be [popped, minimum], whole numbers");
            r.outcome.trays.push_back({t[0].get<int>(), t[1].get<int>()});
        }
    }
    return r;
}

Replay Replay::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // On some systems a directory opens as a stream without an error, hence the second test.
    if (!in || std::filesystem::is_directory(file)) throw std::runtime_error(file.string() + ": cannot open the replay");
    std::error_code error;
    // A size that cannot be read does not stop the load; the limit, 256u << 20, is 268435456
    // bytes.
    if (uintmax_t size = std::filesystem::file_size(file, error); !error && size > MAX_FILE_BYTES)
        throw std::runtime_error(file.string() + ": " + std::to_string(size) + " bytes, more than the limit of " +
                                 std::to_string(MAX_FILE_BYTES) + " for a replay");
    std::stringstream text;
    text << in.rdbuf();
    return FromJsonText(text.str(), file.string());
}

void Replay::Save(const std::filesystem::path& file) const {
    // Whole or not at all: written beside it, then renamed over it.
    const std::filesystem::path temp = engine::UniqueTempPath(file);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << ToJsonText();
        // Pushes the buffered bytes out now, so a full disk shows in the check below rather than
        // in the stream's destructor, which reports nothing.
        out.flush();
        if (!out) throw std::runtime_error(file.string() + ": replay not saved (cannot write " + temp.string() + ")");
    }
    std::error_code ec;
    // The stream was closed at the end of the block above, as Windows will not rename a file that
    // is still open for writing.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error(file.string() + ": replay not saved: " + ec.message());
    }
}

ReplayOutcome CurrentOutcome() {
    ReplayOutcome o;
    o.result = "none";
    CornMaster* m = CornMaster::Instance();
    if (m && m->gameOver) {
        auto* sdk = Zimra::Tech::ZimraSDK::Instance();
        auto* ui = sdk ? sdk->GetManager<Zimra::Tech::UIManager>() : nullptr;
        // Only the success screen makes a win; a finished game with another screen, or with no SDK
        // or UI manager to ask, counts as "lose".
        o.result = ui && ui->CurrentScreenType() == Zimra::Tech::Bindings::GameCanvasScreenTypes::GameOverSuccessScreen
                       ? "win"
                       : "lose";
    }
    for (Tray* t : FindObjectsOfType<Tray>(true)) o.trays.push_back({t->cornCount, t->minCorn});
    // The frame stays 0, since nothing here tells when the level ended; PlayReplay fills it in.
    return o;
}

} // namespace Popcorn::Sim
