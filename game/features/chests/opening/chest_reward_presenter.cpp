/*
 * Fills the chest-opening screen, runs the doubling by rewarded ad and tells the model when a
 * shown chest leaves the screen. SetView subscribes to the view and the ad values, then starts the
 * coroutine that hands over the data; ViewUnsubscribe ends it with RewardClaimed. The remaining
 * doubles and the renew time are shared state from which UpdateLabel builds the label. Both
 * coroutines keep their own copy of the alive flag, because the presenter may be gone when an
 * await returns.
 */
#include "game/features/chests/opening/chest_reward_presenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/features/cards/rod_card_data_factory.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/services/ads/ads_service.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/localisation_keys.h"
#include "game/ui/scene_mono_controller.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "platform/engine/application_quit.h"
#include "platform/reactive/frame_tick.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

// The types stand in the order of the constructor's parameters, so a change to one list needs the
// same change in the other.
ORV_DI_DEFINE_CONSTRUCTION(::game::features::chests::ChestRewardPresenter, ::game::features::chests::IChestRewardDataAccess,
                           ::game::player_state::IChestRewardModel, ::game::player_state::ICardsSystem,
                           ::game::player_state::IGameRulesBalancing, ::game::features::cards::RodCardDataFactory,
                           ::game::ui::ISceneMonoController, ::game::player_state::IEquippedLureCardsData,
                           ::game::player_state::IBoostersService, ::game::services::ads::IAdsService,
                           ::game::services::ads::IAdsLimitService, ::game::services::localisation::LocalisationDataProvider,
                           ::game::ui::InputLockController, ::game::features::chests::IChestRevealDraw);

namespace game::features::chests {

namespace {

using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
using platform::async::Task;
using services::ads::AdAvailabilityState;
using services::ads::AdShowState;

// The limit, the renew time, the availability check and the ad itself all go through this one
// placement, so they cannot drift apart.
const services::ads::AdPlacement& Placement = services::ads::AdvertisementPlacements::DoubleChest;

const char* ShowStateName(AdShowState state) {
  switch (state) {
    case AdShowState::Failed:
      return "Failed";
    case AdShowState::Canceled:
      return "Canceled";
    case AdShowState::Completed:
      return "Completed";
  }
  // Reached by a value outside the three named states, so the error text has a word for it too.
  return "Unknown";
}

void RecordNonFatal(const std::exception_ptr& failure) {
  Log::Error(failure);
  platform::sdk::CrashReporter::Current().RecordException(failure);
}

// Works on its own copy and puts nothing in place of a break: "Renew\r\nin" becomes "Renewin".
std::string WithoutLineBreaks(std::string text) {
  std::erase(text, '\n');
  std::erase(text, '\r');
  return text;
}

}  // namespace

// The card system, the balancing and the rod factory go straight into the cards builder. The
// cancellation source is linked to application quit, so quitting during an ad counts as a
// cancellation in DoubleByAdAsync.
ChestRewardPresenter::ChestRewardPresenter(
    std::shared_ptr<IChestRewardDataAccess> chests, std::shared_ptr<player_state::IChestRewardModel> model,
    std::shared_ptr<player_state::ICardsSystem> lureCards, std::shared_ptr<player_state::IGameRulesBalancing> balancing,
    std::shared_ptr<ChestCardsBuilder::RodCardFactory> rodCardFactory, std::shared_ptr<ui::ISceneMonoController> scene,
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure, std::shared_ptr<player_state::IBoostersService> boosters,
    std::shared_ptr<services::ads::IAdsService> ads, std::shared_ptr<services::ads::IAdsLimitService> adsLimits,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation, std::shared_ptr<ui::InputLockController> inputLock,
    std::shared_ptr<IChestRevealDraw> draw)
    : _chests(std::move(chests)),
      _model(std::move(model)),
      _cards(std::move(lureCards), std::move(balancing), std::move(rodCardFactory)),
      _scene(std::move(scene)),
      _equippedLure(std::move(equippedLure)),
      _boosters(std::move(boosters)),
      _ads(std::move(ads)),
      _adsLimits(std::move(adsLimits)),
      _localisation(std::move(localisation)),
      _inputLock(std::move(inputLock)),
      _draw(std::move(draw)),
      _cancellation(platform::async::CancellationTokenSource::CreateLinkedTokenSource({platform::engine::ApplicationQuit::Token()})) {}

// Clears the flag here too, for a presenter destroyed without Dispose; waiting coroutines read it
// through their own shared copy.
ChestRewardPresenter::~ChestRewardPresenter() {
  *_alive = false;
  // The frame tick calls a lambda that holds this, so it must not outlive the presenter.
  StopCountdown();
}

void ChestRewardPresenter::Dispose() {
  *_alive = false;
  // Makes a second Dispose harmless, as the source is cancelled and disposed just once.
  if (!_cancellation.IsDisposed()) {
    _cancellation.Cancel();
    _cancellation.Dispose();
  }
  BasePresenter::Dispose();
}

// Without a current chest the result is an empty data object, not null. The cards are shared with
// the view through _lastViewData, which is how ScaleShownAmounts later reaches the amounts on
// screen.
std::shared_ptr<const ChestRewardViewData> ChestRewardPresenter::CurrentChestViewData() {
  const auto chest = _chests->CurrentChestRewardData();
  auto data = std::make_shared<ChestRewardViewData>();
  if (chest) {
    data->ChestId = chest->ChestSpriteID;
    data->Cards = _cards.GetCardsData(chest->Rewards, _chests->ChestRewardSortData().value_or(ChestRewardSortData{}), *_draw);
    data->ChestOpenSource = chest->ChestOpenSource;
    data->RodToParts = chest->RodToPartsData;
  }
  _lastViewData = data;
  return data;
}

// With no chest available nothing is subscribed and _presented is not set, so this call causes no
// claim when the view leaves.
void ChestRewardPresenter::SetView(const std::shared_ptr<ChestRewardView>& view) {
  if (!_chests->IsChestRewardAvailable()) return;
  _presented = true;
  _viewSubscriptions.push_back(view->OnAdsPressed.Add([this] { DoubleByAdAsync().Forget(); }));
  _viewSubscriptions.push_back(view->OnShowSceneRequested.Add([this] { _scene->SetGameSceneVisibility(true); }));

  // Must exist before the subscriptions below, since UpdateLabel returns early while it is null.
  _doublesLeft = std::make_unique<platform::reactive::ReactiveProperty<int32_t>>(
      _adsLimits->GetAvailableLimit(Placement));
  // The label follows the latest of both values; the count greets at once, the renew time once it is known.
  Disposables.push_back(_ads->GetTimeToAdsRenew(Placement)->Subscribe([this](platform::DateTime renewAt) {
    // Stored as whole seconds from CustomDate's zero point, the scale of CustomDate::Now(), so the
    // countdown can subtract the two directly.
    _renewTime = CustomDate::ToWholeSeconds(renewAt - CustomDate::DateTimeFromSeconds(0));
    UpdateLabel();
  }));
  Disposables.push_back(_doublesLeft->Subscribe([this](int32_t) { UpdateLabel(); }));
  Disposables.push_back(platform::Disposable::Create([this] { StopCountdown(); }));

  // Comes last because the presentation reads _doublesLeft for the state of the button.
  StartPresentationAsync(view).Forget();
}

Task<> ChestRewardPresenter::StartPresentationAsync(std::shared_ptr<ChestRewardView> view) {
  auto alive = _alive;
  // The game scene stays hidden until the view raises OnShowSceneRequested.
  _scene->SetGameSceneVisibility(false);
  const auto data = CurrentChestViewData();
  view->SetData(data);
  view->UpdateLureCardPanel(_equippedLure->EquippedLure().Value());
  std::vector<player_state::BoosterDataPtr> boosters;
  for (const auto& [type, booster] : _boosters->Boosters()) boosters.push_back(booster);
  view->UpdateBoostersData(std::move(boosters));
  const auto chest = _chests->CurrentChestRewardData();
  view->SetDoubleButtonVisible(chest && chest->HasDoubleFeature);
  const auto available = co_await _ads->CheckAvailableAsync(Placement, platform::async::CancellationToken::None(), false);
  // The flag is tested first, because View is a member and may be read only while the presenter
  // exists. A different view means this presentation is outdated.
  if (!*alive || View != view) co_return;
  view->SetDoubleButtonInteractable(available == AdAvailabilityState::Available && _doublesLeft && _doublesLeft->Value() > 0);
}

// Shows the number of doubles while at least one is left, otherwise a countdown to the renewal.
// Runs on every change of either value.
void ChestRewardPresenter::UpdateLabel() {
  if (!_doublesLeft || !View) return;
  if (_doublesLeft->Value() >= 1) {
    // A tick left running would overwrite the number on the next frame.
    StopCountdown();
    View->SetAdsAvailableText(std::to_string(_doublesLeft->Value()) +
                              _localisation->GetTutorialText(std::string(services::localisation::LocalisationKeys::DoublesLeft)));
    return;
  }
  auto draw = [this] {
    if (!View) return;
    // Held at zero once the time has passed: a renewal at 1000 seen at 940 shows 60 seconds, seen
    // at 1005 it shows 0. _renewTime is read on each draw, so a later update needs no new tick.
    const auto seconds = std::max(0, _renewTime - CustomDate::Now());
    View->SetAdsAvailableText(WithoutLineBreaks(_localisation->GetTutorialText(std::string(services::localisation::LocalisationKeys::DoublesRenew))) +
                              _localisation->GetLocalisedTimeTwoValuesFormat(seconds));
  };
  draw();
  // Registered once; further calls during the countdown redraw without adding a second tick.
  if (!_countdown) _countdown = platform::reactive::FrameTick::Register(draw);
}

void ChestRewardPresenter::StopCountdown() {
  // Empties the member before disposing, so the several places that stop the countdown can do so
  // in any order.
  if (auto countdown = std::exchange(_countdown, nullptr)) countdown->Dispose();
}

void ChestRewardPresenter::ScaleShownAmounts(int32_t factor, int32_t divisor) {
  if (!_lastViewData) return;
  // Multiplies before dividing, so the undo is exact: 5 with factor 2 becomes 10, and 10 with
  // divisor 2 becomes 5 again.
  for (const auto& card : _lastViewData->Cards) card->Amount.SetValue(card->Amount.Value() * factor / divisor);
}

// Locks the input, plays the ad, doubles the shown amounts ahead of the server's answer and takes
// that back if storing fails. The button stays disabled afterwards, since nothing here enables it
// again.
Task<> ChestRewardPresenter::DoubleByAdAsync() {
  // Held locally: the presenter may be disposed and freed while the ad plays.
  auto alive = _alive;
  auto inputLock = _inputLock;
  auto ads = _ads;
  if (View) View->SetDoubleButtonInteractable(false);
  inputLock->RemoveAllHoles();
  inputLock->Activate();
  bool doubled = false;
  std::exception_ptr failure;
  try {
    const auto available = co_await ads->CheckAvailableAsync(Placement, platform::async::CancellationToken::None(), true);
    if (available != AdAvailabilityState::Available)
      throw platform::InvalidOperationException(platform::FormatText("Ads for {0} placement is unavailable", Placement.Id));
    const auto shown = co_await ads->ShowRewardedAsync(Placement, platform::async::CancellationToken::None());
    // The flag comes first, as _cancellation is a member of a presenter that may be gone. This
    // exit skips the end of the method, so it has to release the input lock itself.
    if (!*alive || _cancellation.IsDisposed() || _cancellation.IsCancellationRequested()) {
      inputLock->Deactivate();
      co_return;
    }
    // A canceled or failed ad takes the same path as an error: it is recorded, and the amounts
    // stay as they were.
    if (shown != AdShowState::Completed)
      throw platform::InvalidOperationException(
          platform::FormatText("Ads watch status for {0} placement is {1}", Placement.Id, ShowStateName(shown)));
    ScaleShownAmounts(2, 1);
    if (_doublesLeft) _doublesLeft->SetValue(_doublesLeft->Value() - 1);
    // Set before the await, so a failed store is undone below, while a failure before this point
    // has nothing to undo.
    doubled = true;
    co_await _model->DoubleAndStoreReward();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // The server kept the undoubled rewards: the screen shows them again.
    if (doubled && *alive) {
      ScaleShownAmounts(1, 2);
      // Raising the count also redraws the label: going from 1 to 0 had started the countdown, and
      // back at 1 the number returns.
      if (_doublesLeft) _doublesLeft->SetValue(_doublesLeft->Value() + 1);
    }
    RecordNonFatal(failure);
  }
  inputLock->Deactivate();
}

void ChestRewardPresenter::ViewUnsubscribe(const std::shared_ptr<ChestRewardView>&) {
  // The list is taken out of the member first, so the loop works on its own copy and the member is
  // already empty.
  for (auto& subscription : std::exchange(_viewSubscriptions, {}))
    if (subscription) subscription->Dispose();
  StopCountdown();
  // The flag is cleared as it is read, so each presented chest is reported as claimed once, even
  // if this runs again.
  if (std::exchange(_presented, false)) _model->RewardClaimed();
}

}  // namespace game::features::chests
