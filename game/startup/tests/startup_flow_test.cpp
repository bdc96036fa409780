/*
 * Drives the whole start-up flow, from the first step to the main game screen, with the real
 * strategy, flow model and loading screen but with steps that only record their names. A factory
 * stands in for each real step type and takes its name and kind, so the strategy orders and weighs
 * the steps as usual. The tests hold, release or fail steps by name through one shared CallLog,
 * step the engine, and read the progress, the buttons and the list of calls.
 */
#include <gtest/gtest.h>

#include "game/startup/testing/recording_screens.h"

#include <cmath>
#include <type_traits>

#include "game/stand_ins/call_log.h"
#include "game/startup/all_startup_data.h"
#include "game/startup/loading_screen.h"
#include "game/startup/startup_asset_steps.h"
#include "game/startup/startup_flow_model.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/startup_strategy.h"
#include "game/startup/tests/startup_test_support.h"
#include "platform/engine/application.h"

namespace game::startup::testing {
namespace {

using stand_ins::CallLog;
using Strings = std::vector<std::string>;

// A step of a real step type whose run only records its name in the log.
class ScriptedAsyncStep final : public BaseAsyncStep {
 public:
  ScriptedAsyncStep(std::string_view name, std::shared_ptr<CallLog> log) : BaseAsyncStep(name), log_(std::move(log)) {}

 protected:
  // The task comes from the log, so a held name keeps this step open until it is released, and a
  // failing name makes it fault.
  Task<> RunOperation() override { return log_->Run(std::string(ClassName())); }

 private:
  std::shared_ptr<CallLog> log_;
};

// The synchronous counterpart: it records its name and is finished when the call returns, with no
// task to wait for.
class ScriptedSyncStep final : public BaseSyncStep {
 public:
  ScriptedSyncStep(std::string_view name, std::shared_ptr<CallLog> log) : BaseSyncStep(name), log_(std::move(log)) {}

 protected:
  void RunOperation() override { log_->Do(std::string(ClassName())); }

 private:
  std::shared_ptr<CallLog> log_;
};

// Answers for the real step type T but makes a scripted step in its place. T supplies only its
// type and its name, and no object of T is ever created.
template <class T>
class ScriptedStepFactory final : public IProgressStepFactory {
 public:
  explicit ScriptedStepFactory(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  StepType GetStepType() const override { return StepType::Of<T>(); }
  std::shared_ptr<IProgressOperation> Create() override {
    // The scripted step must be of the same kind as T, because synchronous and asynchronous steps
    // derive from different bases.
    if constexpr (std::is_base_of_v<BaseSyncStep, T>)
      return std::make_shared<ScriptedSyncStep>(T::StepName, log_);
    else
      return std::make_shared<ScriptedAsyncStep>(T::StepName, log_);
  }

 private:
  std::shared_ptr<CallLog> log_;
};

// The pack expands to one factory per listed type, in the order given. The types are named by the
// caller and only the log is deduced.
template <class... T>
std::vector<std::shared_ptr<IProgressStepFactory>> FactoriesOf(const std::shared_ptr<CallLog>& log) {
  return {std::make_shared<ScriptedStepFactory<T>>(log)...};
}

// Eighteen types, the same ones that the weight table in the first test lists.
std::vector<std::shared_ptr<IProgressStepFactory>> AllFactories(const std::shared_ptr<CallLog>& log) {
  return FactoriesOf<StartupBaseInitStep, CustomSdkSetup, InitOrvendalStuffStep, InitAssetCatalogStep, FetchAllDataStep,
                     SyncStorageStep, SyncUserDataStep, AuthStep, FetchAdditionalDataStep, InitLocalDailyChallengeStep,
                     InitAudioSystemStep, InitCardSystemStep, InitialiseAreaRewardsStep, LoadLocationStrategy,
                     InitAdvertisementStep, PreloadDynamicAssetsStep, PreloadDisposeProtectedAtlasesStep, FinalStartupStep>(log);
}

class StrategyFactory final : public IStartupStrategyFactory {
 public:
  explicit StrategyFactory(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  // Each call builds a new strategy with new factories, all writing to the same log.
  std::shared_ptr<IStartupStrategy> Create() override { return std::make_shared<AsyncLoadStartup>(AllFactories(log_)); }

 private:
  std::shared_ptr<CallLog> log_;
};

class FixedUserData final : public networking::IUserData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int64_t>& UserId() const override { return Id; }
  platform::reactive::ReactiveProperty<int64_t> Id{0};
};

// Returns the key itself, so a text taken from here shows which key was asked for.
class PlainTexts final : public networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return key; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

// The flow model and the loading screen over scripted steps.
class StartupFlow : public StartupTest {
 protected:
  StartupFlow() { platform::engine::Application::SetVersion("1.2.3"); }
  // Several tests end with steps still held, so the log lets go of them before the members are
  // destroyed.
  ~StartupFlow() override { log->AbandonHeld(); }

  // The model comes first because the presenter takes it, and the view is set up before the
  // presenter gets it. Nothing else launches the flow: after this call the tests only step frames.
  // A step that must be held or must fail early on therefore has to be named before this call.
  void Start() {
    model = std::make_shared<StartupFlowModel>(data, player, appEvents, std::make_shared<StrategyFactory>(log), screens,
                                               screens->Layer,
                                               std::make_shared<ui::StartButtonsViewEntrySystem>(buttons),
                                               std::make_shared<ui::LoaderViewEntrySystem>(loader));
    view->Setup(std::make_shared<PlainTexts>(), nullptr, nullptr);
    presenter = std::make_shared<LoadingViewPresenter>(data, userData, view, std::make_shared<PlainTexts>(), model, loader,
                                                       buttons);
  }
  // Reads the state shared with the view, not the button itself, so it tells what the model
  // offers.
  bool Play() const { return buttons->State().Value().PlayButtonEnabled; }
  bool Called(const std::string& call) const { return log->Called(call); }
  // Frames until `call` has been reached, at most 20.
  void StepUntilCalled(const std::string& call) {
    // A failed ASSERT in a helper leaves only the helper, so the calling test goes on after the
    // failure is noted.
    ASSERT_TRUE(engine.StepUntil([&] { return Called(call); }, 20)) << call;
  }

  // Declared before the screens model, whose initialiser takes it: members are initialised in the
  // order of their declaration.
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  std::shared_ptr<StartupFlowData> data = std::make_shared<StartupFlowData>();
  std::shared_ptr<player_state::PlayerStateModel> player =
      std::make_shared<player_state::PlayerStateModel>(nullptr, nullptr, nullptr);
  std::shared_ptr<AppEventsData> appEvents = std::make_shared<AppEventsData>();
  std::shared_ptr<testing::RecordingScreensModel> screens = std::make_shared<testing::RecordingScreensModel>(log);
  std::shared_ptr<ui::StartButtonsViewEntryData> buttons = std::make_shared<ui::StartButtonsViewEntryData>();
  std::shared_ptr<ui::LoaderViewEntryData> loader = std::make_shared<ui::LoaderViewEntryData>();
  std::shared_ptr<FixedUserData> userData = std::make_shared<FixedUserData>();
  std::shared_ptr<LoadingViewController> view = std::make_shared<LoadingViewController>();
  // Left empty until Start, so a test that never calls Start must not use the model or the
  // presenter.
  std::shared_ptr<StartupFlowModel> model;
  std::shared_ptr<LoadingViewPresenter> presenter;
};

TEST_F(StartupFlow, StepWeightsComeInTheirFixedOrderOnEveryRead) {
  const Strings names = {"CustomSdkSetup",         "StartupBaseInitStep",     "InitOrvendalStuffStep",
                         "InitAssetCatalogStep",   "FetchAllDataStep",        "SyncStorageStep",
                         "SyncUserDataStep",       "AuthStep",                "FetchAdditionalDataStep",
                         "InitLocalDailyChallengeStep", "InitAudioSystemStep", "InitCardSystemStep",
                         "InitialiseAreaRewardsStep", "LoadLocationStrategy",  "InitAdvertisementStep",
                         "PreloadDynamicAssetsStep", "PreloadDisposeProtectedAtlasesStep", "FinalStartupStep"};
  // The weights add up to 50, the divisor of every total below. The four quarter weights make 1
  // together, and the location and the two preloads take 30 of the 50.
  const std::vector<float> weights = {0.25f, 0.25f, 0.25f, 0.25f, 1, 3, 1, 1, 3, 1, 1, 1, 1, 10, 5, 10, 10, 1};
  auto first = AsyncLoadStartup::StepsProgressMultipliers();
  auto second = AsyncLoadStartup::StepsProgressMultipliers();
  Strings readNames;
  std::vector<float> readWeights;
  for (const auto& [type, weight] : first) {
    readNames.emplace_back(type.Name);
    readWeights.push_back(weight);
  }
  EXPECT_EQ(readNames, names);
  EXPECT_EQ(readWeights, weights);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first, second);
}

// The constructor itself refuses the incomplete list, so a step nobody can make is found before
// anything runs.
TEST_F(StartupFlow, ABaseDataStepWithoutFactoryFailsTheStrategy) {
  auto factories = FactoriesOf<StartupBaseInitStep, CustomSdkSetup, InitOrvendalStuffStep>(log);
  EXPECT_THROW(AsyncLoadStartup{factories}, platform::ArgumentException);
}

TEST_F(StartupFlow, TotalAndBaseDataProgressFollowTheWeights) {
  // Holding the first asset preload keeps that chain's weights out of the total, so only the data
  // chain moves the numbers.
  log->Hold("PreloadDynamicAssetsStep");
  log->Hold("AuthStep");
  Start();
  StepUntilCalled("AuthStep");
  engine.Step(2);
  // The prelude and the catalogue step: a quarter each of 50, and of the base data's 9.
  EXPECT_FLOAT_EQ(data->TotalProgress()->Progress(), 0.02f);
  EXPECT_FLOAT_EQ(data->BaseDataLaoder()->Progress(), 1.0f / 9);
  EXPECT_EQ(data->Hint().Value(), "Loading ...");

  // These are held before AuthStep is released, so the flow stops at each of them and their
  // weights can be measured separately.
  log->Hold("SyncStorageStep");
  log->Hold("SyncUserDataStep");
  log->Release("AuthStep");
  StepUntilCalled("SyncStorageStep");
  const float total = data->TotalProgress()->Progress();
  const float base = data->BaseDataLaoder()->Progress();
  // The prelude's 1 and AuthStep's 1 make 2 of 9. FetchAllDataStep adds nothing to this part, as
  // the next test shows.
  EXPECT_FLOAT_EQ(base, 2.0f / 9);
  // Only the fetch ran since: it moves the total by its weight alone.
  log->Release("SyncStorageStep");
  engine.Step(1);
  // SyncStorageStep weighs 3, so its completion is worth 0.06 of the total but a third of the base
  // data. SyncUserDataStep is still held and adds nothing yet.
  EXPECT_FLOAT_EQ(data->TotalProgress()->Progress() - total, 3.0f / 50);
  EXPECT_FLOAT_EQ(data->BaseDataLaoder()->Progress() - base, 3.0f / 9);
}

TEST_F(StartupFlow, FetchAllDataAloneMovesOnlyTheTotal) {
  log->Hold("FetchAllDataStep");
  log->Hold("PreloadDynamicAssetsStep");
  Start();
  StepUntilCalled("FetchAllDataStep");
  engine.Step(1);
  const float total = data->TotalProgress()->Progress();
  const float base = data->BaseDataLaoder()->Progress();
  // Held before the release, or its weight of 3 could land in the same frame and hide the single
  // step of 1.
  log->Hold("SyncStorageStep");
  log->Release("FetchAllDataStep");
  engine.Step(1);
  EXPECT_FLOAT_EQ(data->TotalProgress()->Progress() - total, 1.0f / 50);
  // The step weighs 1 of the total but is not part of the base data, so the second bar must stay
  // exactly where it was.
  EXPECT_FLOAT_EQ(data->BaseDataLaoder()->Progress(), base);
}

TEST_F(StartupFlow, PlayIsOfferedWithTheBaseDataBeforeTheLocationLoads) {
  log->Hold("LoadLocationStrategy");
  Start();
  StepUntilCalled("LoadLocationStrategy");
  engine.Step(1);
  // The location is still held, so Play depends on the base data alone and not on the total.
  EXPECT_TRUE(Play());
  EXPECT_TRUE(buttons->State().Value().LoginButtonEnabled);
  EXPECT_EQ(data->Hint().Value(), "Entering the location");
  EXPECT_TRUE(view->PlayButton().Visible);
  EXPECT_EQ(view->PlayButton().Text, "Play now");
  // Login is enabled in the shared state, yet the connect button is not shown, so the state alone
  // does not decide its visibility.
  EXPECT_FALSE(view->ConnectButton().Visible);
  EXPECT_FALSE(Called("FinalStartupStep"));
  EXPECT_TRUE(appEvents->GameLoading.Started);
  EXPECT_FALSE(appEvents->GameLoading.Ended);

  log->Release("LoadLocationStrategy");
  engine.Step(2);
  EXPECT_EQ(data->TotalProgress()->State().Value(), ProgressStates::Completed);
  EXPECT_TRUE(appEvents->GameLoading.Ended);
  // Prelude first; the chains interleave; the finale after both.
  const Strings prelude = {"Screens.ActivatePage Startup", "StartupBaseInitStep", "CustomSdkSetup",
                           "InitOrvendalStuffStep", "InitAssetCatalogStep"};
  // Only the first five and the last two calls are fixed. What lies between belongs to two chains
  // whose calls may mix in any order.
  EXPECT_EQ(Strings(log->Calls.begin(), log->Calls.begin() + 5), prelude);
  EXPECT_EQ(Strings(log->Calls.end() - 2, log->Calls.end()), (Strings{"LoadLocationStrategy", "FinalStartupStep"}));
  EXPECT_FALSE(model->FailureLine());
}

TEST_F(StartupFlow, PlayBeforeTheTotalCompletesWaitsForItAndEntersOnce) {
  log->Hold("LoadLocationStrategy");
  int entered = 0;
  // Connected before Start so that no entry can be missed. It counts the calls because the test
  // has to tell one entry from two.
  appEvents->OnFinishStartupFlow.Action += [&] { ++entered; };
  Start();
  StepUntilCalled("LoadLocationStrategy");
  engine.Step(1);
  ASSERT_TRUE(view->PlayButton().Press());
  // The first press hides the button, so a second one is refused and cannot ask for a second
  // entry.
  EXPECT_FALSE(view->PlayButton().Press());
  EXPECT_FALSE(view->PlayButton().Visible);
  EXPECT_TRUE(view->ProgressGroupVisible());
  // The press is only remembered: the game is entered when the total completes.
  EXPECT_EQ(entered, 0);
  engine.Step(1);
  // The label now follows the total, not the finished base data.
  EXPECT_EQ(view->ProgressLabel(),
            LoadingViewController::ProgressText("Entering the location", data->TotalProgress()->Progress()));

  log->Release("LoadLocationStrategy");
  engine.Step(3);
  // The remembered press is spent once, although frames go on after the total has completed.
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(screens->Layer->ActivePageType().Value(), ui::ScreenPageType::MainGame);
  EXPECT_TRUE(player->GameEnteringScreenShown.Value());
  EXPECT_FALSE(view->Visible());
  EXPECT_FALSE(loader->State().Value().Enabled);
}

TEST_F(StartupFlow, PlayAfterTheTotalCompletedEntersAtOnce) {
  Start();
  ASSERT_TRUE(engine.StepUntil([&] { return IProgressStateExtension::Completed(*data->TotalProgress()); }, 30));
  engine.Step(1);
  ASSERT_TRUE(view->PlayButton().Press());
  // No frame passes between the press and this check, since nothing is left to wait for.
  EXPECT_EQ(screens->Layer->ActivePageType().Value(), ui::ScreenPageType::MainGame);
  EXPECT_TRUE(appEvents->OnFinishStartupFlow.Triggered());
}

// The two chains fail separately: the data chain runs on and still offers Play, while the rest of
// the asset chain and the final step are never reached.
TEST_F(StartupFlow, AFailedAssetStepStopsItsChainAndTheFinaleButNotTheOther) {
  log->Fail("PreloadDynamicAssetsStep", "no sprites");
  Start();
  ASSERT_TRUE(engine.StepUntil([&] { return model->FailureLine().has_value(); }, 30));
  EXPECT_EQ(*model->FailureLine(), "Unhandled error in start-up step PreloadDynamicAssetsStep: no sprites");
  // The line kept by the model is also the only error logged, so the failure is reported once.
  EXPECT_EQ(Lines(CapturingLogWriter::Op::Error), Strings{*model->FailureLine()});
  EXPECT_TRUE(Called("InitLocalDailyChallengeStep"));
  for (const char* skipped : {"PreloadDisposeProtectedAtlasesStep", "LoadLocationStrategy", "FinalStartupStep"})
    EXPECT_FALSE(Called(skipped)) << skipped;
  // The loading period stays open because the final step, which comes after both chains, never
  // ran.
  EXPECT_FALSE(appEvents->GameLoading.Ended);
  engine.Step(1);
  EXPECT_TRUE(Play());
  // No entry is set to Error, so the screen stays on its progress.
  EXPECT_EQ(data->TotalProgress()->State().Value(), ProgressStates::InProgress);
}

TEST_F(StartupFlow, EnteringEarlyDropsTheLoadingSubscriptions) {
  log->Hold("AuthStep");
  log->Hold("PreloadDynamicAssetsStep");
  Start();
  StepUntilCalled("AuthStep");
  // Calls the model directly, without the button, while both chains are still held: this entry
  // does not wait for the total.
  model->GameEnterRequested();
  EXPECT_EQ(screens->Layer->ActivePageType().Value(), ui::ScreenPageType::MainGame);
  EXPECT_FALSE(loader->State().Value().Enabled);
  log->Release("AuthStep");
  log->Release("PreloadDynamicAssetsStep");
  ASSERT_TRUE(engine.StepUntil([&] { return IProgressStateExtension::Completed(*data->TotalProgress()); }, 30));
  engine.Step(1);
  // The base data has completed by now and would normally offer Play. It stays off because
  // entering removed the subscriptions that react to the progress.
  EXPECT_FALSE(Play());
}

}  // namespace
}  // namespace game::startup::testing
