/*
 * Shows one lure record on a card and keeps the shade and the upgrade arrow in step with it.
 * UpdateVisuals stores the record, lets the base class draw its share, then writes the labels, the
 * shade and the arrow from the stored record. The shade and the arrow have separate permission
 * flags, both false at first, and changing a flag redraws them from the same record. Widgets are
 * checked before they are written, so a template may leave some out.
 */
#include "game/ui/cards/lure_card_view.h"

#include "game/player_state/cards/cards_faces.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/ui/main_screen/lure_card_vfx_controller.h"
#include "game/ui/widgets/simple_progress_bar.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace {

// Zero gives an empty text instead of "x0"; 3 gives "x3".
std::string AmountText(int32_t amount) {
  return amount == 0 ? std::string() : platform::FormatText(LureCardView::AmountFormat, amount);
}

}  // namespace

// The record is not copied, so a copy starts without a card but keeps both permission flags. The
// widget pointers still lead to the source's parts until OnCloned remaps them.
LureCardView::LureCardView(const LureCardView& other)
    : BaseCardView(other),
      _locationText(other._locationText),
      _levelText(other._levelText),
      _amountText(other._amountText),
      _progressText(other._progressText),
      _upgradeArrow(other._upgradeArrow),
      _progressbarController(other._progressbarController),
      _upgradeShade(other._upgradeShade),
      _upgradeShadeIcon(other._upgradeShadeIcon),
      _lureCardVFXController(other._lureCardVFXController),
      _upgradeIndicatorAllowed(other._upgradeIndicatorAllowed),
      _upgradeArrowAllowed(other._upgradeArrowAllowed) {}

void LureCardView::OnCloned(const platform::engine::CloneMap& map) {
  BaseCardView::OnCloned(map);
  // Each widget field of this class needs its line here; one left out would keep the copy writing
  // to the source card's widget.
  map.Remap(_locationText);
  map.Remap(_levelText);
  map.Remap(_amountText);
  map.Remap(_progressText);
  map.Remap(_upgradeArrow);
  map.Remap(_progressbarController);
  map.Remap(_upgradeShade);
  map.Remap(_upgradeShadeIcon);
  map.Remap(_lureCardVFXController);
}

void LureCardView::SetData(BaseCardPtr data) { SetTypedData(std::move(data), _lureCard, "LureCardData"); }

void LureCardView::UpdateVisuals(BaseCardPtr data) {
  auto lure = CardRecordAs<player_state::LureCardData>(data, "LureCardData");
  if (!lure) return;
  // Stored before the steps below because UpdateLabels dereferences it without a check. When there
  // is no lure record, the return above leaves the card as it was.
  _lureCard = std::move(lure);
  BaseCardView::UpdateVisuals(std::move(data));
  UpdateLabels();
  UpdateShade();
  UpdateUpgradeIndicator();
}

void LureCardView::UpdateLabels() {
  const auto& card = *_lureCard;
  if (_amountText) _amountText->SetText(AmountText(card.Amount));
  if (_locationText) _locationText->SetText(card.Location);
  if (_levelText) _levelText->SetText(card.Level);
  const auto& upgrade = card.UpgradeInfo;
  // Below 1 only at the top level.
  const bool topLevel = upgrade.NextLevelProgress < 1;
  // Progress 3 with NextLevelProgress 10 gives "3/10" and a bar at 0.3; NextLevelProgress 0 gives
  // "MAX" and no bar.
  if (_progressText)
    _progressText->SetText(topLevel ? std::string(MaxProgressText)
                                    : platform::FormatText(ProgressFormat, upgrade.Progress, upgrade.NextLevelProgress));
  if (!_progressbarController) return;
  _progressbarController->gameObject().SetActive(!topLevel);
  // The check also keeps the divisor at 1 or more. The ratio is not capped here: 12 of 10 passes
  // 1.2.
  if (!topLevel)
    _progressbarController->SetProgress(static_cast<float>(upgrade.Progress) / static_cast<float>(upgrade.NextLevelProgress));
}

void LureCardView::UpdateShade() {
  // IntLevel 0 is what counts as not owned; the amount plays no part.
  if (_lureCard && _upgradeShade) _upgradeShade->SetActive(_upgradeIndicatorAllowed && _lureCard->IntLevel == 0);
}

void LureCardView::UpdateUpgradeIndicator() {
  if (!_upgradeArrow) return;
  // The upgrade system is asked last, once the record, the permission and the system itself are
  // known to be there. If one of them is missing, the arrow is switched off.
  _upgradeArrow->SetActive(_lureCard && _upgradeArrowAllowed && _cardsUpgradeSystem &&
                           _cardsUpgradeSystem->CanPurchaseUpgrade(*_lureCard));
}

void LureCardView::AllowUpgradeIndicator() {
  _upgradeIndicatorAllowed = true;
  // The arrow is refreshed too, but its state depends on _upgradeArrowAllowed; the flag set here
  // gates the shade alone.
  UpdateUpgradeIndicator();
  UpdateShade();
}

void LureCardView::DisallowUpgradeIndicator() {
  _upgradeIndicatorAllowed = false;
  UpdateUpgradeIndicator();
  UpdateShade();
}

void LureCardView::AllowArrowUpgradeIndicator() {
  _upgradeArrowAllowed = true;
  UpdateUpgradeIndicator();
}

void LureCardView::DisallowArrowUpgradeIndicator() {
  _upgradeArrowAllowed = false;
  UpdateUpgradeIndicator();
}

void LureCardView::SetImage() {
  if (!_lureCard || !_lureLoadDataProvider) return;
  LoadIcon(_lureLoadDataProvider->GetData(_lureCard->LocationId, _lureCard->ItemId, true));
}

void LureCardView::UpdateShadeIcon(std::shared_ptr<platform::engine::Sprite> sprite) {
  if (_upgradeShadeIcon) _upgradeShadeIcon->SetSprite(std::move(sprite));
}

void LureCardView::SetTempAmount(int32_t amount) {
  // Lasts until the next UpdateVisuals, which writes the record's amount again.
  if (_amountText) _amountText->SetText(AmountText(amount));
}

void LureCardView::ToggleAmount(bool isVisible) {
  if (!_amountText) return;
  _amountText->gameObject().SetActive(isVisible);
  // Activating alone would leave a text whose alpha had been lowered still faint.
  if (isVisible) _amountText->SetAlpha(1);
}

}  // namespace game::ui
