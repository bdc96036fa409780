/*
 * Drives the upgrade screen of one lure card: assigning a card fills the texts, stars, statistics
 * and button, and a press raises an event that an outside listener answers through OnUpgraded or
 * OnUpgradeFailed. The screen itself never buys anything; it only asks the card service whether
 * the upgrade can be purchased. Construct must run before a card is assigned, because
 * OnDataAssigned uses the injected services unchecked. Both buttons go through ProcessInput, so
 * they share one busy flag. After an upgrade, control passes from OnUpgraded to the flying icon,
 * then to OnExperienceArrived and, after a delay, to Hide.
 */
#include "game/features/cards_menu/lure_upgrade_screen.h"

#include <string>
#include <utility>

#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/resources_bar.h"
#include "game/ui/result_widget_faces.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;
namespace ps = game::player_state;

// ---- LureStat ----

LureStat::LureStat(const LureStat& other)
    : SimpleModelViewController(other), _valueText(other._valueText), _nextValueText(other._nextValueText) {}

// The copy constructor takes the source's pointers as they are; this step then turns them to the
// clone's own texts. A new element field needs a line in both places, or the clone would go on
// writing to the source's element.
void LureStat::OnCloned(const engine::CloneMap& map) {
  SimpleModelViewController::OnCloned(map);
  map.Remap(_valueText);
  map.Remap(_nextValueText);
}

// An empty NextValue hides the second text instead of blanking it, and the text is only written
// while its object is shown. Either text may be absent.
void LureStat::UpdateModel(LureStatModel model) {
  if (_valueText) _valueText->SetText(model.Value);
  if (!_nextValueText) return;
  _nextValueText->gameObject().SetActive(!model.NextValue.empty());
  if (!model.NextValue.empty()) _nextValueText->SetText(model.NextValue);
}

// ---- LureStatsModelViewController ----

LureStatsModelViewController::LureStatsModelViewController(const LureStatsModelViewController& other)
    : SimpleModelViewController(other),
      _weight(other._weight),
      _health(other._health),
      _experience(other._experience),
      _probability(other._probability) {}

void LureStatsModelViewController::OnCloned(const engine::CloneMap& map) {
  SimpleModelViewController::OnCloned(map);
  map.Remap(_weight);
  map.Remap(_health);
  map.Remap(_experience);
  map.Remap(_probability);
}

void LureStatsModelViewController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &LureStatsModelViewController::Construct, container, arguments);
}

// Both services are kept for later; UpdateModel calls the card service without a null check, so it
// relies on this having run.
void LureStatsModelViewController::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                                             std::shared_ptr<ps::ICardsUpgradeSystem> cardsUpgradeSystem) {
  _localisationDataProvider = std::move(localisationDataProvider);
  _cardsUpgradeSystem = std::move(cardsUpgradeSystem);
}

// Shows the block first, even when there is no card. Without a card or an experience row it stops
// there and the row keeps its last content.
void LureStatsModelViewController::UpdateModel(LureStatsViewModel viewModel) {
  gameObject().SetActive(true);
  if (!_experience || !viewModel.Card) return;
  const auto& card = *viewModel.Card;
  LureStatModel experience;
  // A NextAreaPoint of 40 on a purchasable card gives "+40XP". With 0 points, or when the upgrade
  // cannot be purchased, NextValue stays empty and LureStat hides that text.
  if (_cardsUpgradeSystem->CanPurchaseUpgrade(card) && card.UpgradeInfo.NextAreaPoint > 0)
    experience.NextValue = "+" + std::to_string(card.UpgradeInfo.NextAreaPoint) + "XP";
  _experience->UpdateModel(std::move(experience));
}

// ---- LureUpgradeScreen ----

LureUpgradeScreen::LureUpgradeScreen(const LureUpgradeScreen& other)
    : ModelViewController(other),
      _backButton(other._backButton),
      _upgradeButton(other._upgradeButton),
      _upgradeButtonView(other._upgradeButtonView),
      _cardView(other._cardView),
      _statsBlock(other._statsBlock),
      _expIconMover(other._expIconMover),
      _starsList(other._starsList),
      _starsText(other._starsText),
      _bestPointsText(other._bestPointsText),
      _upgradeEffects(other._upgradeEffects),
      _canvas(other._canvas),
      hideDelayAfterUpgrade(other.hideDelayAfterUpgrade) {
  // Drops the card that came over with the base copy, so the new screen starts without data.
  ClearData();
}

void LureUpgradeScreen::OnCloned(const engine::CloneMap& map) {
  ModelViewController::OnCloned(map);
  map.Remap(_backButton);
  map.Remap(_upgradeButton);
  map.Remap(_upgradeButtonView);
  map.Remap(_cardView);
  map.Remap(_statsBlock);
  map.Remap(_expIconMover);
  // This member is held by its interface type, hence RemapFace in place of Remap.
  map.RemapFace(_starsList);
  map.Remap(_starsText);
  map.Remap(_bestPointsText);
  for (auto& effect : _upgradeEffects) map.Remap(effect);
  map.Remap(_canvas);
}

void LureUpgradeScreen::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &LureUpgradeScreen::Construct, container, arguments);
}

// The services are stored before the button handlers are attached, since those handlers lead to
// code that uses them. Missing buttons are skipped, which leaves the screen without that way of
// input.
void LureUpgradeScreen::Construct(std::shared_ptr<ui::ResourcesModelViewController> resourcesController,
                                  std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                                  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                  std::shared_ptr<ps::ICardsUpgradeSystem> cardsUpgradeSystem) {
  _resourcesController = std::move(resourcesController);
  _localisationDataProvider = std::move(localisationDataProvider);
  _coroutineManager = std::move(coroutineManager);
  _cardsUpgradeSystem = std::move(cardsUpgradeSystem);
  // The experience icon flies on the screen's routine host, silently.
  if (_expIconMover) _expIconMover->Construct(_coroutineManager, nullptr, nullptr);
  if (_backButton) _backButton->onClick += platform::Action(this, &LureUpgradeScreen::OnBackButton);
  if (_upgradeButton) _upgradeButton->onClick += platform::Action(this, &LureUpgradeScreen::OnUpgradeButton);
}

void LureUpgradeScreen::Show() {
  ModelViewController::Show();
  const auto& card = Model();
  // Show checks the purchase again, because the player's means may have changed since the card was
  // assigned. Without a card the button is disabled.
  if (_upgradeButton) _upgradeButton->SetInteractable(card && _cardsUpgradeSystem->CanPurchaseUpgrade(*card));
  if (!_resourcesController) return;
  // The resources bar takes this screen's canvas order, or 0 when there is no canvas.
  _resourcesController->Show(_canvas ? _canvas->sortingOrder() : 0, false);
  // The experience gained is drawn when the flying icon arrives.
  _resourcesController->multiplyPlayerInfo().GetProgressBar()->SwitchToManualUpdate();
}

// Undoes Show: the level bar gets its own update mode back, otherwise it would stay manual for the
// other screens that use the same controller.
void LureUpgradeScreen::Hide(bool skipAnimation) {
  ModelViewController::Hide(skipAnimation);
  if (!_resourcesController) return;
  _resourcesController->Hide(true);
  _resourcesController->multiplyPlayerInfo().GetProgressBar()->RestoreUpdateMode();
}

// Refreshes every part from the card. A null card returns at once and leaves the parts as they
// were.
void LureUpgradeScreen::OnDataAssigned() {
  const auto& card = Model();
  if (!card) return;
  const bool canUpgrade = _cardsUpgradeSystem->CanPurchaseUpgrade(*card);
  if (_cardView) _cardView->SetData(card);
  if (_statsBlock) _statsBlock->UpdateModel(LureStatsViewModel{card});
  const auto& best = card->HighScoresInfo;
  if (_bestPointsText) _bestPointsText->SetText(_localisationDataProvider->GetLocalisedPointsWithIcon(best.BiggestFishPoints));
  if (_starsText)
    _starsText->SetText(_localisationDataProvider->GetLocalisedKey("My Best: ") +
                        _localisationDataProvider->GetLocalisedStarsAmount(best.BiggestFishStars, BestStarsShown, ""));
  // The stars row takes a FishData, so the best catch's star count is passed as its level: a best
  // of 4 stars arrives as CurrentItemLevel 4.
  if (_starsList) {
    ps::FishData fish;
    fish.ItemId = card->ItemId;
    fish.CurrentItemLevel = best.BiggestFishStars;
    _starsList->UpdateModel(std::move(fish));
  }
  if (_upgradeButton) _upgradeButton->SetInteractable(canUpgrade);
  // The button view is set up only once it has a model of its own. The price text combines the
  // soft and hard prices of the next level.
  if (_upgradeButtonView && _upgradeButtonView->Model()) {
    const auto& upgrade = card->UpgradeInfo;
    _upgradeButtonView->Model()->Setup(_localisationDataProvider->GetLocalisedKey("Upgrade"),
                                       _localisationDataProvider->GetLocalisedKeyAndPrice("", upgrade.UpgradeSoftPrice,
                                                                                          upgrade.UpgradeHardPrice, "", ""),
                                       canUpgrade, upgrade.CanReachNextLevel, canUpgrade, true);
  }
}

// The new card is assigned first, so the texts already show the new level while the effects play.
// The busy flag is not cleared by this method itself, and the screen goes on to hide.
void LureUpgradeScreen::OnUpgraded(ps::LureCardPtr card) {
  AssignData(std::move(card));
  for (const auto& effect : _upgradeEffects)
    if (effect) effect->Play();
  // With nothing to fly or nowhere to fly to, the arrival step runs at once, so the bar is still
  // updated and the screen still hides.
  if (!_expIconMover || !_resourcesController) {
    OnExperienceArrived();
    return;
  }
  std::shared_ptr<engine::Transform> target;
  // Aims at the level icon when there is one, else at the resources bar itself.
  if (auto* icon = _resourcesController->GetLevelIcon()) target = engine::SharedOf(*icon);
  if (!target) target = engine::SharedOf(_resourcesController->transform());
  // The callback holds only a weak pointer, so a flight that ends after the screen is gone does
  // nothing.
  _expIconMover->Move(1, std::move(target), [weak = Weak()] {
    if (const auto self = weak.lock()) self->OnExperienceArrived();
  });
}

// Show put the level bar into manual mode, so this explicit call is what makes the gained
// experience visible.
void LureUpgradeScreen::OnExperienceArrived() {
  if (_resourcesController) _resourcesController->multiplyPlayerInfo().GetProgressBar()->UpdateVisuals();
  // With the default delay of 0.5 the player sees the updated bar for half a second before the
  // screen hides. Besides the weak pointer the callback tests IsDestroyed, because a destroyed
  // object can still be held by someone.
  _coroutineManager->DelayedCall(hideDelayAfterUpgrade, [weak = Weak()] {
    if (const auto self = weak.lock(); self && !self->IsDestroyed()) self->Hide();
  });
}

std::weak_ptr<LureUpgradeScreen> LureUpgradeScreen::Weak() { return engine::SharedOf(*this); }

// The flag is set before the action runs. A listener that calls OnUpgradeFailed from within the
// action therefore leaves the screen free again; setting the flag afterwards would lock it.
void LureUpgradeScreen::ProcessInput(const std::function<void()>& action) {
  if (_isBusy) return;
  _isBusy = true;
  action();
}

// Listeners hear of the press before the screen hides, so they still find it in its shown state.
void LureUpgradeScreen::OnBackButton() {
  ProcessInput([this] {
    BackButtonClicked();
    Hide();
  });
}

// Passes the card held at the moment of the press.
void LureUpgradeScreen::OnUpgradeButton() {
  ProcessInput([this] { UpgradeButtonClicked(Model()); });
}

}  // namespace game::features::cards_menu
