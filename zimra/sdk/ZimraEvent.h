#pragma once
// ZimraEvent: the listeners of one event of the bus. A listener takes the
// event's one argument (a std::any: empty, or whatever the publisher sent)
// and is identified by its owner and its handler, so a listener made afresh
// from the same owner and handler equals the one added earlier and removes it.
//
// Delivery is immediate ("trigger" mode): every registration runs once, in
// registration order. A listener whose owner has been destroyed is skipped.
// Listeners added or removed during a delivery take effect from the next one
// (the delivery walks the list as it was when it began). A listener that
// throws is logged, and the others still run (strict mode rethrows).
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace Zimra::Tech {

using EventData = std::any;

class ZimraEvent {
public:
    using Handler = std::function<void(const EventData&)>;

    class Listener {
    public:
        // A member handler of an owner: equal when owner and handler are.
        template <class Owner>
        static Listener Of(Owner* owner, void (Owner::*handler)(const EventData&)) {
            using Handler = void (Owner::*)(const EventData&);
            static_assert(sizeof(Handler) <= sizeof(HandlerKey));
            Listener l;
            l.SetOwner(owner);
            l.m_HandlerType = typeid(Handler);
            std::memcpy(l.m_HandlerKey.data(), &handler, sizeof(handler));
            l.m_Call = [](const Listener& self, const EventData& data) {
                Handler h;
                std::memcpy(&h, self.m_HandlerKey.data(), sizeof(h));
                (static_cast<Owner*>(self.m_Owner)->*h)(data);
            };
            return l;
        }
        // A free function: equal when the function is.
        static Listener Of(void (*fn)(const EventData&)) {
            using Function = void (*)(const EventData&);
            Listener l;
            l.m_HandlerType = typeid(Function);
            std::memcpy(l.m_HandlerKey.data(), &fn, sizeof(fn));
            l.m_Call = [](const Listener& self, const EventData& data) {
                Function f;
                std::memcpy(&f, self.m_HandlerKey.data(), sizeof(f));
                f(data);
            };
            return l;
        }
        // Any callable, identified by owner and a key of the caller's choosing.
        template <class Owner>
        static Listener Of(Owner* owner, const void* key, Handler fn) {
            Listener l;
            l.SetOwner(owner);
            l.m_HandlerType = typeid(const void*);
            std::memcpy(l.m_HandlerKey.data(), &key, sizeof(key));
            l.m_Fn = std::move(fn);
            l.m_Call = [](const Listener& self, const EventData& data) { self.m_Fn(data); };
            return l;
        }

        bool operator==(const Listener& other) const {
            return m_Owner == other.m_Owner && m_HandlerType == other.m_HandlerType &&
                   m_HandlerKey == other.m_HandlerKey;
        }
        // False once an engine-object owner is destroyed.
        bool IsAlive() const { return !m_Anchor || m_Anchor->object; }
        const void* Owner() const { return m_Owner; }
        void operator()(const EventData& data) const { m_Call(*this, data); }

    private:
        using HandlerKey = std::array<unsigned char, 16>;

        Listener() = default;
        template <class Owner>
        void SetOwner(Owner* owner) {
            m_Owner = const_cast<std::remove_const_t<Owner>*>(owner);
            if constexpr (std::is_base_of_v<engine::Object, Owner>) {
                if (owner) m_Anchor = static_cast<const engine::Object*>(owner)->Anchor();
            }
        }

        void* m_Owner = nullptr;
        std::shared_ptr<engine::detail::Anchor> m_Anchor;
        void (*m_Call)(const Listener&, const EventData&) = nullptr;
        std::type_index m_HandlerType = typeid(void);
        HandlerKey m_HandlerKey{};
        Handler m_Fn;
    };

    ZimraEvent() : m_Listeners(std::make_unique<std::vector<Listener>>()) {}

    void AddListener(Listener listener);
    // Removes every registration equal to the listener.
    void RemoveListener(const Listener& listener);
    size_t ListenerCount() const { return m_Listeners->size(); }

    // eventName names the event in log lines.
    void Invoke(const EventData& data, std::string_view eventName) const;

private:
    // While deliveries run, a change goes to a fresh copy and the list they
    // walk is kept until the outermost one ends (main thread only, so no
    // reference counting is needed).
    std::vector<Listener>& Writable();

    std::unique_ptr<std::vector<Listener>> m_Listeners;
    mutable std::vector<std::unique_ptr<std::vector<Listener>>> m_Retired;
    mutable int m_Depth = 0;
};

} // namespace Zimra::Tech
