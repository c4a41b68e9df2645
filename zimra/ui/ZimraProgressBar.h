#pragma once
// ZimraProgressBar: a bar drawn by the fill amount (0..1) of an image, set at
// once or tweened over one second.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "zimra/sdk/IUIObject.h"

namespace Zimra::Tech {

class ZimraProgressBar : public IUIObject {
public:
    static constexpr float PROGRESS_DURATION = 1.0f;

    engine::Ref<engine::ui::Image> m_FillImage;

    void SetProgressTo(float percent);
    // Tweens from the present fill (default easing); callback (if any) at the end,
    // also when the fill is already there.
    void ProgressTo(float percent, std::function<void()> callback);

private:
    engine::Tween m_Progress;
};

} // namespace Zimra::Tech
