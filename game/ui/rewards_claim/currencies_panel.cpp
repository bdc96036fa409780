/*
 * Reads a reward's currency from its id and passes the call to the matching soft or hard part:
 * layouts when showing, group animators for the glow, icon animators for the pulse. Unset
 * animators and layouts are passed over without an error.
 */
#include "game/ui/rewards_claim/currencies_panel.h"

#include <algorithm>

#include "game/ui/resources_bar.h"

namespace game::ui {

using player_state::CurrencyItemType;

namespace {
bool IsHard(const RewardValue& reward) { return CurrencyOf(reward) == CurrencyItemType::Hard; }
}  // namespace

CurrencyItemType CurrencyOf(const RewardValue& reward) {
  // Higher bits are dropped: an id of 0x0305 gives currency value 5.
  return static_cast<CurrencyItemType>(static_cast<uint8_t>(reward.Id & 0xFF));
}

void CurrenciesPanelShower::ShowPanelFor(const std::vector<RewardValue>& rewards) {
  if (_animator) _animator->SetTrigger(ShowItemTrigger);
  const auto has = [&](CurrencyItemType currency) {
    return std::any_of(rewards.begin(), rewards.end(), [&](const RewardValue& r) { return CurrencyOf(r) == currency; });
  };
  // Each call sets both layouts, so one left on by an earlier grant goes off again. The match is
  // exact: a currency that is neither Soft nor Hard turns on no layout, although the highlighters
  // treat it as soft.
  if (_softCurrencyLayout) _softCurrencyLayout->SetActive(has(CurrencyItemType::Soft));
  if (_hardCurrencyLayout) _hardCurrencyLayout->SetActive(has(CurrencyItemType::Hard));
}

void CurrenciesPanelShower::HidePanel() {
  if (_animator) _animator->SetTrigger(HideItemTrigger);
}

void CurrenciesPanelHighlighter::ToggleHighlight(const RewardValue& reward, bool value) {
  const auto& animator = IsHard(reward) ? _hardCurrencyGroupAnimator : _softCurrencyGroupAnimator;
  if (animator) animator->SetTrigger(value ? HighlightTrigger : HideTrigger);
}

void CurrenciesIconsHighlighter::ToggleHighlight(const RewardValue& reward, bool) {
  const auto& animator = IsHard(reward) ? _hardCurrencyIconAnimator : _softCurrencyIconAnimator;
  if (animator) animator->SetTrigger(HighlightTrigger);
}

// Callers must be ready for null.
std::shared_ptr<platform::engine::GameObject> CurrenciesPanelTargetHolder::GetTarget(CurrencyItemType currency) const {
  if (!_resourcesModelViewController) return nullptr;
  const auto* icon = _resourcesModelViewController->GetCurrencyIcon(currency);
  return icon ? platform::engine::SharedOf(icon->gameObject()) : nullptr;
}

void CurrenciesPanelTargetHolder::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_resourcesModelViewController); }

}  // namespace game::ui
