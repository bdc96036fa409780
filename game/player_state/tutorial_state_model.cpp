/*
 * Mirrors the inventory's tutorial items into reactive values and reports completed milestones to
 * the server. The constructor copies the stored values and then subscribes, so local writes and
 * server deltas reach observers by one path: inventory event, handler, reactive value. Milestone
 * methods write to the inventory before calling the network handler (PassTutorialAsync only on
 * request), and a failed call does not undo the write. Offer availability is computed separately
 * from the shop, when the additional-data milestone fires and again on purchase.
 */
#include "game/player_state/tutorial_state_model.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_response_container.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/shop_items.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"

namespace game::player_state {

using Orvendal::Logger::Log;
using platform::async::Task;
using platform::engine::EngineLog;
using CustomErrorCode = ::Common::Protocol::CustomErrorCode;

namespace {

// The server call of a milestone: a failure is logged and rethrown.
Task<void> Logged(Task<void> call) {
  try {
    co_await call;
  } catch (...) {
    Log::Error("{0}", platform::ExceptionToString(std::current_exception()));
    throw;
  }
}

// No caller receives the failure: it goes to the unobserved-error sink.
void FireAndForget(Task<void> call) { Logged(std::move(call)).Forget(); }

// Counts the call as unanswered until it ends, however it ends.
Task<void> Unanswered(Task<void> call, std::shared_ptr<int> count) {
  // The count is shared, not a reference into the model, because the call may end after the model
  // is gone. The guard's destructor lowers it on success and on an exception alike; a count left
  // raised would keep later deltas blocked.
  ++*count;
  struct Answered {
    std::shared_ptr<int> count;
    ~Answered() { --*count; }
  } answered{std::move(count)};
  co_await call;
}

}  // namespace

// Stores a reference to the value inside the handler, so the value must be a member of this model:
// the destructor disposes the subscription before the members go away.
template <class T, class Arg, class Map>
void TutorialStateModel::Follow(platform::reactive::ReactiveProperty<T>& value, platform::Event<Arg>& event, Map map) {
  _subscriptions.Add(event.Add([&value, map](Arg changed) { value.SetValue(map(changed)); }));
}

TutorialStateModel::TutorialStateModel(std::shared_ptr<UserInventory> userInventory,
                                       std::shared_ptr<IShopModel> shopModel,
                                       std::shared_ptr<IGameRulesBalancing> gameBalancingProvider,
                                       std::shared_ptr<startup::AppEventsData> appEventsData,
                                       std::shared_ptr<player_state::IChestsService> chestsService,
                                       std::shared_ptr<ITutorialNetworkHandler> tutorialNetworkHandler)
    : _userInventory(std::move(userInventory)),
      _shopModel(std::move(shopModel)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _appEventsData(std::move(appEventsData)),
      _chestsService(std::move(chestsService)),
      _tutorialNetworkHandler(std::move(tutorialNetworkHandler)) {
  UserInventory& inventory = *_userInventory;
  const auto same = [](auto v) { return v; };
  const TutorialPassingType progress = inventory.GetTutorialProgress();
  // The events report only changes, so the stored values are copied in before any handler is
  // attached.
  _tutorialPassed.SetValue(inventory.GetTutorialPassed());
  _currentStep.SetValue(inventory.GetTutorialStep());
  _fishingSuccess.SetValue(inventory.GetFishingSuccessCount());
  _duelsPlayed.SetValue(inventory.GetDuelsCount());
  _duelsWon.SetValue(inventory.GetDuelWinsCount());
  _masterDuelsWon.SetValue(inventory.GetMasterDuelWinsCount());
  _lureMenuVisited.SetValue(inventory.GetLureMenuVisited());
  _questsTutorialCompleted.SetValue(inventory.GetQuestsTutorCompleted());
  _lureUpgradeTutorialCompleted.SetValue(inventory.GetLureUpgradeTutorCompleted());
  _dailyChallengeFirstPlaceTutorCompleted.SetValue(inventory.GetDailyChallengeFirstPlaceTutorCompleted());
  _championshipTutorialPassed.SetValue(IsChampionshipTutorialPassed(progress));
  _firstChampionshipTutorialCompleted.SetValue(IsFirstChampionshipTutorialPassed(progress));
  _starsTutorialCompleted.SetValue(inventory.GetStarsTutorCompleted());
  _userLevel.SetValue(inventory.GetLevel());
  _rodSelectionTutorialPassed.SetValue(IsRodSelectionTutorialPassed(progress));

  Follow(_tutorialPassed, inventory.OnTutorialCompleted, same);
  // A reply that lands while a later step completed here is unanswered
  // carries the server's step from before that one: followed, it would
  // bring the later step's lesson back and have it completed and sent again.
  _subscriptions.Add(inventory.OnTutorialStepChanged.Add([this](TutorialStepsEnum step) {
    // Example: steps 1 and 2 are completed here, so the count is 2. A delta of 1 is below 2 and is
    // dropped; a delta of 2 passes. After both answers the count is 0, and even a delta back to 1
    // is followed.
    if (*_unansweredSteps > 0 && step < _completedStep) return;
    _currentStep.SetValue(step);
  }));
  Follow(_fishingSuccess, inventory.FishingSuccessCounterChanged, same);
  Follow(_duelsPlayed, inventory.DuelsCounterChanged, same);
  Follow(_duelsWon, inventory.DuelsWinCounterChanged, same);
  Follow(_masterDuelsWon, inventory.MasterDuelsWinCounterChanged, same);
  Follow(_lureMenuVisited, inventory.LureMenuVisitedChanged, same);
  Follow(_questsTutorialCompleted, inventory.QuestsTutorChanged, same);
  Follow(_lureUpgradeTutorialCompleted, inventory.LureUpgradeTutorChanged, same);
  Follow(_dailyChallengeFirstPlaceTutorCompleted, inventory.DailyChallengeFirstPlaceTutorChanged, same);
  // Three values follow this one progress event, each testing its own flag in the bit mask: a
  // progress of 10 makes all three true, 1 makes them all false.
  Follow(_championshipTutorialPassed, inventory.OnTutorialProgressChanged, &IsChampionshipTutorialPassed);
  Follow(_firstChampionshipTutorialCompleted, inventory.OnTutorialProgressChanged, &IsFirstChampionshipTutorialPassed);
  Follow(_starsTutorialCompleted, inventory.StarsTutorChanged, same);
  Follow(_userLevel, inventory.OnLevelChanged, same);
  Follow(_rodSelectionTutorialPassed, inventory.OnTutorialProgressChanged, &IsRodSelectionTutorialPassed);

  // The updated chest is ignored and the whole collection is scanned, since another chest may
  // still be available when this one is not. Empty slots are skipped.
  _subscriptions.Add(_chestsService->OnChestUpdated.Add([this](const player_state::ChestData&) {
    const auto& chests = _chestsService->Chests();
    const bool available = std::any_of(chests.begin(), chests.end(), [](const auto& chest) {
      return chest && chest->State == player_state::ChestState::Available;
    });
    // Notifies even when the result is unchanged: two updates with an available chest publish true
    // twice.
    _freeChestAvailable.SetValueAndForceNotify(available);
  }));

  // Calls back at once if the milestone has already fired, so this stays last, after the services
  // and subscriptions are set up. The weak pointer is checked before this is touched.
  _appEventsData->OnAdditionalDataGot.SubscribeOrCall(
      [this, alive = std::weak_ptr<int>(_alive)] {
        if (alive.lock()) OnAdditionalDataGot();
      },
      true);
}

TutorialStateModel::~TutorialStateModel() {
  _subscriptions.Dispose();
  if (_offerPurchased) _offerPurchased->Dispose();
}

void TutorialStateModel::OnAdditionalDataGot() {
  if (const auto offer = TutorialOffer()) {
    _offerPurchased = offer->Purchased.Add([this](const ShopItemModel&) {
      _offerPurchased->Dispose();
      UpdateOfferAvailability();
    });
  }
  // Runs without an offer too, which sets the flag to false. One milestone therefore looks the
  // offer up twice, here and above.
  UpdateOfferAvailability();
}

std::shared_ptr<ShopItemModel> TutorialStateModel::TutorialOffer() const {
  return _shopModel->GetItem(_gameBalancingProvider->TutorialOfferId(), ShopItemType::Offers);
}

bool TutorialStateModel::IsOfferAvailable() const {
  // A missing item and an item of another type both become null here and count as not available.
  const auto offer = std::dynamic_pointer_cast<OfferShopItemModel>(TutorialOffer());
  // These conditions are read only when asked for: after PopupShown changes, OfferAvailable keeps
  // its old value until UpdateOfferAvailability runs again.
  return offer && offer->Enabled() && !offer->IsPurchased() && !offer->PopupShown;
}

void TutorialStateModel::CompleteTutorialStep(TutorialStepsEnum step) {
  EngineLog::Log(fmt::format("{0} Completed step {1}", LogPrefix, Orvendal::EnumToString(step)));
  // Must be set before the inventory write, whose event passes through the step handler. With step
  // 2 unanswered, completing step 1 would otherwise compare 1 with the old 2 and drop the local
  // change.
  _completedStep = step;
  _userInventory->SetTutorialStep(static_cast<int32_t>(step));
  FireAndForget(Unanswered(_tutorialNetworkHandler->CompleteTutorialSteps(step), _unansweredSteps));
}

void TutorialStateModel::LureMenuVisit() {
  EngineLog::Log("[TutorialStateModel] Lure menu visit");
  _userInventory->SetLureMenuVisited(true);
  FireAndForget(_tutorialNetworkHandler->LureMenuVisit());
}

// This model has no reactive value for the duel hint; the inventory alone keeps it.
void TutorialStateModel::DuelHintShown() {
  EngineLog::Log("[TutorialStateModel] Duel hint shown");
  _userInventory->SetDuelHintShown(true);
  FireAndForget(_tutorialNetworkHandler->DuelHintShown());
}

void TutorialStateModel::CompleteDailyChallengeFirstPlaceTutor() {
  EngineLog::Log("[TutorialStateModel] Daily challenge first place tutor shown");
  _userInventory->SetDailyChallengeFirstPlaceTutorShown(true);
  FireAndForget(_tutorialNetworkHandler->DailyChallengeTutorialSteps(DailyChallengeTutorialSteps::WinFirstPlace));
}

void TutorialStateModel::CompleteQuestsTutor() {
  EngineLog::Log("[TutorialStateModel] Quests tutor visit");
  _userInventory->SetQuestsTutorVisited(true);
  FireAndForget(_tutorialNetworkHandler->QuestTutorialPassCompleted());
}

Task<void> TutorialStateModel::CompleteStarsTutor() {
  EngineLog::Log("[TutorialStateModel] Star tutor visit");
  _userInventory->SetStarsTutorVisited(true);
  auto call = _tutorialNetworkHandler->StarsTutorialCompleted();
  try {
    co_await call;
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<CustomErrorCode>& e) {
    // An exception without a code is logged as code 0. Leaving the handler normally makes the task
    // succeed, and the local mark stays set.
    const auto code = static_cast<CustomErrorCode>(e.ErrorCode().value_or(0));
    Log::Error("{0}, {1}", Orvendal::Protocol::Http::Client::CustomNetwork::ErrorCodeText(code), e.Message());
  }
}

// Hands the network task straight to the caller; a failure is not logged here, so the caller has
// to observe it.
Task<void> TutorialStateModel::CompleteLureUpgradeTutor() {
  _userInventory->SetLureUpgradeTutorVisited(true);
  return _tutorialNetworkHandler->LureUpgradeTutorialCompleted();
}

Task<void> TutorialStateModel::PassTutorialAsync(TutorialPassingType type, bool updateInventoryImmediate) {
  if (updateInventoryImmediate) {
    const auto id = UserInventory::PersonalId(PersonalItemType::TutorialProgress);
    int32_t progress = 0;
    _userInventory->TryGetItemAmount(id, progress);
    // The OR keeps the tutorials already passed, and repeating one changes nothing: a stored 2
    // becomes 6 for UpgradeRodParts. Without the immediate update it stays 2 until a delta
    // arrives.
    _userInventory->UpdateItemCount(id, progress | static_cast<int32_t>(type));
  }
  return _tutorialNetworkHandler->PassTutorial(type);
}

Duel1CompletedTmpFlagSetupStrategy::Duel1CompletedTmpFlagSetupStrategy(std::shared_ptr<TutorialStateModel> model)
    : _model(std::move(model)) {
  _subscription = _model->DuelsWon().Subscribe([this](int32_t won) {
    // Subscribe delivers the current count before _subscription is assigned, and the null check
    // ignores that call. AddCondition must hold beforehand: with 3 wins already stored, the fourth
    // would raise the flag.
    if (won <= 0 || !_subscription) return;
    // Disposed before the flag is raised, so later wins cannot raise it again once someone has
    // cleared it.
    _subscription->Dispose();
    _model->Duel1CompletedTmpFlag.SetValue(true);
  });
}

Duel1CompletedTmpFlagSetupStrategy::~Duel1CompletedTmpFlagSetupStrategy() {
  // The handler captures this, so a strategy destroyed before any win must detach itself.
  if (_subscription) _subscription->Dispose();
}

}  // namespace game::player_state
