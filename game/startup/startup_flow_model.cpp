/*
 * Runs the start-up strategy and turns its progress into changes on the loading screen. The
 * constructor subscribes to the total progress, whose ReadyToStart state launches StartLoading
 * once. That coroutine creates the strategy, attaches its operations, subscribes to their
 * completion and only then runs it. State lives in a shared Core, so a run still under way can
 * outlast the model, and GameEnterRequested ends the loading screen's part.
 */
#include "game/startup/startup_flow_model.h"

#include <vector>

#include "game/startup/error_message.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"

namespace game::startup {

using Orvendal::Logger::Log;

// The state shared by the model, its subscriptions and the loading coroutine. The constructor
// fills it by position, so fields must keep the order of that list. Note that screenDataLayer
// comes before screensModel here, while the constructor takes them the other way round.
struct StartupFlowModel::Core {
  std::shared_ptr<AppEventsData> appEventsData;
  std::shared_ptr<StartupFlowData> data;
  std::vector<platform::DisposablePtr> disposables;
  std::shared_ptr<player_state::PlayerStateModel> playerStateModel;
  std::shared_ptr<IStartupStrategyFactory> strategyFactory;
  std::shared_ptr<ui::ScreenDataLayer> screenDataLayer;
  std::shared_ptr<ui::IScreensModel> screensModel;
  std::shared_ptr<ui::StartButtonsViewEntrySystem> startButtonsViewEntrySystem;
  std::shared_ptr<ui::LoaderViewEntrySystem> loaderViewEntrySystem;
  std::shared_ptr<IStartupStrategy> currentStrategy;
  std::optional<std::string> failureLine;
  bool started = false;
  // The model went with its container: a run still under way ends unheard.
  bool disposed = false;

  // Runs on base data completion and again on total completion. Setting the same flags twice
  // changes nothing.
  void OnLoadingComplete() const {
    startButtonsViewEntrySystem->SetPlayButtonEnabled(true);
    startButtonsViewEntrySystem->SetLoginButtonEnabled(true);
  }
  // Clearing the list makes a second call harmless, as happens when the model is destroyed after
  // the game was entered.
  void DisposeSubscriptions() {
    for (const auto& subscription : disposables) subscription->Dispose();
    disposables.clear();
  }
};

namespace {
bool IsCompleted(ProgressStates state) { return state == ProgressStates::Completed; }
}  // namespace

StartupFlowModel::StartupFlowModel(std::shared_ptr<StartupFlowData> data,
                                   std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                                   std::shared_ptr<AppEventsData> appEventsData,
                                   std::shared_ptr<IStartupStrategyFactory> strategyFactory,
                                   std::shared_ptr<ui::IScreensModel> screensModel,
                                   std::shared_ptr<ui::ScreenDataLayer> screenDataLayer,
                                   std::shared_ptr<ui::StartButtonsViewEntrySystem> startButtonsViewEntrySystem,
                                   std::shared_ptr<ui::LoaderViewEntrySystem> loaderViewEntrySystem)
    : core_(std::make_shared<Core>(Core{std::move(appEventsData), std::move(data), {}, std::move(playerStateModel),
                                        std::move(strategyFactory), std::move(screenDataLayer), std::move(screensModel),
                                        std::move(startButtonsViewEntrySystem), std::move(loaderViewEntrySystem), nullptr, std::nullopt, false, false})) {
  startSubscription_ = core_->data->StartupOperationState->State()
                           .Where([](ProgressStates state) { return state == ProgressStates::ReadyToStart; })
                           .Subscribe([weak = std::weak_ptr<Core>(core_)](ProgressStates) {
                             auto core = weak.lock();
                             // ReadyToStart may be seen more than once; the flag keeps a second
                             // strategy from being started.
                             if (!core || core->started) return;
                             core->started = true;
                             StartLoading(core).Forget();
                           });
}

StartupFlowModel::~StartupFlowModel() {
  // Set first, so a run that finishes later sees it and reports neither an error nor the end of
  // loading.
  core_->disposed = true;
  startSubscription_->Dispose();
  core_->DisposeSubscriptions();
}

const std::optional<std::string>& StartupFlowModel::FailureLine() const { return core_->failureLine; }

// Takes the shared pointer by value, which keeps Core alive in the coroutine until the run is
// over.
Task<> StartupFlowModel::StartLoading(std::shared_ptr<Core> core) {
  core->data->HintProperty.SetValue("Loading ...");
  // The rest waits for the next frame, so the strategy is not created inside the model's
  // constructor.
  co_await platform::async::NextFrame();
  core->currentStrategy = core->strategyFactory->Create();
  core->data->UpdateOperations(core->currentStrategy->OperationsStates());
  // Has to be set before the subscriptions below, which dereference it.
  core->data->BaseLoaderOperations = core->currentStrategy->BaseLoaderOperations();
  core->appEventsData->GameLoading.Start();
  core->screensModel->ActivatePage(ui::ScreenPageType::Startup);
  core->loaderViewEntrySystem->ShowLoader();
  co_await platform::async::NextFrame();

  // The progress states are reachable from Core, so handlers with strong pointers would form a
  // cycle and keep it alive.
  std::weak_ptr<Core> weak = core;
  auto onComplete = [weak](ProgressStates) {
    if (auto alive = weak.lock()) alive->OnLoadingComplete();
  };
  core->disposables.push_back(core->data->BaseLoaderOperations->State().Where(IsCompleted).Subscribe([weak](ProgressStates) {
    if (auto alive = weak.lock()) alive->data->HintProperty.SetValue("Entering the location");
  }));
  // BaseDataLaoder() returns the same BaseLoaderOperations object as above, so its completion both
  // changes the hint and enables the buttons.
  core->disposables.push_back(core->data->BaseDataLaoder()->State().Where(IsCompleted).Subscribe(onComplete));
  core->disposables.push_back(core->data->StartupOperationState->State().Where(IsCompleted).Subscribe(onComplete));
  co_await platform::async::NextFrame();

  // This local pointer keeps the strategy alive during the run and is used afterwards to ask for
  // the failed step.
  auto strategy = core->currentStrategy;
  auto run = strategy->Run();
  // Waits for the end without raising the failure here; the error is read from the task below.
  co_await run.WhenCompleted();
  if (core->disposed) co_return;
  if (auto error = run.Exception()) {
    // Used when the strategy is not an AsyncLoadStartup or names no step. With a failed step
    // InitAudioSystemStep and the message "timeout", the line reads "Unhandled error in start-up
    // step InitAudioSystemStep: timeout".
    std::string step = "start-up";
    if (auto loader = std::dynamic_pointer_cast<AsyncLoadStartup>(strategy); loader && !loader->FailedStep().empty())
      step = std::string(loader->FailedStep());
    core->failureLine = "Unhandled error in start-up step " + step + ": " + ErrorMessage(error);
    Log::Error("{0}", *core->failureLine);
    co_return;
  }
  // Reached only when the strategy succeeded and the model still exists.
  core->appEventsData->GameLoading.End();
}

void StartupFlowModel::GameEnterRequested() {
  core_->playerStateModel->GameEnteringScreenShown.SetValue(true);
  core_->appEventsData->OnFinishStartupFlow.Trigger();
  core_->loaderViewEntrySystem->HideLoader();
  core_->screenDataLayer->ActivatePage(ui::ScreenPageType::MainGame);
  // Start-up may still be running when the player enters, so the subscriptions are dropped to keep
  // later completions from touching the hint and buttons.
  core_->DisposeSubscriptions();
}

}  // namespace game::startup
