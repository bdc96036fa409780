#pragma once
// What the classic and the stick pulling states do alike: where the hook
// goes for a fish position, and the pull's report after the exit.
#include <functional>
#include <memory>

#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"

namespace game::player_state {
class FishingStateModel;
struct FishRewards;
}  // namespace game::player_state
namespace game::state_machine {
class IFishingModelProvider;
}

namespace game::fishing {

class RodRotateController;

// `position`, or the rotator's test point when it asks for one.
platform::engine::Vector3 HookPositionFor(platform::engine::Vector3 position, const RodRotateController* rotator);

// Reports the pull through the round's fishing model and ends once the reply
// (or its failure) is in. A reply's rewards go to `onRewards`; a failure goes
// to the round state's ProcessFailedRodPull and no further.
platform::engine::Routine ReportPull(std::shared_ptr<state_machine::IFishingModelProvider> provider,
                                     std::shared_ptr<player_state::FishingStateModel> state, bool successful,
                                     std::function<void(const player_state::FishRewards&)> onRewards);

}  // namespace game::fishing
