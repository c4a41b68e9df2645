#pragma once
// Operations that components offer for Invoke by name, registered per class:
//
//   ENGINE_INVOKABLE(CoinCollectEffect, UpdateCurrency);   // in the .cpp
//
// A registration also serves subclasses.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

class InvokeRegistry {
public:
    using Call = void (*)(Component*);
    using IsInstance = bool (*)(const Component*);

    static bool Register(std::string_view method, IsInstance isInstance, Call call);
    // The operation for this component, or null.
    static Call Find(const Component* component, std::string_view method);
};

} // namespace engine

#define ENGINE_INVOKABLE_CAT2(a, b) a##b
#define ENGINE_INVOKABLE_CAT(a, b) ENGINE_INVOKABLE_CAT2(a, b)
#define ENGINE_INVOKABLE(Class, Method)                                                        \
    static const bool ENGINE_INVOKABLE_CAT(s_Invokable_, __LINE__) =                            \
        ::engine::InvokeRegistry::Register(                                                     \
            #Method,                                                                            \
            [](const ::engine::Component* c) { return dynamic_cast<const Class*>(c) != nullptr; }, \
            [](::engine::Component* c) { static_cast<Class*>(c)->Method(); })
