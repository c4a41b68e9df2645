#pragma once
// The interface of every manager of the SDK root: Init, called once by the
// root, in child order.
namespace Zimra::Tech {

class IZimraManager {
public:
    virtual ~IZimraManager() = default;
    virtual void Init() = 0;
};

} // namespace Zimra::Tech
