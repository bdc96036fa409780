// The booster panel tests' stand-ins of the scene: the scripted fishing
// model, the recording fish preloads and the slots made as the scene makes
// them.
#include "game/features/cards/tests/booster_slots_fixture.h"

#include <string>

namespace game::features::cards::testing {

// A set failure throws after the call is recorded, so calls lists refused casts as well. The bool
// prints as 0 or 1 and the float with six decimals: CastSonarAsync(true, 0.5f) records "sonar 1
// 0.500000".
platform::async::Task<player_state::FishRadarStats> ScriptedFishingModel::CastSonarAsync(bool isNextFish, float probability,
                                                                                         bool) {
  calls.push_back("sonar " + std::to_string(isNextFish) + " " + std::to_string(probability));
  if (failure) throw OperationException("refused", *failure);
  co_return player_state::FishRadarStats{7, 420};
}
platform::async::Task<player_state::FishStats> ScriptedFishingModel::CastRodAsync(bool resetSonar, bool) {
  calls.push_back("cast " + std::to_string(resetSonar));
  if (failure) throw OperationException("refused", *failure);
  co_return player_state::FishStats{};
}
platform::async::Task<> ScriptedFishingModel::CastRodRetryAsync(bool) { co_return; }
platform::async::Task<player_state::FishRewards> ScriptedFishingModel::PullRodAsync(bool, bool) {
  co_return player_state::FishRewards{};
}

// Not a coroutine: the id is recorded during the call itself and the task comes back already
// completed, so a caller awaiting it has nothing to wait for.
platform::async::Task<> RecordingPreloads::Preload(int16_t fishId) {
  preloaded.push_back(fishId);
  return platform::async::Task<>::CompletedTask();
}

// Builds the slot without injecting it. The caller must run Inject before a tap can be heard, as
// MakePanel does.
std::shared_ptr<BoosterSlotViewController> MakeSlot(const char* name, engine::Transform* parent) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  auto slot = object->AddComponent<BoosterSlotViewController>();
  slot->_icon = object->AddComponent<platform::ui::Image>();
  slot->_button = object->AddComponent<platform::ui::Button>();
  // Amount and plus sign sit on child objects of their own, so each can be shown or hidden while
  // the slot stays active; the tests read activeSelf of each one.
  slot->_amountText = engine::GameObject::Create("Amount", &object->transform())->AddComponent<platform::ui::Text>();
  slot->_plus = engine::GameObject::Create("Plus", &object->transform());
  auto glow = engine::GameObject::Create("Glow", &object->transform())->AddComponent<platform::ui::Animator>();
  slot->_glow = glow;
  return slot;
}

}  // namespace game::features::cards::testing
