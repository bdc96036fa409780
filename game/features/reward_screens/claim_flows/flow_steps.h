#pragma once
// Steps the claim flows share: a wait on the frame clock that a cancellation
// ends, a flight to one point that completes when the last icon lands (at
// once without icons), and the position of a panel's named target.
#include <memory>
#include <vector>

#include "game/ui/rewards_claim/icon_movers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace platform::engine {
class GameObject;
}

namespace game::features::reward_screens {

platform::async::Task<void> WaitSeconds(double seconds, const platform::async::CancellationToken& token);
platform::async::Task<void> FlyToPoint(ui::FlyData data, std::vector<ui::UiObject>& icons);
// Throws naming `name` when the panel has no such target.
platform::engine::Vector3 TargetPosition(const std::shared_ptr<platform::engine::GameObject>& target, const char* name);

}  // namespace game::features::reward_screens
