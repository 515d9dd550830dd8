/*
 * Start launches a coroutine that waits m_fDestoryTime seconds and then destroys the component's
 * own node; the lifetime is read when the wait begins.
 */
#include "game/av/DestoryThinTimed.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace game {

void DestoryThinTimed::ReadProperties(const nlohmann::json& p) {
    m_fDestoryTime = p.value("m_fDestoryTime", m_fDestoryTime);
}

void DestoryThinTimed::Start() { StartRoutine(DestroyAfterLifetime()); }

engine::Routine DestoryThinTimed::DestroyAfterLifetime() {
    co_await engine::WaitSeconds{m_fDestoryTime};
    GetNode()->Destroy();
}

}  // namespace game
