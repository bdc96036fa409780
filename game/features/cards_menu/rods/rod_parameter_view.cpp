/*
 * Fills one part row from its current, next and maximum steps and from the parts and coins owned,
 * at once or with an animated fill. SetPart drives it: it sets the rarity look, price and counter,
 * then passes the steps on to be composed into bar segments and texts. SetUpgradeStatus switches
 * the button, arrow, frame and bar highlight together, and in an animated fill it has its final
 * say only at the end. The highlight needs the bar's second section, which is picked up from the
 * bar's spawn events while the row is enabled.
 */
#include "game/features/cards_menu/rods/rod_parameter_view.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/features/cards_menu/rods/rod_parts_visual_settings.h"
#include "game/features/cards_menu/widgets/info_popup_view.h"
#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/log.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/format.h"

namespace game::features::cards_menu {

namespace async = platform::async;
namespace engine = platform::engine;
using Enums = ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::CurrencyItemType;

// The injected services are left out, so a copy needs its own Inject. Until then SetRarity changes
// nothing and prices appear as bare digits.
RodParameterView::RodParameterView(const RodParameterView& other)
    : Component(other),
      _progressBar(other._progressBar),
      _textView(other._textView),
      _infoPopupView(other._infoPopupView),
      _iconAnimator(other._iconAnimator),
      _iconArrow(other._iconArrow),
      _iconFrame(other._iconFrame),
      _iconGlow(other._iconGlow),
      _iconBackground(other._iconBackground),
      _upgradeButton(other._upgradeButton),
      _buttonText(other._buttonText),
      _partsCounterText(other._partsCounterText),
      _partsFillBar(other._partsFillBar),
      _currentColor(other._currentColor),
      _upgradeColor(other._upgradeColor),
      _maxUpgradeColor(other._maxUpgradeColor) {}

// Points the copied element pointers at the clone's own children. The colours are plain values and
// need no remap.
void RodParameterView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_progressBar);
  map.Remap(_textView);
  map.Remap(_infoPopupView);
  map.Remap(_iconAnimator);
  map.Remap(_iconArrow);
  map.Remap(_iconFrame);
  map.Remap(_iconGlow);
  map.Remap(_iconBackground);
  map.Remap(_upgradeButton);
  map.Remap(_buttonText);
  map.Remap(_partsCounterText);
  map.Remap(_partsFillBar);
}

void RodParameterView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &RodParameterView::Construct, container, arguments);
}

void RodParameterView::Construct(std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings,
                                 std::shared_ptr<RodPartsVisualSettings> visualSettings,
                                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  _cardsSettings = std::move(cardsSettings);
  _visualSettings = std::move(visualSettings);
  _localisation = std::move(localisation);
}

void RodParameterView::Awake() {
  if (_upgradeButton) _upgradeButton->onClick += platform::Action(this, &RodParameterView::OnUpgradeButtonClicked);
}

void RodParameterView::OnEnable() {
  if (!_progressBar) return;
  // The bar spawns its section images itself, so the one at index 1, the gain, is caught here for
  // ShowBarReadyForUpgrade to find its animator.
  _spawned = _progressBar->OnProgressVisualSpawnedEvent.Add([this](int index, const std::shared_ptr<platform::ui::Image>& visual) {
    if (index == SecondProgressSection) _secondProgressSection = visual;
  });
  _despawned = _progressBar->OnProgressVisualDespawnedEvent.Add([this](int index, const std::shared_ptr<platform::ui::Image>&) {
    if (index == SecondProgressSection) _secondProgressSection = nullptr;
  });
}

void RodParameterView::OnDisable() {
  // The handlers hold a bare `this`, so they must not outlast the enabled row. Emptying each field
  // first makes a repeated call harmless.
  for (auto* subscription : {&_spawned, &_despawned})
    if (auto held = std::exchange(*subscription, nullptr)) held->Dispose();
}

// Null without a background image, or when its transform is not a RectTransform.
std::shared_ptr<engine::RectTransform> RodParameterView::IconRectTransform() const {
  if (!_iconBackground) return nullptr;
  return std::dynamic_pointer_cast<engine::RectTransform>(engine::SharedOf(_iconBackground->transform()));
}

void RodParameterView::OnUpgradeButtonClicked() {
  // Switched off before the listeners run, so a quick second click does not ask for the upgrade
  // twice. A listener that sets the button's state again has the last word because of this order.
  _upgradeButton->SetInteractable(false);
  UpgradeButtonPressed();
}

void RodParameterView::SetPart(const Step& current, const Step& next, const Step& max, ItemRarity rarity, bool rodLocked,
                               int32_t availableParts, int32_t coins, bool animate, async::CancellationToken token) {
  SetRarity(rarity);
  // Without a next step there is nothing to buy, so the button goes away. The counter gets a need
  // of 0, which fills its bar whole: 12 parts owned read as 12/0.
  if (!next) {
    SetUpgradeButtonVisible(false);
    SetUpgradeStatus(false);
    SetPartCounter(availableParts, 0);
    if (animate)
      SetProgressAsync(current, std::nullopt, max, std::move(token)).Forget();
    else
      SetProgress(current, std::nullopt, max);
    return;
  }
  int32_t coinPrice = 0;
  int32_t partsPrice = 0;
  const auto& price = next->Price;
  // The first soft currency entry is the coin price and the first entry that is not currency is
  // the part price. A kind missing from the list stays at 0 and so does not stand in the way of
  // the upgrade.
  const auto coin = std::find_if(price.begin(), price.end(), [](const auto& item) {
    return item.Type == Enums::Currency && item.Id == static_cast<int16_t>(CurrencyItemType::Soft);
  });
  if (coin != price.end()) coinPrice = coin->Value;
  const auto parts = std::find_if(price.begin(), price.end(), [](const auto& item) { return item.Type != Enums::Currency; });
  if (parts != price.end()) partsPrice = parts->Value;
  SetPrice(coinPrice);
  SetPartCounter(availableParts, partsPrice);
  SetUpgradeButtonVisible(true);
  // Exact amounts are enough: 300 coins meet a price of 300, while 4 parts against 5 do not. A
  // locked rod fails whatever is owned.
  const bool affordable = !rodLocked && coins >= coinPrice && availableParts >= partsPrice;
  if (!animate) {
    // The progress goes first because the highlight set by the status needs the gain section,
    // which the bar may spawn only now.
    SetProgress(current, next, max);
    SetUpgradeStatus(affordable);
    return;
  }
  // The row reads as unavailable while the bar fills. The answer worked out above is applied by
  // the callback, and the token check keeps a cancelled fill from switching the button on for
  // outdated values.
  SetUpgradeStatus(false);
  std::weak_ptr<RodParameterView> weak = engine::SharedOf(*this);
  SetProgressAsync(current, next, max, token, [weak, affordable, token] {
    if (auto self = weak.lock(); self && !token.IsCancellationRequested()) self->SetUpgradeStatus(affordable);
  }).Forget();
}

void RodParameterView::ClearPart() {
  SetUpgradeButtonVisible(false);
  SetUpgradeStatus(false);
  SetProgress(std::nullopt, std::nullopt, std::nullopt);
  if (_partsCounterText) _partsCounterText->SetText({});
  if (_partsFillBar) _partsFillBar->SetSizeDelta({0, _partsFillBar->sizeDelta().y});
}

void RodParameterView::SetInteractable(bool value) {
  // Kept because SetUpgradeStatus combines its argument with it. It starts as false, so an
  // affordable step does not show as available until true has been passed here.
  _interactableOverride = value;
  if (_upgradeButton) _upgradeButton->SetInteractable(value);
}

void RodParameterView::SetInfoPopupText(std::string text) {
  if (_infoPopupView) _infoPopupView->SetMessage(std::move(text));
}

void RodParameterView::SetRarity(ItemRarity rarity) {
  if (_iconBackground && _visualSettings) _iconBackground->material = _visualSettings->GetMaterialForRarity(rarity);
  if (_iconGlow && _cardsSettings) _iconGlow->SetColor(_cardsSettings->GetColorForRarity(rarity));
}

void RodParameterView::SetPrice(int32_t coinPrice) {
  if (!_buttonText) return;
  // A price of 0 or less gets the fixed free label, with no amount in it.
  if (coinPrice < 1) {
    _buttonText->SetText(FreeUpgradeButtonText);
    return;
  }
  const auto price = _localisation ? _localisation->GetLocalisedCurrency(static_cast<float>(coinPrice)) : std::to_string(coinPrice);
  _buttonText->SetText(platform::FormatText(UpgradeButtonFormat, price));
}

void RodParameterView::SetPartCounter(int32_t available, int32_t required) {
  // 3 parts of 12 give 0.25, and 15 of 12 are held at 1. A need below 1 counts as met, which also
  // avoids a division by zero.
  const float fill =
      required < 1 ? 1.0f : std::clamp(static_cast<float>(available) / static_cast<float>(required), 0.0f, 1.0f);
  if (_partsCounterText) _partsCounterText->SetText(platform::FormatText(PartCounterFormat, available, required));
  if (!_partsFillBar) return;
  const auto* parent = dynamic_cast<const engine::RectTransform*>(_partsFillBar->parent());
  // The parent's width is read at the call, so a later resize shows only after the next update. A
  // fill of 0.25 in a parent 200 wide gives 50; a parent without a rectangle gives 0.
  const float full = parent ? parent->rect().width : 0;
  _partsFillBar->SetSizeDelta({fill * full, _partsFillBar->sizeDelta().y});
}

void RodParameterView::SetUpgradeStatus(bool available) {
  available = available && _interactableOverride;
  ShowBarReadyForUpgrade(available);
  if (_iconArrow) _iconArrow->SetActive(available);
  if (_iconFrame) _iconFrame->SetActive(available);
  if (_upgradeButton) _upgradeButton->SetInteractable(available);
}

void RodParameterView::ShowBarReadyForUpgrade(bool value) {
  // The bar may not have spawned the section yet, or may have taken it back; then there is nothing
  // to highlight.
  if (!_secondProgressSection) return;
  auto animator = _secondProgressSection->gameObject().GetComponent<platform::ui::Animator>();
  if (!animator) {
    Orvendal::Logger::Log::Warn("Second progress bar section ({0}) has no animator", _secondProgressSection->gameObject().name());
    return;
  }
  animator->SetBool(BarUpgradeBoolHash, value);
}

std::optional<std::vector<ui::MultiProgressBar::ProgressEntry>> RodParameterView::ComposeProgress(const Step& current,
                                                                                                  const Step& next,
                                                                                                  const Step& max) const {
  if (!current || !max) return std::nullopt;
  const float reached = next ? next->NormalizedDisplayValue : current->NormalizedDisplayValue;
  // The entries are lengths, not end points, and add up to the maximum. Current 0.4, next 0.5 and
  // max 0.9 give 0.4, 0.1 and 0.4; without a next step they give 0.4, 0 and 0.5. The gain entry
  // stays even at zero length, so it keeps index 1.
  return std::vector<ui::MultiProgressBar::ProgressEntry>{
      {current->NormalizedDisplayValue, _currentColor},
      {next ? next->NormalizedDisplayValue - current->NormalizedDisplayValue : 0.0f, _upgradeColor},
      {max->NormalizedDisplayValue - reached, _maxUpgradeColor}};
}

std::optional<std::vector<ui::MultiTextView::TextEntry>> RodParameterView::ComposeText(const Step& current, const Step& next) const {
  // Only the current step is required here, so without a maximum the bar is empty but the text
  // still shows. Texts use DisplayValue, not the normalized value of the bar: 12 now and 15 next
  // read as 12 and +3.
  if (!current) return std::nullopt;
  std::vector<ui::MultiTextView::TextEntry> texts{
      {platform::FormatText(CurrentText, platform::FloatToString(current->DisplayValue)), _currentColor}};
  if (next)
    texts.push_back(
        {platform::FormatText(UpgradeText, platform::FloatToString(next->DisplayValue - current->DisplayValue)), _upgradeColor});
  return texts;
}

void RodParameterView::ShowTexts(const std::optional<std::vector<ui::MultiTextView::TextEntry>>& texts) {
  if (_textView) _textView->SetText(texts.value_or(std::vector<ui::MultiTextView::TextEntry>{}));
}

void RodParameterView::SetProgress(const Step& current, const Step& next, const Step& max) {
  if (_progressBar) _progressBar->SetProgress(ComposeProgress(current, next, max).value_or(std::vector<ui::MultiProgressBar::ProgressEntry>{}));
  ShowTexts(ComposeText(current, next));
}

async::Task<> RodParameterView::SetProgressAsync(Step current, Step next, Step max, async::CancellationToken token,
                                                 std::function<void()> onComplete) {
  return AnimateProgress(engine::SharedOf(*this), std::move(current), std::move(next), std::move(max), std::move(token),
                         std::move(onComplete));
}

// Static, with its parameters taken by value, because the coroutine goes on after the caller has
// returned. The frame holds `self` and so keeps the row alive through the waits, which a bare
// `this` would not.
async::Task<> RodParameterView::AnimateProgress(std::shared_ptr<RodParameterView> self, Step current, Step next, Step max,
                                                async::CancellationToken token, std::function<void()> onComplete) {
  self->_hasActiveProgressAnim = true;
  if (self->_iconAnimator) self->_iconAnimator->SetTrigger(IconUpgradeTriggerHash);
  // The first fill leaves the next step out, so the bar settles on the current value with a zero
  // gain before the second fill opens the gain section.
  const auto firstBar = self->ComposeProgress(current, std::nullopt, max).value_or(std::vector<ui::MultiProgressBar::ProgressEntry>{});
  const auto finalBar = self->ComposeProgress(current, next, max).value_or(std::vector<ui::MultiProgressBar::ProgressEntry>{});
  std::exception_ptr failure;
  try {
    self->ShowTexts(self->ComposeText(current, std::nullopt));
    if (self->_progressBar) {
      auto first = self->_progressBar->SetProgressAsync(firstBar, token);
      co_await first;
    }
    // A cancel during the first fill may end it without an exception, so the token is checked
    // before the gain is shown.
    if (!token.IsCancellationRequested()) {
      self->ShowTexts(self->ComposeText(current, next));
      if (self->_progressBar) {
        auto last = self->_progressBar->SetProgressAsync(finalBar, token);
        co_await last;
      }
    }
  } catch (...) {
    // Held back rather than thrown on at once, so that the running flag is cleared on this way out
    // too. A cancellation that arrives as an exception takes the same path.
    failure = std::current_exception();
  }
  // Cleared before the callback, which therefore already sees HasActiveProgressAnim as false.
  self->_hasActiveProgressAnim = false;
  if (failure) std::rethrow_exception(failure);
  if (token.IsCancellationRequested()) co_return;
  if (onComplete) onComplete();
}

// Takes the whole button object away, unlike SetInteractable, which leaves it on show and just
// blocks presses.
void RodParameterView::SetUpgradeButtonVisible(bool visible) {
  if (_upgradeButton) _upgradeButton->gameObject().SetActive(visible);
}

}  // namespace game::features::cards_menu
