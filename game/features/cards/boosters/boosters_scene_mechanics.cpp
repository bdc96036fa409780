/*
 * Connects the booster panel and the fishing buttons of a scene with the services that carry out
 * the requests. The constructor subscribes to their events, and each press starts a coroutine that
 * awaits the booster service or the fishing model and then updates the panel, the HUD or the
 * fishing state. Those coroutines hold the object through shared_from_this, so it outlives a
 * request still under way when Dispose drops the subscriptions. Failures are caught into an
 * exception_ptr and dealt with after the try block, because C++ forbids co_await inside a catch
 * handler.
 */
#include "game/features/cards/boosters/boosters_scene_mechanics.h"

#include <exception>
#include <utility>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/duel_faces.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"

namespace game::features::cards {

namespace {
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
using Log = platform::engine::EngineLog;
using ErrorCode = ::Common::Protocol::CustomErrorCode;

// An operation failure's code (0 for none) and message; nothing for any
// other failure.
std::optional<std::pair<int16_t, std::string>> OperationFailure(const std::exception_ptr& failure) {
  try {
    // Rethrowing is the way to learn the type behind an exception_ptr. The pointer must not be
    // null, so callers come here only after a catch has filled it.
    std::rethrow_exception(failure);
  } catch (const OperationException& e) {
    return std::pair<int16_t, std::string>(e.ErrorCode().value_or(0), e.what());
  } catch (...) {
    // An empty result tells the casts to pass the failure on instead of giving it to FailHandler.
    return std::nullopt;
  }
}
}  // namespace

// Only `currentLureInformationController` may be null; the scene, the service, the slots view and
// the duel manager are used here unchecked. The body works with the members because the parameters
// have been moved from, except `sceneMonoController`, which is not stored.
BoostersSceneMechanics::BoostersSceneMechanics(
    std::shared_ptr<BoostersService> boostersService,
    std::shared_ptr<BoostersSlotsViewController> boostersSlotsViewController,
    std::shared_ptr<fishing::hud::CurrentLureInformationController> currentLureInformationController,
    std::shared_ptr<fishing::radar::IRadarResultData> radarResultData,
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData,
    std::shared_ptr<player_state::UserInventory> userInventory,
    std::shared_ptr<fishing::FishPrefabManager> fishPrefabManager,
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
    std::shared_ptr<state_machine::IFishingModelProvider> fishingModelProvider,
    std::shared_ptr<fishing::SceneMonoController> sceneMonoController)
    : _boostersService(std::move(boostersService)),
      _boostersSlotsViewController(std::move(boostersSlotsViewController)),
      _currentLureInformationController(std::move(currentLureInformationController)),
      _radarResultData(std::move(radarResultData)),
      _equippedLureCardsData(std::move(equippedLureCardsData)),
      _userInventory(std::move(userInventory)),
      _fishPrefabManager(std::move(fishPrefabManager)),
      _fishingStateModel(std::move(fishingStateModel)),
      _duelFlowManager(std::move(duelFlowManager)),
      _fishingModelProvider(std::move(fishingModelProvider)) {
  // Started from the constructor, so it holds a token of its own rather
  // than the object.
  ShowBoostersAtEndOfFrame(this, _alive).Forget();
  // The handlers below capture a bare `this`, so they may only fire while the object lives;
  // Dispose is what detaches them.
  _subscriptions.push_back(sceneMonoController->OnSceneDestroy().Add([this] { Dispose(); }));
  _subscriptions.push_back(_boostersService->OnBoosterUpdated.Add(
      [this](const player_state::BoosterData& data) { _boostersSlotsViewController->UpdateBoosterData(data); }));
  _subscriptions.push_back(_boostersSlotsViewController->OnBoosterButtonPressed.Add(
      [this](int32_t storageId) { OnBoosterPressedAsync(storageId).Forget(); }));
  // Without this controller there are no next-fish or cancel buttons to listen to, which is also
  // why the cast methods can use it unchecked.
  if (_currentLureInformationController) {
    _subscriptions.push_back(
        _currentLureInformationController->OnNextFishButtonClick.Add([this] { OnNextFishAsync().Forget(); }));
    _subscriptions.push_back(
        _currentLureInformationController->OnCancelFishingButtonClick.Add([this] {
          _cancelPress.Press([this] { return OnCancelFishingAsync(); });
        }));
  }
  _subscriptions.push_back(_duelFlowManager->IsInDuelStates().Subscribe(
      [this](bool isInDuel) { _boostersService->HandleChanceBoosterInDuel(isInDuel); }));
}

// Runs its work once, and later calls return at once. Clearing `_alive` stops a first drawing of
// the boosters that is still waiting for the end of its frame; requests already sent are not
// cancelled.
void BoostersSceneMechanics::Dispose() {
  if (_disposed) return;
  _disposed = true;
  *_alive = false;
  for (auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
  _subscriptions.clear();
}

// Takes a raw pointer and the shared flag because shared_from_this throws while the constructor is
// still running. `self` may be gone after the wait, so the flag is checked before it is touched.
platform::async::Task<> BoostersSceneMechanics::ShowBoostersAtEndOfFrame(BoostersSceneMechanics* self,
                                                                        std::shared_ptr<const bool> alive) {
  co_await platform::async::Yield(platform::async::FramePhase::EndOfFrame);
  if (!*alive) co_return;
  for (const auto& [type, record] : self->_boostersService->Boosters())
    self->_boostersSlotsViewController->UpdateBoosterData(*record);
}

platform::async::Task<> BoostersSceneMechanics::OnBoosterPressedAsync(int32_t storageId) {
  const auto self = shared_from_this();
  // An unknown id makes `at` throw here, before the panel is locked, so it cannot stay locked for
  // that reason.
  const auto& record = _boostersService->BoostersById().at(storageId);
  // Comes before the test for Activated, so with an amount of 0 a tap acts as the plus button
  // whatever the booster's state.
  if (record->Amount() < 1) {
    _boostersSlotsViewController->OnPlusButtonClicked();
    co_return;
  }
  _boostersSlotsViewController->LockInput();
  // The panel opens again however the request ends: a failure that reloads
  // nothing would leave every booster untappable.
  std::exception_ptr failure;
  try {
    if (record->Activated()) {
      co_await _boostersService->DeactivateBoosterAsync(storageId);
    } else {
      const auto lure = _equippedLureCardsData->EquippedLure().Value();
      const bool lureless = !lure || lure->ItemId == 0;
      // Only a Chance booster with no lure equipped and outside a duel is held back, without a
      // request. Chance with ItemId 0 during a duel is activated, and so is any other type without
      // a lure.
      if (record->BoosterType() != player_state::BoosterTypeEnum::Chance || !lureless ||
          _duelFlowManager->IsInDuelStates().Value())
        co_await _boostersService->ActivateBoosterAsync(storageId);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  _boostersSlotsViewController->UnLockInput();
  if (failure) std::rethrow_exception(failure);
}

// The amount owned decides, not whether the sonar is activated: with 0 the rod is cast, with 1 or
// more the sonar.
platform::async::Task<> BoostersSceneMechanics::OnNextFishAsync() {
  const auto self = shared_from_this();
  const auto sonarId = static_cast<int16_t>(_boostersService->GetBoosterIdByType(player_state::BoosterTypeEnum::Sonar));
  if (_userInventory->GetBoosterAmount(sonarId) < 1) {
    co_await CastRodAsync();
  } else {
    co_await CastSonarAsync();
  }
}

platform::async::Task<> BoostersSceneMechanics::CastRodAsync() {
  _currentLureInformationController->SetSonarAreaActive(false);
  std::exception_ptr failure;
  try {
    co_await _fishingModelProvider->GetFishingModel()->CastRodAsync(true, true);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) {
    // Outside the try block on purpose: an error while preloading goes straight to the caller and
    // is not taken for a failed cast. The item id is read only now, after the cast has completed.
    co_await _fishPrefabManager->Preload(_fishingStateModel->FishData.ItemId);
    co_return;
  }
  Log::LogException(failure);
  const auto operation = OperationFailure(failure);
  // Failures that are not the operation's own have been logged and go on to the caller; the others
  // end in FailHandler.
  if (!operation) std::rethrow_exception(failure);
  co_await FailHandler(operation->first, operation->second);
}

platform::async::Task<> BoostersSceneMechanics::CastSonarAsync() {
  _fishingStateModel->SonarCastIsInProgress = true;
  std::exception_ptr failure;
  // Filled only when the cast succeeds; the failure branch returns before it is read.
  player_state::FishRadarStats stats;
  try {
    stats = co_await _fishingModelProvider->GetFishingModel()->CastSonarAsync(
        true, _radarResultData->ProbabilityResult().Probability, true);
  } catch (...) {
    failure = std::current_exception();
  }
  // Cleared however the request ends, so the next cast is not held back.
  _fishingStateModel->SonarCastIsInProgress = false;
  if (failure) {
    // As on the cast path: the two sonar codes are the fail handler's.
    Log::LogException(failure);
    const auto operation = OperationFailure(failure);
    if (!operation) std::rethrow_exception(failure);
    co_await FailHandler(operation->first, operation->second);
    co_return;
  }
  // The fish is stored before the HUD is refreshed, so anything the two calls below read from the
  // state belongs to this cast.
  _fishingStateModel->SetRadarNextFish(stats.FishId, stats.Points);
  _currentLureInformationController->UpdateBoosters();
  _currentLureInformationController->CheckForSonar();
}

// Acts on two codes and lets any other pass without effect, the caller having logged the failure.
// A deactivation that fails here is not caught and ends the cast's task with that error.
platform::async::Task<> BoostersSceneMechanics::FailHandler(int16_t code, std::string) {
  if (code == static_cast<int16_t>(ErrorCode::SonarIsNotEmpty)) {
    if (_boostersService->CheckBoosterActivated(player_state::BoosterTypeEnum::Sonar))
      co_await _boostersService->DeactivateBoosterAsync(
          _boostersService->GetBoosterIdByType(player_state::BoosterTypeEnum::Sonar));
  } else if (code == static_cast<int16_t>(ErrorCode::SonarIsNotActivated)) {
    _currentLureInformationController->HideNextFishButton();
  }
}

platform::async::Task<> BoostersSceneMechanics::OnCancelFishingAsync() {
  const auto self = shared_from_this();
  // Both flags are set before the first wait, so they can be seen while the request runs. Only the
  // in-progress flag is cleared here; the request flag stays set, even after a failure.
  _fishingStateModel->SonarCancelRequested = true;
  _fishingStateModel->SonarCancelIsInProgress = true;
  std::exception_ptr failure;
  try {
    co_await _boostersService->RadarCancelFishing();
  } catch (...) {
    failure = std::current_exception();
  }
  _fishingStateModel->SonarCancelIsInProgress = false;
  // A failed request leaves here, so OnFishingCanceled runs only once the cancel has gone through.
  if (failure) std::rethrow_exception(failure);
  OnFishingCanceled();
}

}  // namespace game::features::cards
