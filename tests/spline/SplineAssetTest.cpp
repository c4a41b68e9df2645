/*
 * Reads a spline from JSON as a field of a small wrapper type, writes it out and reads it again,
 * then checks the exact error text for a point without a position.
 */
#include <gtest/gtest.h>

#include "engine/spline/SplineAsset.h"

using engine::AssetArchive;

namespace {

struct Segment {
    engine::Spline track;
    void Describe(AssetArchive& a) { a.Required("track", track); }
};

TEST(SplineAsset, ReadsWritesAndReportsPoints) {
    // A point may be a bare position array or an object. The first one gives no normal and gets
    // the default (0, 1, 0).
    Segment segment = AssetArchive::ReadText<Segment>(R"({"track": {
        "points": [[0, 0, 0], {"position": [0, 0, 5], "normal": [0, 0, 1], "size": 2}, [3, 0, 9]],
        "sampleRate": 20, "uniform": true}})", "segments/turn.json");
    const engine::Spline& track = segment.track;
    ASSERT_EQ(track.PointCount(), 3u);
    EXPECT_EQ(track.GetPoint(0).normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(track.GetPoint(1).size, 2.0f);
    EXPECT_EQ(track.SampleRate(), 20);
    EXPECT_TRUE(track.UniformSampling());
    EXPECT_FALSE(track.IsClosed());

    Segment back = AssetArchive::ReadText<Segment>(AssetArchive::Write(segment).dump(), "copy.json");
    EXPECT_EQ(back.track.Points(), track.Points());
    EXPECT_EQ(back.track.Length(), track.Length());

    try {
        AssetArchive::ReadText<Segment>(R"({"track": {"points": [[0, 0, 0], {"size": 1}], "sampleRate": 0}})",
                                        "segments/bad.json");
        FAIL();
    } catch (const engine::AssetError& e) {
        // The path leads from the file through the field to the point's index, counted from 0. The
        // text also has a sample rate of 0, but the missing position is what gets reported.
        EXPECT_STREQ(e.what(), "segments/bad.json: track.points[1].position: missing required field "
                               "(expected an array of 3 numbers)");
    }
}

} // namespace
