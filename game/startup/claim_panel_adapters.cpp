/*
 * Keeps the calls that drive the two claim panels as text and hands out placeholder objects as
 * flight targets. Each panel creates its holder in its constructor; GetTarget, which leaves no
 * record in Calls, turns the enum into an int key and goes through Target, so a kind keeps the
 * same object for the panel's life.
 */
#include "game/startup/claim_panel_adapters.h"

#include "platform/engine/transform.h"

namespace game::startup {

namespace engine = platform::engine;

namespace {

std::shared_ptr<engine::GameObject> Target(std::map<int, std::shared_ptr<engine::GameObject>>& targets,
                                           engine::GameObject& holder, int kind) {
  // Indexing inserts a null entry for a new kind, and the reference puts the created object
  // straight into the map: asking twice for kind 3 gives one "Target 3".
  auto& target = targets[kind];
  if (!target) {
    target = engine::GameObject::Create("Target " + std::to_string(kind), &holder.transform());
    target->AddComponent<engine::RectTransform>();
  }
  return target;
}

std::shared_ptr<engine::GameObject> Holder(const char* name, engine::Transform* parent) {
  auto holder = engine::GameObject::Create(name, parent);
  holder->AddComponent<engine::RectTransform>();
  return holder;
}

}  // namespace

RecordingCurrenciesClaimPanel::RecordingCurrenciesClaimPanel(engine::Transform* parent)
    : _holder(Holder("CurrenciesClaimPanel", parent)) {}

void RecordingCurrenciesClaimPanel::ShowPanelFor(const std::vector<::Common::Base::Types::Structs::ItemValue>& rewards) {
  // Only the count is kept, not the items: two rewards give "ShowPanelFor 2", an empty list
  // "ShowPanelFor 0".
  Calls.push_back("ShowPanelFor " + std::to_string(rewards.size()));
}

void RecordingCurrenciesClaimPanel::ToggleIconHighlight(const ::Common::Base::Types::Structs::ItemValue& reward) {
  Calls.push_back("ToggleIconHighlight " + std::to_string(reward.Id));
}

std::shared_ptr<engine::GameObject> RecordingCurrenciesClaimPanel::GetTarget(player_state::CurrencyItemType currency) const {
  // The map is mutable, so this const method can still fill it on the first request.
  return Target(_targets, *_holder, static_cast<int>(currency));
}

RecordingBoostersClaimPanel::RecordingBoostersClaimPanel(engine::Transform* parent)
    : _holder(Holder("BoostersClaimPanel", parent)) {}

void RecordingBoostersClaimPanel::UpdateData(const std::vector<player_state::BoosterDataPtr>& boosters) {
  Calls.push_back("UpdateData " + std::to_string(boosters.size()));
}

std::shared_ptr<engine::GameObject> RecordingBoostersClaimPanel::GetTarget(player_state::BoosterTypeEnum type) const {
  return Target(_targets, *_holder, static_cast<int>(type));
}

}  // namespace game::startup
