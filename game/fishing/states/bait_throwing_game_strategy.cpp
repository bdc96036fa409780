/*
 * Each entry gets its own run object, shared by two coroutines. StartInternal waits for the
 * previous game, launches RunMinigameAsync and, if the run's token was cancelled, tidies the
 * screen and calls the chosen way out. The back button, the shop, a duel's end and a disabled game
 * all store a callback in the run and cancel it. A finished game saves its result, marks the run
 * as handed over and calls ExitState itself. Exit closes what Start opened by dropping the session
 * subscriptions and ending a run that has not handed over.
 */
#include "game/fishing/states/bait_throwing_game_strategy.h"

#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/rod/reel_button_view.h"

#include "game/fishing/states/fishing_state_settings.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/ui/screens_neighbours.h"
#include "platform/async/frame_awaitables.h"
#include "platform/di/di_container.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"
#include "game/fishing/rod/game_rod_interfaces.h"

// The types stand in the order of the fields of Collaborators, because the 21-argument constructor
// fills that struct by position. A new collaborator needs the same place in both lists.
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::BaitThrowingGameStrategy, ::game::fishing::FishingGameInterfaceController,
                           ::game::fishing::BaitThrowingGameSettings, ::game::fishing::CastingStateSettings,
                           ::game::player_state::IBoostersService, ::game::player_state::DuelStateModel,
                           ::game::ui::IShopModel, ::game::fishing::radar::IRadarSystem,
                           ::game::fishing::radar::IRadarResultModel, ::game::fishing::radar::ITargetsCollectionModel,
                           ::game::fishing::radar::IRadarLuresData, ::game::fishing::radar::ITargetSplashModel,
                           ::game::fishing::hud::BaitThrowingInterfaceController, ::game::fishing::radar::RadarFieldActivation,
                           ::game::fishing::pulling::ReelInputController, ::game::fishing::ReelButtonController,
                           ::game::fishing::ReelButtonTextController,
                           ::game::fishing::hud::CurrentLureInformationController,
                           ::game::fishing::IBoostersSlotsViewController, ::game::fishing::hud::BoosterHintController,
                           ::platform::async::CancellationTokenSource, ::game::fishing::IGameRodProvider);
ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::BaitThrowingGameAnalyticStrategy, ::game::fishing::BaitThrowingGameSettings);

namespace game::fishing {

namespace async = platform::async;
using BoosterType = ::Common::Base::Types::Enums::BoosterTypeEnum;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// One entry's game. `exited` is set when the state was left before the game
// handed over: the run then cleans up but takes no way out. `disposed` is set
// when the strategy went with its scene: the run then ends and touches
// nothing, for the objects it would tidy are gone.
struct BaitThrowingGameStrategy::Run {
  // The source is linked to the application-wide token, so either that token or TerminateMinigame
  // cancels the run. The token is initialised from the source, so the source must be declared
  // first.
  explicit Run(const async::CancellationTokenSource& global)
      : source(async::CancellationTokenSource::CreateLinkedTokenSource({global.Token()})), token(source->Token()) {}
  // Optional so that TerminateMinigame can release it early; the coroutines go on asking the
  // separate token.
  std::optional<async::CancellationTokenSource> source;
  async::CancellationToken token;
  std::shared_ptr<state_machine::BaitThrowingGameCallbacks> callbacks;
  // Empty until a way out is chosen; StartInternal then falls back to CancelMinigame.
  platform::Action chosenExit;
  bool handedOver = false;
  bool exited = false;
  bool disposed = false;
};

BaitThrowingGameStrategy::BaitThrowingGameStrategy(Collaborators collaborators) : _c(std::move(collaborators)) {
  // Kept for the strategy's whole life, not for one entry. The animator is null until a rod has
  // been reported, which is why its users check it.
  _lifeTimeDisposables.push_back(
      RodChangedTrack(*_c.rodProvider, [this](const std::shared_ptr<IGameRod>& rod) {
        _rodAnimatorController = rod->RodAnimator();
      }));
}

// Dispose may already have run by now; a second pass finds the lists empty and the source
// released, and does nothing more.
BaitThrowingGameStrategy::~BaitThrowingGameStrategy() { Dispose(); }

void BaitThrowingGameStrategy::Start(std::shared_ptr<state_machine::BaitThrowingGameCallbacks> callbacks) {
  BaseGameState::Start(callbacks);
  auto run = std::make_shared<Run>(*_c.globalCancellation);
  run->callbacks = std::move(callbacks);
  // Set before the coroutine starts, because its first steps may already terminate the game, and
  // TerminateMinigame works on _run.
  _run = run;
  StartInternal(std::move(run)).Forget();
}

void BaitThrowingGameStrategy::Exit() {
  BaseGameState::Exit();
  if (_run) {
    _run->chosenExit = {};
    // Left by another route before the hand-over: the run must not take a
    // way out of a state it is no longer in.
    if (!_run->handedOver) {
      // Marked before the cancellation, so that the run sees the flag however soon it resumes.
      _run->exited = true;
      TerminateMinigame();
    }
  }
  if (_pointerDown) _pointerDown->Dispose();
  _pointerDown.reset();
  DisposeSession();
  _c.gameUI->ExtendedPart->Deactivate();
  _c.reelButtonController->Hide();
}

void BaitThrowingGameStrategy::Dispose() {
  // A reload takes the scene while a game may wait on the application-wide
  // token, which the reload does not cancel: the game ends here.
  if (_run && !_run->handedOver) {
    _run->disposed = _run->exited = true;
    TerminateMinigame();
  }
  DisposeSession();
  for (auto& subscription : _lifeTimeDisposables) subscription->Dispose();
  _lifeTimeDisposables.clear();
}

void BaitThrowingGameStrategy::DisposeSession() {
  for (auto& subscription : _sessionTimeDisposables) subscription->Dispose();
  _sessionTimeDisposables.clear();
}

void BaitThrowingGameStrategy::TerminateMinigameWithExitStateCallback(platform::Action callback) {
  // The choice is stored before the cancel so it is ready when the run resumes. A later call made
  // before the run reads the choice replaces it, though the cancellation itself happens once.
  Choose(std::move(callback));
  TerminateMinigame();
}

void BaitThrowingGameStrategy::Choose(platform::Action callback) {
  if (_run) _run->chosenExit = std::move(callback);
}

void BaitThrowingGameStrategy::TerminateMinigame() {
  // Several routes can end the same game, for example the back button followed by Exit. The first
  // call cancels and releases the source, and later ones stop here.
  if (!_run || !_run->source || _run->source->IsCancellationRequested()) return;
  _run->source->Cancel();
  _run->source->Dispose();
  _run->source.reset();
}

async::Task<> BaitThrowingGameStrategy::StartInternal(std::shared_ptr<Run> run) {
  // The earlier game must finish before this one takes over the shared screen and radar. How it
  // failed does not matter to the new entry, so its exception is dropped.
  if (_minigameTask && !_minigameTask->IsCompleted()) {
    try {
      co_await *_minigameTask;
    } catch (...) {
    }
  }
  _minigameTask = RunMinigameAsync(run);
  co_await *_minigameTask;
  // A run that ended without cancellation has handed over and hidden its own screen, so the
  // tidying below is for terminated games.
  if (!run->token.IsCancellationRequested() || run->disposed) co_return;

  if (_rodAnimatorController) _rodAnimatorController->IdleRod(true);
  co_await async::NextFrame();
  if (run->disposed) co_return;
  _c.currentLureInformation->Hide();
  _c.screenUI->Hide();
  _c.radarFieldActivation->Deactivate();
  _c.targetsCollection->StartTimers();
  // Tested after the tidying: a state left by another route still needs its screen hidden, but
  // must not call a callback.
  if (run->exited) co_return;
  // The choice is empty when the application-wide token ended the game, hence the fallback. The
  // local copy stays valid even if the callback leads to Exit, which clears chosenExit.
  auto exit = run->chosenExit ? run->chosenExit : run->callbacks->CancelMinigame;
  exit();
}

async::Task<> BaitThrowingGameStrategy::RunMinigameAsync(std::shared_ptr<Run> run) {
  const auto token = run->token;
  if (_rodAnimatorController) _rodAnimatorController->PrepareRod(false);
  auto& duel = *_c.duelStateModel;
  // With the duel UI active, the game lives only as long as the duel. If the duel is already over
  // on entry, the game is cancelled at once and the check below returns before the radar is
  // touched. The comparison with _run keeps a callback of an older entry from ending a newer game.
  if (duel.IsDuelUiActive.Value()) {
    if (duel.IsInDuel().Value()) {
      _sessionTimeDisposables.push_back(duel.IsInDuel().Subscribe([this, run](bool inDuel) {
        if (!inDuel && run == _run) TerminateMinigameWithExitStateCallback(run->callbacks->CancelMinigame);
      }));
      _sessionTimeDisposables.push_back(duel.CurrentDuelState.Subscribe([this, run](player_state::DuelStateEnum state) {
        if (state == player_state::DuelStateEnum::Locked && run == _run)
          TerminateMinigameWithExitStateCallback(run->callbacks->CancelMinigame);
      }));
    } else {
      TerminateMinigameWithExitStateCallback(run->callbacks->CancelMinigame);
    }
  }
  if (token.IsCancellationRequested()) co_return;

  _c.targetsCollection->StopTimers();
  _c.targetSplash->SetDisplayMode(radar::DisplayMode::Minigame);
  // The code runs on after this, but the token is now cancelled, so the run returns after the
  // delay below and StartInternal takes the ExitState route.
  if (!_c.settings->GameEnabled) TerminateMinigameWithExitStateCallback(run->callbacks->ExitState);

  _sessionTimeDisposables.push_back(_c.screenUI->BackButtonClicked.Add(platform::Action([this, run] {
    if (run == _run) TerminateMinigameWithExitStateCallback(run->callbacks->CancelMinigame);
  })));
  _sessionTimeDisposables.push_back(_c.boosters->PlusButtonClicked.Add([this, run](ShopItemType category) {
    if (run != _run) return;
    // The category is set before leaving, so the shop already has its starting section when
    // OpenShop is called.
    _c.shopModel->SetInitialCategory(ui::ShopCategory{category});
    TerminateMinigameWithExitStateCallback(run->callbacks->OpenShop);
  }));
  _sessionTimeDisposables.push_back(_c.boostersService->OnBoosterUpdated.Add(
      [this](const player_state::BoosterData& update) { OnBoosterUpdated(update); }));

  _c.boosterHints->Hide();
  _c.screenUI->Show();
  _c.radarFieldActivation->Activate();
  const auto& activeLure = _c.radarLures->ActiveLure().Value();
  // With no active lure the selector gets item id 0.
  _c.screenUI->ShowLureCardSelector({activeLure ? activeLure->ItemId : int16_t{0}});

  try {
    // Seconds become whole milliseconds: 0.5 gives 500. Cancellation is swallowed here and found
    // by the token check, so the coroutine ends normally and StartInternal can tidy up.
    co_await async::Delay(static_cast<int64_t>(_c.settings->StartInSecond * 1000.0f), false, async::FramePhase::Update,
                          token);
  } catch (const platform::OperationCanceledException&) {
  }
  if (token.IsCancellationRequested()) co_return;

  if (_c.castingStateSettings->ShowCurrentLureInfo) _c.currentLureInformation->Show();
  _c.gameUI->ExtendedPart->Deactivate();
  _c.reelButtonController->Show();
  ui::ModelUpdaterUtils::ShowAndUpdate(*_c.reelButtonTextController, ReelButtonTextType::Throw);
  _c.reelInputController->SetReelMode();
  // Subscribed after the delay, so earlier presses do not shoot. The closure owns the radar system
  // and does not depend on this strategy.
  _pointerDown = _c.reelInputController->PointerDown.Add(platform::Action([radar = _c.radarSystem] { radar->Shoot(); }));

  radar::MinigameResult result;
  try {
    result = co_await _c.radarSystem->PlayMinigameAsync(token);
  } catch (const platform::OperationCanceledException&) {
  }
  // Dropped as soon as the game is over, so that a press during the presentation does not shoot
  // again.
  if (_pointerDown) _pointerDown->Dispose();
  _pointerDown.reset();
  if (token.IsCancellationRequested()) co_return;

  _c.targetSplash->Stop();
  _c.currentLureInformation->UpdateMinigameResult(true);
  _c.currentLureInformation->UpdateBoosters();
  _c.screenUI->HideBackButton();
  _c.screenUI->HideLureCardSelector();

  _c.radarResult->SaveResult(result);
  // Set before the callback: if ExitState leads straight to Exit, that call must find the run
  // handed over, or it would cancel the wait for the presentation below.
  run->handedOver = true;
  run->callbacks->ExitState();

  co_await _c.radarResult->WaitForPresentationAsync(token);
  if (token.IsCancellationRequested()) co_return;
  _c.screenUI->Hide();
  _c.radarFieldActivation->Deactivate();
}

// The two checks are independent: an activated Weight booster passes both, while an update of
// another type that is not an activation changes nothing.
void BaitThrowingGameStrategy::OnBoosterUpdated(const player_state::BoosterData& update) {
  if (update.BoosterType() == BoosterType::Weight) _c.currentLureInformation->UpdateMinigameResult(false);
  if (update.Activated()) _c.boosterHints->ShowUpdated(update.BoosterType());
}

void BaitThrowingGameAnalyticStrategy::Start() { _miniGameStartTime = platform::engine::Time::unscaledTime(); }

void BaitThrowingGameAnalyticStrategy::Exit() {
  if (!OnMiniGameEnded.HasSubscribers()) return;
  // Subtracted in double and narrowed afterwards, which keeps short games exact late in a long
  // session: 7207.5 minus 7200 reports 7.5. Start must come first, since the start time is
  // otherwise 0.
  OnMiniGameEnded(_settings->GameEnabled
                      ? static_cast<float>(platform::engine::Time::unscaledTime() - _miniGameStartTime)
                      : 0.0f);
}

}  // namespace game::fishing
