/*
 * Converts control points and whole splines to and from JSON through record structs, whose
 * Describe lists the fields once for both directions. Reading fills a record and then sets the
 * target from it; writing copies the target into a record first.
 */
#include "engine/spline/SplineAsset.h"

#include <vector>

namespace engine {
namespace {

struct PointRecord {
    SplinePoint point;
    void Describe(AssetArchive& a) {
        a.Required("position", point.position);
        a.Optional("normal", point.normal);
        a.Optional("size", point.size);
    }
};

struct SplineRecord {
    std::vector<SplinePoint> points;
    bool closed = false;
    int sampleRate = Spline::DEFAULT_SAMPLE_RATE;
    bool uniform = false;
    void Describe(AssetArchive& a) {
        a.Required("points", points);
        a.Optional("closed", closed);
        a.Optional("sampleRate", sampleRate, {.min = 1});
        a.Optional("uniform", uniform);
    }
};

} // namespace

void ReadAssetValue(AssetArchive& archive, const AssetJson& json, SplinePoint& point) {
    if (json.is_array()) {
        // The short form carries only a position, so normal and size return to their defaults
        // instead of keeping the target's old values.
        point = SplinePoint{};
        archive.ReadValue(json, point.position);
        return;
    }
    PointRecord record{point};
    archive.ReadRecord(json, record);
    point = record.point;
}

void WriteAssetValue(AssetArchive& archive, AssetJson& out, const SplinePoint& point) {
    PointRecord record{point};
    archive.WriteRecord(out, record);
}

void ReadAssetValue(AssetArchive& archive, const AssetJson& json, Spline& spline) {
    // Starts from default settings, unlike the point reader above, which seeds its record with the
    // current point.
    SplineRecord record;
    archive.ReadRecord(json, record);
    spline = Spline(std::move(record.points), record.closed);
    spline.SetSampleRate(record.sampleRate);
    spline.SetUniformSampling(record.uniform);
}

void WriteAssetValue(AssetArchive& archive, AssetJson& out, const Spline& spline) {
    SplineRecord record{spline.Points(), spline.IsClosed(), spline.SampleRate(), spline.UniformSampling()};
    archive.WriteRecord(out, record);
}

} // namespace engine
