#pragma once
// Multicast notification, delivered at once ("trigger" mode) in the order the
// listeners were added. Listeners may add or remove listeners while it runs:
// a listener removed during delivery is not called afterwards; one added
// during delivery is first called at the next Invoke. A listener that throws
// is logged and the others still run.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Logs the exception in flight from a listener; rethrows it in strict mode.
void ReportListenerException();
} // namespace detail

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Listener fn) {
        int id = ++m_NextId;
        m_Slots.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    void Remove(int id) {
        for (auto& s : m_Slots)
            if (s.id == id) s.id = 0;
        if (m_Depth == 0) Compact();
    }
    void Clear() {
        for (auto& s : m_Slots) s.id = 0;
        if (m_Depth == 0) Compact();
    }
    size_t Count() const {
        return size_t(std::count_if(m_Slots.begin(), m_Slots.end(), [](auto& s) { return s.id != 0; }));
    }

    void Invoke(Args... args) {
        ++m_Depth;
        struct Guard {
            Event* e;
            ~Guard() { if (--e->m_Depth == 0) e->Compact(); }
        } guard{this};
        const size_t n = m_Slots.size();
        for (size_t i = 0; i < n; ++i) {
            if (m_Slots[i].id == 0) continue;
            // Hold the listener: it may remove itself and its slot may move.
            std::shared_ptr<Listener> fn = m_Slots[i].fn;
            try {
                (*fn)(args...);
            } catch (...) {
                detail::ReportListenerException();
            }
        }
    }

private:
    struct Slot {
        int id;
        std::shared_ptr<Listener> fn;
    };
    void Compact() {
        std::erase_if(m_Slots, [](const Slot& s) { return s.id == 0; });
    }
    std::vector<Slot> m_Slots;
    int m_NextId = 0;
    int m_Depth = 0;
};

} // namespace engine
