/*
 * Hands out instance ids and ties each object's lifetime to the anchor that weak references
 * consult.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int64_t> g_NextInstanceId{1};
}

Object::Object()
    : m_InstanceId(g_NextInstanceId.fetch_add(1)), m_Anchor(std::make_shared<detail::Anchor>()) {
    m_Anchor->object = this;
}

Object::~Object() { m_Anchor->object = nullptr; }

} // namespace engine
