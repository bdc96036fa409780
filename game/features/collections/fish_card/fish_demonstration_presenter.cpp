/*
 * Connects the fish card's view to the collection data and the screens around it. The view entry's
 * state is the gate: enabled, it fills the card and listens for fish changes; disabled, it stops
 * listening. Data runs from _data through the localisation into one FishDemonstrationViewData and
 * on to the view, while button events go back to the model or the page systems. Claiming is a
 * coroutine that can outlive the showing and even the presenter, so after each wait it checks
 * _alive and then IsOpen.
 */
#include "game/features/collections/fish_card/fish_demonstration_presenter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "game/features/collections/fish_card/fish_demonstration_data.h"
#include "game/features/collections/fish_card/fish_demonstration_model.h"
#include "game/features/collections/fish_card/fish_demonstration_view.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/resources_bar.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/foundation/log.h"
#include "platform/async/cancellation.h"
#include "platform/async/frame_awaitables.h"

namespace game::features::collections {

namespace {

using Orvendal::Logger::Log;
namespace Enums = ::Common::Base::Types::Enums;

// Points are whole in the text; a stored value past the 32-bit range is
// clamped first, since converting it would be undefined.
int32_t WholePoints(double points) {
  // std::clamp passes NaN through, since comparisons with it are false, and the cast below would
  // then be undefined.
  if (std::isnan(points)) return 0;
  // A double holds both 32-bit limits exactly, so the clamped value fits the cast. 12.9 gives 12,
  // -12.9 gives -12 and 1e12 gives 2147483647.
  constexpr double low = std::numeric_limits<int32_t>::min();
  constexpr double high = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(std::clamp(points, low, high)));
}

}  // namespace

FishDemonstrationPresenter::FishDemonstrationPresenter(
    std::shared_ptr<IFishDemonstrationModel> model, std::shared_ptr<IFishDemonstrationData> data,
    std::shared_ptr<ui::IScreensModel> screensModel, std::shared_ptr<ui::ILuresMenuModel> luresMenuModel,
    std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenuViewEntrySystem,
    std::shared_ptr<FishCollectionsPageSystem> fishCollectionsPageSystem,
    std::shared_ptr<ui::FishDemonstrationViewEntryData> viewEntryData, std::shared_ptr<IFishDemonstrationView> view,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyMechanics,
    std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController,
    std::shared_ptr<platform::async::CancellationTokenSource> appLifetime)
    : _model(std::move(model)),
      _data(std::move(data)),
      _screensModel(std::move(screensModel)),
      _luresMenuModel(std::move(luresMenuModel)),
      _luresMenuViewEntrySystem(std::move(luresMenuViewEntrySystem)),
      _fishCollectionsPageSystem(std::move(fishCollectionsPageSystem)),
      _viewEntryData(std::move(viewEntryData)),
      _view(std::move(view)),
      _localisation(std::move(localisation)),
      _flyMechanics(std::move(flyMechanics)),
      _resourcesModelViewController(std::move(resourcesModelViewController)),
      _cancellationService(std::move(appLifetime)) {
  // The handler reaches _data, _view and _localisation, so it is subscribed only once the
  // initialiser list has filled them. It captures a bare this, as do the button handlers, which is
  // why the destructor has to dispose them.
  _viewEntryStateSubscription =
      _viewEntryData->State().Subscribe([this](const ui::FishDemonstrationViewEntryState& state) { OnViewEntryState(state); });
  // Next and previous only ask the model; the card itself is refilled through the subscription to
  // _data's fish.
  _viewSubscriptions = {
      _view->OnNextFishClicked().Add([this] { _model->SelectNextFish(); }),
      _view->OnPreviousFishClicked().Add([this] { _model->SelectPreviousFish(); }),
      _view->OnClaimClicked().Add([this] { OnClaimClicked(); }),
      _view->OnGoToLureClicked().Add([this] { OnGoToLureClicked(); }),
      _view->OnCloseClicked().Add([this] { _fishCollectionsPageSystem->ShowFishAlbumScreen(); }),
  };
}

FishDemonstrationPresenter::~FishDemonstrationPresenter() { Dispose(); }

// Can run twice, by an explicit call and again from the destructor: the exchanges leave the fields
// empty, so the second run finds nothing to dispose.
void FishDemonstrationPresenter::Dispose() {
  *_alive = false;
  if (auto subscription = std::exchange(_viewEntryStateSubscription, nullptr)) subscription->Dispose();
  ReleaseFishSubscription();
  for (auto& subscription : std::exchange(_viewSubscriptions, {}))
    if (subscription) subscription->Dispose();
}

void FishDemonstrationPresenter::ReleaseFishSubscription() {
  if (auto subscription = std::exchange(_fishChangedSubscription, nullptr)) subscription->Dispose();
}

void FishDemonstrationPresenter::OnViewEntryState(const ui::FishDemonstrationViewEntryState& state) {
  // Comes before the Enabled check so that a closing entry also drops its subscription and later
  // fish changes no longer write to the card.
  ReleaseFishSubscription();
  if (!state.Enabled) return;
  // The entry notifies each opening, open or not: one subscription at a time.
  _fishChangedSubscription = _data->Fish().Skip(1).Subscribe([this](const CollectionsFishData&) { Populate(); });
  // Skip(1) drops the subscription's first value, so the fish already selected is shown by this
  // call.
  Populate();
}

bool FishDemonstrationPresenter::IsOpen() const { return _viewEntryData->State().Value().Enabled; }

// A point without a label keeps its length and gets an empty text.
RulerPointFormattedData FishDemonstrationPresenter::FormatRulerPoint(const RulerPointData& point) const {
  return {point.Length, point.HasLabel ? _localisation->GetLocalisedRankedLength(point.Length, point.Digits,
                                                                                 services::localisation::MeasurementRank::Auto)
                                       : std::string()};
}

void FishDemonstrationPresenter::Populate() {
  const auto fish = _data->Fish().Value();
  // With an empty fish the card keeps whatever it showed before, buttons included.
  if (fish.IsEmpty()) return;
  FishDemonstrationViewData viewData;
  viewData.LureCard = _data->LureCard();
  viewData.FishName = fish.Name;
  viewData.LocationName = _data->LocationName();
  viewData.Rarity = fish.ItemRarity;
  viewData.StarsData = _data->StarsData();
  // The maximum comes from the view's star row, so the text and the drawn slots agree.
  viewData.StarsText = _localisation->GetLocalisedStarsAmount(fish.Stars, _view->MaxStars(), "");
  for (const auto& point : _data->RulerPoints()) viewData.RulerPoints.push_back(FormatRulerPoint(point));
  // The ruler's end mark stands for the best length: one text for both.
  if (!viewData.RulerPoints.empty()) viewData.BestLenght = viewData.RulerPoints.back().Label;
  viewData.BestWeight = _localisation->GetLocalisedWeight(static_cast<float>(fish.BestWeight), 4, "");
  viewData.BestScore = _localisation->GetLocalisedPointsAsString(WholePoints(fish.BestScore));
  viewData.FishCount = std::to_string(fish.CaughtNum);
  _view->SetViewData(viewData);
  // Follows the texts and also makes the claim button pressable again, whatever state the previous
  // fish left it in.
  _view->SetButton(fish.HasReward, RewardsText());
}

// Joins the texts of all rewards with single spaces, so two rewards read as "A B". The view hides
// the reward line both for nullopt and for an empty text.
std::optional<std::string> FishDemonstrationPresenter::RewardsText() const {
  const auto& rewards = _data->FishRewards();
  if (rewards.empty()) return std::nullopt;
  std::string text;
  for (const auto& reward : rewards) {
    if (!text.empty()) text += ' ';
    text += _localisation->GetLocalisedAmountWithIcon(reward, "{0}");
  }
  return text;
}

// Nothing awaits the routine, so it has to catch its own exceptions.
void FishDemonstrationPresenter::OnClaimClicked() { ClaimRoutine().Forget(); }

platform::async::Task<> FishDemonstrationPresenter::ClaimRoutine() {
  // This copy lives in the coroutine's frame, so the flag can still be read after the presenter is
  // destroyed.
  const auto alive = _alive;
  try {
    // Keeps a second press from starting another claim while this one is awaited; SetButton lifts
    // the block.
    _view->ToggleClaimInteractability(false);
    auto claim = _model->ClaimReward();
    const bool granted = co_await claim;
    // The flag has to be tested first: IsOpen reads a member, which may no longer exist once the
    // flag is false.
    if (!*alive || !IsOpen()) co_return;
    // A refused claim flies nothing: the claim stays pressable with its line.
    if (!granted) {
      _view->SetButton(_data->Fish().Value().HasReward, RewardsText());
      co_return;
    }
    const auto bar = _resourcesModelViewController;
    bar->Show(_view->SortingOrder(), true);
    bar->ShowAvatar(false);
    bar->TogglePlusButtons(false);
    // A reward without a currency item has nothing to fly.
    if (const auto& rewards = _data->FishRewards(); !rewards.empty()) {
      // Only the first reward flies, even when the line lists several. Any currency other than
      // Hard takes the soft currency's flying element.
      const auto currency = static_cast<Enums::CurrencyItemType>(rewards.front().Id);
      const bool hard = currency == Enums::CurrencyItemType::Hard;
      _flyMechanics->Fly(ui::TailedItemToPointFlyMechanicsParams(
          _view->GetRewardIconRectTransform(), bar->GetCurrencyIcon(currency),
          services::balancing::FlyToResourceGroupEffectVariant::ChestReward,
          hard ? ui::FlyingElementUiDestinationUtils::HardCurrencyFlyingElementType
               : ui::FlyingElementUiDestinationUtils::SoftCurrencyFlyingElementType));
    }
    // Passing no text hides the reward line, whichever button HasReward now selects.
    _view->SetButton(_data->Fish().Value().HasReward, std::nullopt);
    // Built outside the co_await: g++ 12 destroys an owning closure built
    // inside a co_await expression twice.
    std::function<bool()> landed = [flights = _flyMechanics, appLifetime = _cancellationService] {
      // The closure owns copies of both pointers, so polling touches no member of the presenter.
      // It asks the service about active animations as a whole, not about this flight alone, and a
      // null lifetime leaves the flights as the only way to end the wait.
      return !flights->HasActiveAnimations().Value() || (appLifetime && appLifetime->IsCancellationRequested());
    };
    co_await platform::async::WaitUntil(std::move(landed));
    // The card closed meanwhile: whatever shows now owns the bar.
    if (!*alive || !IsOpen()) co_return;
    // Reached only while the card is still open; takes back the Show and the hidden plus buttons
    // from before the flight.
    bar->Hide();
    bar->TogglePlusButtons(true);
  } catch (...) {
    Log::Error(std::current_exception());
  }
}

void FishDemonstrationPresenter::OnGoToLureClicked() {
  // Read before the page changes, so the request names the fish the card was showing even if
  // leaving alters the selection.
  const int16_t fishId = _data->Fish().Value().ID;
  _fishCollectionsPageSystem->ReturnToMainScreen();
  // The request is stored before the menu's entry is activated, so it is already in place when the
  // menu opens. The fish's own ID serves as the requested item's id.
  _luresMenuModel->SetRequestedItemId(fishId);
  _screensModel->ActivatePage(ui::ScreenPageType::CardsMenu);
  _luresMenuViewEntrySystem->Activate();
}

}  // namespace game::features::collections
