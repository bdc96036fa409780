/*
 * Runs start-up as a weighted sequence of steps. The constructor ties eight of the steps' progress
 * states into one combined state. Run awaits the prelude in order, starts two chains, waits until
 * both have ended, and only then goes on to the location load and the final step. Async and Sync
 * wrap the runner's step calls so that a failing step leaves its name in a slot before its
 * exception goes on. Each chain has its own slot, and Run copies the slot of the failure it
 * reports into failedStep_.
 */
#include "game/startup/startup_strategy.h"

#include "game/startup/all_startup_data.h"
#include "libs/game_utils/parallel_operations_state.h"
#include "game/startup/startup_asset_steps.h"
#include "game/startup/startup_session_steps.h"
#include "platform/engine/engine_settings.h"

namespace game::startup {

// The weights matter relative to each other: they add up to 50, so a step of weight 10 stands for
// a fifth of them and the four set-up steps of 0.25 together for a fiftieth. The constructor calls
// this while the base class is still being built, so it must stay static and read no member.
BaseProgressStepsRunner::Multipliers AsyncLoadStartup::StepsProgressMultipliers() {
  return {
      {StepType::Of<CustomSdkSetup>(), 0.25f},
      {StepType::Of<StartupBaseInitStep>(), 0.25f},
      {StepType::Of<InitOrvendalStuffStep>(), 0.25f},
      {StepType::Of<InitAssetCatalogStep>(), 0.25f},
      {StepType::Of<FetchAllDataStep>(), 1},
      {StepType::Of<SyncStorageStep>(), 3},
      {StepType::Of<SyncUserDataStep>(), 1},
      {StepType::Of<AuthStep>(), 1},
      {StepType::Of<FetchAdditionalDataStep>(), 3},
      {StepType::Of<InitLocalDailyChallengeStep>(), 1},
      {StepType::Of<InitAudioSystemStep>(), 1},
      {StepType::Of<InitCardSystemStep>(), 1},
      {StepType::Of<InitialiseAreaRewardsStep>(), 1},
      {StepType::Of<LoadLocationStrategy>(), 10},
      {StepType::Of<InitAdvertisementStep>(), 5},
      {StepType::Of<PreloadDynamicAssetsStep>(), 10},
      {StepType::Of<PreloadDisposeProtectedAtlasesStep>(), 10},
      {StepType::Of<FinalStartupStep>(), 1},
  };
}

AsyncLoadStartup::AsyncLoadStartup(const std::vector<std::shared_ptr<IProgressStepFactory>>& steps)
    : BaseProgressStepsRunner(steps, StepsProgressMultipliers()) {
  // FetchAllDataStep is left out of this list, yet the base data cannot complete before it:
  // SyncStorageStep, which is in the list, follows it in ChainB.
  const StepType baseData[] = {StepType::Of<CustomSdkSetup>(),        StepType::Of<InitAssetCatalogStep>(),
                               StepType::Of<StartupBaseInitStep>(),   StepType::Of<InitOrvendalStuffStep>(),
                               StepType::Of<AuthStep>(),              StepType::Of<SyncStorageStep>(),
                               StepType::Of<SyncUserDataStep>(),      StepType::Of<FetchAdditionalDataStep>()};
  std::vector<ExtendedDataPtr> entries;
  for (const auto& type : baseData) {
    // The base class must have filled OperationsBind from the factories by now. A missing entry
    // and an entry without SubProgress are treated alike, so no null state reaches the combined
    // progress.
    auto bind = OperationsBind().find(type.Type);
    if (bind == OperationsBind().end() || !bind->second.SubProgress)
      throw platform::ArgumentException("The base-data step " + std::string(type.Name) + " has no factory.");
    entries.push_back(bind->second.SubProgress);
  }
  baseLoaderOperations_ = std::make_shared<ParallelOperationsState>("Base data loading", std::move(entries));
}

template <class T>
Task<> AsyncLoadStartup::Async(std::string_view& failed) {
  // The chain's name slot is written before the failure travels on.
  auto run = RunAsyncStep<T>();
  // WhenCompleted is awaited first because awaiting the step itself would throw at once and skip
  // the write to the name slot. The second await then raises the step's own exception unchanged.
  co_await run.WhenCompleted();
  if (!run.IsCompletedSuccessfully()) {
    failed = T::StepName;
    co_await run;
  }
}

template <class T>
void AsyncLoadStartup::Sync(std::string_view& failed) {
  try {
    RunSyncStep<T>();
  } catch (...) {
    // The slot is a view and copies no characters, so StepName must refer to text that outlives
    // this object.
    failed = T::StepName;
    throw;
  }
}

// Each step starts only after the one before it has succeeded. A failure in the catalog step, for
// instance, ends the chain before any preload begins, while ChainB carries on.
Task<> AsyncLoadStartup::ChainA() {
  co_await Async<InitAssetCatalogStep>(failedA_);
  co_await Async<PreloadDynamicAssetsStep>(failedA_);
  co_await Async<PreloadDisposeProtectedAtlasesStep>(failedA_);
  co_await Async<InitCardSystemStep>(failedA_);
  co_await Async<InitAudioSystemStep>(failedA_);
}

Task<> AsyncLoadStartup::ChainB() {
  co_await Async<AuthStep>(failedB_);
  co_await Async<FetchAllDataStep>(failedB_);
  co_await Async<SyncStorageStep>(failedB_);
  co_await Async<SyncUserDataStep>(failedB_);
  co_await Async<InitAdvertisementStep>(failedB_);
  co_await Async<FetchAdditionalDataStep>(failedB_);
  // This step runs synchronously inside the coroutine. Its exception is kept in ChainB's task like
  // that of an awaited step, and surfaces only when Run looks at the task.
  Sync<InitialiseAreaRewardsStep>(failedB_);
  co_await Async<InitLocalDailyChallengeStep>(failedB_);
}

Task<> AsyncLoadStartup::Run() {
  platform::engine::EngineSettings::multiTouchEnabled = false;
  co_await Async<StartupBaseInitStep>(failedStep_);
  co_await Async<CustomSdkSetup>(failedStep_);
  Sync<InitOrvendalStuffStep>(failedStep_);

  // Both tasks are created before either is awaited, which lets the chains overlap. Awaiting
  // ChainA directly here would run them one after the other.
  auto chainA = ChainA();
  auto chainB = ChainB();
  // Both chains are waited for even when the first has failed, since they use this object's
  // members and must not still be running when Run ends.
  co_await chainA.WhenCompleted();
  co_await chainB.WhenCompleted();
  // Both outcomes count as seen; the run fails with chain A's first.
  const bool failedA = !chainA.IsCompletedSuccessfully();
  const bool failedB = !chainB.IsCompletedSuccessfully();
  (void)chainA.Exception();
  (void)chainB.Exception();
  // Awaiting the failed chain throws, so nothing below runs. If InitCardSystemStep fails in one
  // chain and AuthStep in the other, FailedStep gives the card step, whichever failed earlier in
  // time.
  if (failedA) {
    failedStep_ = failedA_;
    co_await chainA;
  }
  if (failedB) {
    failedStep_ = failedB_;
    co_await chainB;
  }

  co_await Async<LoadLocationStrategy>(failedStep_);
  Sync<FinalStartupStep>(failedStep_);
}

}  // namespace game::startup
