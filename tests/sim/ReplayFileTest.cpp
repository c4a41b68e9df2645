// Replay files: what is written reads back the same, and a bad file says
// which file and which field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/sim/Replay.h"
#include "game/sim/SimSession.h"

using namespace Popcorn::Sim;

namespace {

// A replay that fills nearly every field with a value unlike its default, so a field that is
// dropped on saving or loading shows up. The bad-file tests also edit its JSON text, so changing a
// number here means changing the strings they search for.
Replay Sample() {
    Replay r;
    r.seed = 42;
    r.level = 3;
    r.kernels = 150;
    r.screenWidth = 1080;
    r.screenHeight = 1920;
    r.screenDpi = 320;
    r.frames = 3;
    // One length for each of the three frames. None of them has an exact short decimal form, so
    // they test that the text keeps enough digits.
    r.frameLengths = {0.0166f, 0.0171f, 1.0f / 3.0f};
    // The kinds share the same fields: a pointer event uses phase and position, a key event puts
    // the key code in id and uses down, and a screen event holds its width in id and its height
    // and dpi in position.
    r.input = {{.frame = 1, .kind = ReplayEvent::Kind::Pointer, .id = 0, .phase = engine::PointerPhase::Down,
                .down = false, .position = {360.25f, 900.5f}},
               {.frame = 2, .kind = ReplayEvent::Kind::Key, .id = int(engine::KeyCode::F), .phase = {}, .down = true,
                .position = {}},
               {.frame = 3, .kind = ReplayEvent::Kind::Screen, .id = 720, .phase = {}, .down = false,
                .position = {1280, 160}}};
    // The top bit is set and the value needs all 64 bits, more than a JSON number read as a double
    // can hold. The file stores it as a hex string.
    r.hashes = {{3, 0xFEDCBA9876543210ull}};
    r.saveFile = "{\"Dummy\":{}}";
    r.prefs = "{\"a\":1}";
    r.bot = "skilled";
    r.physics = "bullet";
    // The result, then popped and minimum for each tray, then the frame at which the level ended.
    r.outcome = {"lose", {{87, 100}, {0, 150}}, 3};
    return r;
}

TEST(ReplayFileTest, ASavedReplayReadsBackTheSame) {
    TempFolder folder;
    const Replay r = Sample();
    r.Save(folder.Path() / "a.replay");
    Replay back = Replay::Load(folder.Path() / "a.replay");
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.level, r.level);
    EXPECT_EQ(back.kernels, r.kernels);
    EXPECT_EQ(back.screenWidth, 1080);
    EXPECT_EQ(back.screenDpi, 320.0f);
    EXPECT_EQ(back.frameLengths, r.frameLengths);  // floats survive exactly
    EXPECT_EQ(back.input, r.input);
    EXPECT_EQ(back.hashes, r.hashes);
    EXPECT_EQ(back.saveFile, r.saveFile);
    EXPECT_EQ(back.prefs, r.prefs);
    EXPECT_EQ(back.outcome, r.outcome);
    EXPECT_EQ(back.physics, "bullet");
    // Frames count from 1, so frame 3 reads the last of the three lengths.
    EXPECT_EQ(back.FrameLength(3), 1.0f / 3.0f);
}

TEST(ReplayFileTest, BadFilesNameTheFileAndWhatIsWrong) {
    const std::string good = Sample().ToJsonText();
    // Returns the good text with the first match of from replaced, so each case has a single
    // fault. If from is absent, the expectation reports it and replace then throws
    // std::out_of_range, which ends the test instead of trying an unchanged text.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    // Each text pairs with a piece of the message it must cause. With "frames" at 4, for example,
    // the three stored lengths no longer match the frame count.
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"not json", "not a JSON object"},
        {with("\"popcorn-replay\"", "\"other\""), "not a popcorn replay"},
        {with("\"version\":1", "\"version\":9"), "replay version 9"},
        {with("\"frames\":3", "\"frames\":4"), "one entry of \"frameLengths\" per frame"},
        {with("\"seed\":42", "\"seed\":\"x\""), "field \"seed\""},
        {with("\"fedcba9876543210\"", "\"xyz\""), "a hash must be"},
        {with("\"k\"", "\"q\""), "unknown input event kind \"q\""},
        {with("\"d\"", "\"z\""), "pointer phase"},
        {with("\"bullet\"", "\"havok\""), "\"physics\" must be \"crowd\" or \"bullet\""},
    };
    for (const Case& c : cases) {
        try {
            // The second argument stands in for the file name, and the message must begin its
            // complaint with it. Reaching the next line means the bad text was accepted.
            Replay::FromJsonText(c.text, "bad.replay");
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("bad.replay: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // A file that cannot be opened raises the same exception type as one with bad content, so
    // callers need one handler.
    EXPECT_THROW(Replay::Load("/nonexistent/folder/x.replay"), std::runtime_error);
}

TEST(ReplayFileTest, CountsAReplayClaimsAreBoundedWhereTheyAreRead) {
    // Swaps the per-frame lengths for one fixed length. Otherwise a changed frame count would fail
    // for not matching the number of lengths, and its own bound would go untested.
    Replay fixed = Sample();
    fixed.frameLengths.clear();
    // As a float, 0.02 is written out as 0.019999999552965164, which is the text the frameSeconds
    // cases look for.
    fixed.fixedFrame = 0.02f;
    const std::string good = fixed.ToJsonText();
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    // The unedited text has to load, or the cases below could fail for a reason other than their
    // edit.
    EXPECT_NO_THROW(Replay::FromJsonText(good, "good.replay"));
    // The values cover several ways to go wrong: beyond a limit (40000 kernels where 10000 is the
    // most), negative, fractional, and too large for the target type, such as 1e39 for a float.
    // The hash case lists four hashes for three frames, and the bracket case nests 100000 deep to
    // show that depth is limited too.
    struct Case {
        std::string text, expected;
    } cases[] = {
        {with("\"frames\":3", "\"frames\":1000000000000"), "field \"frames\" must be a whole number from 0 to 1000000"},
        {with("\"frames\":3", "\"frames\":-1"), "field \"frames\""},
        {with("\"kernels\":150", "\"kernels\":40000"), "field \"kernels\" must be a whole number from 0 to 10000"},
        {with("\"kernels\":150", "\"kernels\":1.5"), "field \"kernels\""},
        {with("\"level\":3", "\"level\":-2"), "field \"level\""},
        {with("\"frameSeconds\":0.019999999552965164", "\"frameSeconds\":1e-9"), "field \"frameSeconds\" must lie"},
        {with("\"frameSeconds\":0.019999999552965164", "\"frameSeconds\":1e39"), "field \"frameSeconds\""},
        {with("\"screen\":[1080,1920,320.0]", "\"screen\":[100000,1920,320.0]"), "field \"screen\""},
        {with("\"screen\":[1080,1920,320.0]", "\"screen\":[1080,1920,-1]"), "field \"screen\""},
        {with("[1,\"p\",0,", "[99,\"p\",0,"), "an input event's frame lies outside"},
        {with("[1,\"p\",0,", "[1,\"p\",1e30,"), "whole-number id"},
        {with("[3,\"s\",720,", "[3,\"s\",100000,"), "a screen event needs a size"},
        {with("360.25", "1e30"), "must be a number within"},
        {with("[[3,\"fedcba9876543210\"]]", "[[3,\"fedcba9876543210\"],[3,\"fedcba9876543210\"],"
                                            "[3,\"fedcba9876543210\"],[3,\"fedcba9876543210\"]]"),
         "more state hashes than frames"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 64 levels"},
        {with("\"version\":1", "\"version\":1e72"), "field \"version\" must be a whole number"},
        {with("\"seed\":42", "\"seed\":-42"), "field \"seed\" must be a whole number"},
        {with("[[87,100]", "[[1e40,100]"), "an outcome tray must be [popped, minimum], whole numbers"},
    };
    for (const Case& c : cases) {
        try {
            Replay::FromJsonText(c.text, "bad.replay");
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // Per-frame lengths: one each, none negative or beyond a minute.
    Replay perFrame = Sample();
    // Only the middle length changes, so the count still fits and the value itself must be
    // refused.
    perFrame.frameLengths[1] = -1.0f;
    EXPECT_THROW(Replay::FromJsonText(perFrame.ToJsonText(), "bad.replay"), std::runtime_error);
    // 1e30 is still a finite float, so it takes the range check to refuse it, not an overflow.
    perFrame.frameLengths[1] = 1e30f;
    EXPECT_THROW(Replay::FromJsonText(perFrame.ToJsonText(), "bad.replay"), std::runtime_error);
}

} // namespace
