#pragma once
// What the SDK needs of a progress image (the loading bar): a fill amount
// in 0..1. An image component implements it.
#include "zimra/sdk/InterfaceRef.h"

namespace Zimra::Tech {

class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    virtual void SetFillAmount(float fill) = 0;
    virtual float FillAmount() const = 0;
};

using ProgressBarRef = InterfaceRef<IFillTarget>;

} // namespace Zimra::Tech
