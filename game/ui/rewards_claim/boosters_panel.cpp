/*
 * Routes booster rewards and amounts to the slot of their kind. The updater, the highlighter and
 * the target holder each find the slot through BoostersPanelSlotsHolder, whose GetSlot can answer
 * null, so each checks the result. The slot itself then switches its object on or off and fills in
 * icon and amount once the sprite has loaded.
 */
#include "game/ui/rewards_claim/boosters_panel.h"

#include <string>

#include "game/services/dynamic_assets/sprite_providers.h"
#include "platform/system/exceptions.h"

namespace game::ui {

using player_state::BoosterTypeEnum;
namespace da = services::dynamic_assets;

// Kind and amount are handed to the task by value, so it does not need the booster record after
// this call returns.
void BoostersSlotView::SetData(const player_state::BoosterData& booster) {
  const bool available = IsAvailable(booster.BoosterType());
  gameObject().SetActive(available);
  if (available) ShowAsync(platform::engine::SharedOf(*this), booster.BoosterType(), booster.Amount()).Forget();
}

platform::async::Task<> BoostersSlotView::ShowAsync(std::shared_ptr<BoostersSlotView> self, BoosterTypeEnum type, int32_t amount) {
  if (!self->_boosterSpriteProvider) throw platform::InvalidOperationException("The slot was not constructed");
  auto sprite = co_await self->_boosterSpriteProvider->GetAssetAsync({type, da::BoosterVariant::Small});
  // The shared pointer keeps the slot's memory through the load, but its object may have been
  // destroyed meanwhile, and then nothing is written.
  if (self->IsDestroyed()) co_return;
  if (self->_icon) self->_icon->SetSprite(std::move(sprite));
  if (self->_amountText) self->_amountText->SetText(std::to_string(amount));
}

void BoostersSlotView::Highlight(bool value) {
  if (_highlight) _highlight->SetTrigger(value ? ShowTrigger : HideTrigger);
}

std::shared_ptr<BoostersSlotView> BoostersPanelSlotsHolder::GetSlot(BoosterTypeEnum type) const {
  switch (type) {
    case BoosterTypeEnum::Weight:
      return _weight;
    case BoosterTypeEnum::Chance:
      return _chances;
    case BoosterTypeEnum::Speed:
      return _speed;
    case BoosterTypeEnum::Sonar:
      return _sonar;
    case BoosterTypeEnum::Luck:
      return _luck;
    default:
      return nullptr;
  }
}

void BoostersPanelShower::ShowPanel() {
  if (_animator) _animator->SetBool(ShownBool, true);
}

void BoostersPanelShower::HidePanel() {
  if (_animator) _animator->SetBool(ShownBool, false);
}

void BoostersPanelHighlighter::ToggleHighlight(const std::vector<RewardValue>& rewards, bool value) {
  if (!_slotsHolder) return;
  // A reward whose parsed kind has no slot is passed over.
  for (const auto& reward : rewards)
    if (const auto slot = _slotsHolder->GetSlot(player_state::BoostersExtensions::ParseAsBooster(reward.Id))) slot->Highlight(value);
}

std::shared_ptr<platform::engine::GameObject> BoostersPanelTargetHolder::GetTarget(BoosterTypeEnum type) const {
  const auto slot = _slotsHolder ? _slotsHolder->GetSlot(type) : nullptr;
  return slot ? platform::engine::SharedOf(slot->gameObject()) : nullptr;
}

// Only slots named in the list change: a kind that is missing from it keeps what it showed before,
// and null entries are skipped.
void BoostersPanelUpdater::UpdateData(const std::vector<player_state::BoosterDataPtr>& boosters) {
  if (!_slotsHolder) return;
  for (const auto& booster : boosters)
    if (booster)
      if (const auto slot = _slotsHolder->GetSlot(booster->BoosterType())) slot->SetData(*booster);
}

}  // namespace game::ui
