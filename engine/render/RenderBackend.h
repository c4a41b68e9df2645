#pragma once
// What draws a FrameData. The GL backend is the one that opens a window;
// tests can put in their own. The renderer never owns one.
#include <string>

#include "engine/assets/Image.h"
#include "engine/render/RenderFrame.h"

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    size_t triangles = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const FrameData& frame) = 0;
    // The picture last drawn (back buffer), bottom row first.
    virtual Image ReadPixels() = 0;
    virtual RenderStats Stats() const = 0;
    // Returns once everything submitted has been drawn (benchmarks).
    virtual void Finish() {}
};

} // namespace engine
