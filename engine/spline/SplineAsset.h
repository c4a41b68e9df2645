#pragma once
// JSON forms of splines for configuration assets (see AssetArchive):
//   point:  {"position": [x, y, z], "normal": [x, y, z], "size": 1}  (normal and
//           size optional) or just [x, y, z]
//   spline: {"points": [...], "closed": false, "sampleRate": 10, "uniform": false}
#include "engine/assets/AssetArchive.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplinePoint.h"

namespace engine {

void ReadAssetValue(AssetArchive& archive, const AssetJson& json, SplinePoint& point);
void WriteAssetValue(AssetArchive& archive, AssetJson& out, const SplinePoint& point);
void ReadAssetValue(AssetArchive& archive, const AssetJson& json, Spline& spline);
void WriteAssetValue(AssetArchive& archive, AssetJson& out, const Spline& spline);

} // namespace engine
