// The lessons that soften a new player's first fights: which of them are in
// force for a catch count, when their effect starts and ends around a fight,
// the rod override's frame of delay, and the designers' tension band.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/fishing_state_settings.h"
#include "game/fishing/pulling/testing/null_core_mechanics_model.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/tutorial/lessons/pulling_hint_lessons.h"
#include "game/tutorial/lessons/pulling_lessons.h"
#include "game/tutorial/lessons/success_hint_lessons.h"
#include "game/tutorial/testing/tutorial_test_scene.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::tutorial::testing {
namespace {

using S = state_machine::FishingGameStates;
using services::balancing::testing::Rows;
using services::balancing::testing::ShippedRows;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

// The clamp as the pulling mechanic would hold it.
class TensionClampHolder final : public fishing::pulling::testing::NullCoreMechanicsModel {
 public:
  std::optional<fishing::pulling::TensionRange> TensionClamp() const override { return clamp; }
  void SetTensionClamp(std::optional<fishing::pulling::TensionRange> value) override { clamp = value; }

  std::optional<fishing::pulling::TensionRange> clamp;
};

// The round's own rod, as the regular start sets it up.
nlohmann::json RoundRod() { return {{"Damage", 5}}; }

// Catch counts from the tutorial table: the rod override up to 2 catches,
// the unbreakable line below 3, no energy below 1.
nlohmann::json Thresholds() {
  return ShippedRows("TutorialConfigGSI", {{"FailsDeff", {{"Value", 2}}},
                                           {"LazyDeff", {{"Value", 3}}},
                                           {"FishingNumberEnergyUnlock", {{"Value", 1}}}});
}

class PullingLessons : public services::balancing::testing::BalancingTest {
 protected:
  // Loads `tables`, then builds the scene with the three overrides bound as
  // the tutorial's installer binds them. The round's regular pulling start
  // sets up the round's rod, as the real strategy does, before any
  // companion runs.
  void Build(const nlohmann::json& tables, const std::function<void(platform::di::DiContainer&)>& more = {}) {
    Load(tables);
    balancing = Facade();
    scene = std::make_unique<TutorialTestScene>();
    fishingState = std::make_shared<player_state::FishingStateModel>(
        nullptr, nullptr, scene->rules, nullptr, std::make_shared<player_state::TensionData>(), nullptr);
    const auto roundRod = balancing->GetRodUpgradeModificationBalancing(1, 1);
    scene->machine->Configure(S::Pulling).OnEntry(
        platform::Action([this, roundRod] { fishingState->SetNewRodUpgrade(roundRod); }));
    auto& container = scene->BuildGameScene([&](platform::di::DiContainer& c) {
      c.Bind<services::balancing::GameBalancingProvider>().FromInstance(balancing);
      c.Bind<player_state::FishingStateModel>().FromInstance(fishingState);
      c.Bind<fishing::pulling::ICoreMechanicsModel>().FromInstance(mechanics);
      c.Bind<fishing::pulling::UnbreakableLinePullingStateSettings>().FromInstance(lineSettings);
      c.Bind<ModifyRodBalancingPullingStateStrategy>().AsSingle();
      c.Bind<UnbreakableLinePullingStateStrategy>().AsSingle();
      c.Bind<ZeroEnergyPullingStateStrategy>().AsSingle();
      Ext::BindRemoteOverridableActivationStrategy<ModifyRodBalancingStatesActivationStrategy,
                                                   ModifyRodBalancingStatesConfigurator>(c);
      Ext::BindRemoteOverridableActivationStrategy<UnbreakableLineStatesActivationStrategy,
                                                   UnbreakableLineStatesConfigurator>(c);
      Ext::BindRemoteOverridableActivationStrategy<ZeroEnergyStatesActivationStrategy, ZeroEnergyStatesConfigurator>(c);
      if (more) more(c);
    });
    sceneContainer = &container;
    scene->AnnounceSceneLoaded();
    rod = container.Resolve<ModifyRodBalancingStatesActivationStrategy>();
    line = container.Resolve<UnbreakableLineStatesActivationStrategy>();
    energy = container.Resolve<ZeroEnergyStatesActivationStrategy>();
  }

  void SetCatches(int32_t count) { scene->RespondCatches(count); }

  // The modification pushed over the round's rod, or null.
  std::shared_ptr<const player_state::IRodUpgradeConfig> Pushed() const {
    const auto& stack = fishingState->RodBalancingStack();
    return stack.empty() ? nullptr : stack.back()->Overriden();
  }
  bool EnergyHeld() {
    fishingState->SetEnergyBar(0.5f);
    return fishingState->EnergyBar() == 0;
  }

  std::vector<std::string> Warnings() const { return scene->engineLog->Texts(platform::engine::LogType::Warning); }

  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  std::unique_ptr<TutorialTestScene> scene;
  std::shared_ptr<player_state::FishingStateModel> fishingState;
  std::shared_ptr<TensionClampHolder> mechanics = std::make_shared<TensionClampHolder>();
  std::shared_ptr<fishing::pulling::UnbreakableLinePullingStateSettings> lineSettings =
      std::make_shared<fishing::pulling::UnbreakableLinePullingStateSettings>();
  platform::di::DiContainer* sceneContainer = nullptr;
  std::shared_ptr<ModifyRodBalancingStatesActivationStrategy> rod;
  std::shared_ptr<UnbreakableLineStatesActivationStrategy> line;
  std::shared_ptr<ZeroEnergyStatesActivationStrategy> energy;
};

nlohmann::json WithRodModifier() {
  auto tables = nlohmann::json::object();
  tables["TutorialConfigGSI"] = Thresholds();
  tables["RodModifierGSI"] = Rows({{"1,1", RoundRod()}, {"1,2", {{"Damage", 777}}}});
  return tables;
}

TEST_F(PullingLessons, EachOverrideFollowsTheCatchCountAgainstItsThreshold) {
  Build(WithRodModifier());
  const struct {
    int32_t catches;
    bool rod, line, energy;
  } cases[] = {{0, true, true, true}, {1, true, true, false}, {2, true, true, false},
               {3, false, false, false}, {1, true, true, false}, {0, true, true, true}};
  for (const auto& c : cases) {
    SetCatches(c.catches);
    EXPECT_EQ(rod->OverrideAdded().Value(), c.rod) << c.catches;
    EXPECT_EQ(line->OverrideAdded().Value(), c.line) << c.catches;
    EXPECT_EQ(energy->OverrideAdded().Value(), c.energy) << c.catches;
  }
}

TEST_F(PullingLessons, AFightOfTheFirstCatchIsSoftenedAndTheNextRoundStartsClean) {
  Build(WithRodModifier());
  scene->Advance(S::Pulling);
  EXPECT_EQ(mechanics->clamp, (fishing::pulling::TensionRange{0.05f, 0.95f}));
  EXPECT_TRUE(EnergyHeld());
  EXPECT_EQ(Pushed(), nullptr) << "pushed a frame after the round's rod set-up";
  scene->engine.Step(1);
  ASSERT_NE(Pushed(), nullptr);
  EXPECT_EQ(Pushed()->Damage(), 777);

  scene->Advance(S::SuccessfulFishing);
  EXPECT_EQ(mechanics->clamp, std::nullopt);
  EXPECT_FALSE(EnergyHeld());
  EXPECT_EQ(Pushed(), nullptr);

  // Past every threshold the next fight is the regular one.
  SetCatches(3);
  scene->Advance(S::Pulling);
  scene->engine.Step(2);
  EXPECT_EQ(mechanics->clamp, std::nullopt);
  EXPECT_FALSE(EnergyHeld());
  EXPECT_EQ(Pushed(), nullptr);
}

TEST_F(PullingLessons, OverridesAddedMidFightStartAsTheyAttach) {
  nlohmann::json tables = WithRodModifier();
  Build(tables);
  SetCatches(5);
  scene->Advance(S::Pulling);
  scene->engine.Step(1);

  SetCatches(0);
  scene->engine.Step(1);
  EXPECT_NE(Pushed(), nullptr) << "the rod override joins the fight in progress";
  EXPECT_EQ(mechanics->clamp, std::nullopt) << "the line waits for the next fight";
  EXPECT_FALSE(EnergyHeld()) << "the energy limit waits for the next fight";

  scene->Advance(S::SuccessfulFishing);
  scene->Advance(S::Pulling);
  EXPECT_NE(mechanics->clamp, std::nullopt);
  EXPECT_TRUE(EnergyHeld());
}

// The catch count can arrive with the fight's reply before the machine
// leaves Pulling: the line and the energy must not stay held for the rest
// of the session, while the rod override waits for the next rod set-up.
TEST_F(PullingLessons, ACatchCountArrivingMidFightReleasesTheLineAndTheEnergy) {
  Build(WithRodModifier());
  scene->Advance(S::Pulling);
  scene->engine.Step(1);
  SetCatches(3);
  EXPECT_EQ(mechanics->clamp, std::nullopt);
  EXPECT_FALSE(EnergyHeld());
  EXPECT_EQ(fishingState->EnergyLimit, 1);
  EXPECT_NE(Pushed(), nullptr) << "left until the next rod set-up";

  scene->Advance(S::SuccessfulFishing);
  scene->Advance(S::Pulling);
  scene->engine.Step(1);
  EXPECT_EQ(Pushed(), nullptr);
  EXPECT_EQ(mechanics->clamp, std::nullopt);
}

TEST_F(PullingLessons, AFightLeftInItsFirstFrameLeavesNoRodOverrideBehind) {
  Build(WithRodModifier());
  scene->Advance(S::Pulling);
  scene->Advance(S::SuccessfulFishing);
  scene->engine.Step(2);
  EXPECT_EQ(Pushed(), nullptr);
}

TEST_F(PullingLessons, WithoutAModifierForTheRodTheRodOverrideOnlyWarns) {
  nlohmann::json tables = nlohmann::json::object();
  tables["TutorialConfigGSI"] = Thresholds();
  tables["RodModifierGSI"] = Rows({{"1,1", RoundRod()}});
  Build(tables);
  ASSERT_FALSE(Warnings().empty()) << "the missing row is reported when the companion is made";
  EXPECT_NE(Warnings().front().find("has no modifiers"), std::string::npos) << Warnings().front();
  scene->engineLog->Clear();

  scene->Advance(S::Pulling);
  scene->engine.Step(1);
  EXPECT_NE(mechanics->clamp, std::nullopt) << "the other lessons go on";
  scene->Advance(S::SuccessfulFishing);
  EXPECT_EQ(Pushed(), nullptr);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "ModifyRodBalancingPullingStateStrategy Entry skipped for there is no override for rod id 1 at level 2",
                            "ModifyRodBalancingPullingStateStrategy Exit skipped for there is no override for rod id 1 at level 2"}));
}

// Records what the lessons ask of the hint layer; a request made while new
// hints are locked is dropped, as the layer drops it.
class RecordingHintService final : public ui::IHintService {
 public:
  void ShowHint(const std::shared_ptr<platform::engine::RectTransform>& rect,
                const std::shared_ptr<ui::HintData>& data) override {
    calls.push_back((locked ? "dropped " : "show ") + data->Text + " on " + rect->gameObject().name());
  }
  void HideHint(const platform::engine::RectTransform& rect) override {
    calls.push_back("hide on " + rect.gameObject().name());
  }
  void HideAllHints(int excludeHigherThanPriority) override {
    calls.push_back("hide all up to " + std::to_string(excludeHigherThanPriority));
  }
  void LockNewHintsAppearing() override {
    locked = true;
    calls.push_back("lock");
  }
  void UnlockNewHintsAppearing() override {
    locked = false;
    calls.push_back("unlock");
  }
  bool CheckHintIsActive(const platform::engine::RectTransform&) const override { return false; }
  std::shared_ptr<platform::engine::RectTransform> GetHintRectTransform(const platform::engine::RectTransform&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::engine::RectTransform> GetHighlightRect() const override { return nullptr; }
  float Border() const override { return 10; }

  std::vector<std::string> calls;
  bool locked = false;
};

std::shared_ptr<platform::engine::RectTransform> MakeRect(const std::string& name, platform::engine::Vector2 size,
                                                          platform::engine::Vector3 position) {
  auto object = platform::engine::GameObject::Create(name);
  auto rect = object->AddComponent<platform::engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetPosition(position);
  return rect;
}

// Hints from the second catch to the fourth, except the second; the tension
// hints at 0.2 and 0.8, each shown for at least a second.
nlohmann::json HintTables() {
  auto tables = WithRodModifier();
  tables["TutorialConfigGSI"] = ShippedRows("TutorialConfigGSI", {{"FishingNumberDuelUnlock", {{"Value", 4}}},
                                                                  {"FishingNumberEnergyTutorRedZone", {{"Value", 2}}}});
  tables["TutorialTensionLimitPullingStateSettingsGSI"] =
      Rows({{"1", {{"MinTension", 0.2}, {"MaxTension", 0.8}, {"ShowHintTime", 1.0}}}});
  tables["TutorialFishingGSI"] = Rows({{"13", {{"Text", {{"EN", "Too low"}}}, {"Priority", 0}}},
                                       {"14", {{"Text", {{"EN", "Too high"}}}, {"Priority", 0}}},
                                       {"32", {{"Text", {{"EN", "Swipe up"}}}, {"Priority", 3}}}});
  return tables;
}

class PullingHintLessons : public PullingLessons {
 protected:
  void SetUp() override {
    PullingLessons::SetUp();
    Build(HintTables(), [this](platform::di::DiContainer& c) {
      barsObject = platform::engine::GameObject::Create("bars");
      barsObject->AddComponent<platform::engine::RectTransform>()->SetPosition({300, 500, 0});
      auto bars = barsObject->AddComponent<fishing::CoreMechanicsBarsViewController>();
      iconsObject = platform::engine::GameObject::Create("icons");
      iconsObject->AddComponent<platform::engine::RectTransform>();
      icons = iconsObject->AddComponent<ui::SpecialTutorialIconsController>();
      icons->_powerUpHint = MakeRect("power up icon", {80, 60}, {0, 0, 0});
      icons->Construct();
      arrowsObject = platform::engine::GameObject::Create("arrows");
      auto arrows = arrowsObject->AddComponent<ui::ArrowsUiHighlightController>();
      auto indents = MakeRect("indents", {0, 50}, {0, 0, 0});
      c.Bind<ui::IHintService>().FromInstance(hints);
      c.Bind<services::localisation::LocalisationDataProvider>().FromInstance(
          std::make_shared<services::localisation::LocalisationDataProvider>(
              nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr));
      c.Bind<ui::IntentsConstants>().FromInstance(std::make_shared<ui::IntentsConstants>(*arrows, *hints, *indents));
      c.Bind<ui::SpecialTutorialIconsController>().FromInstance(icons);
      c.Bind<fishing::CoreMechanicsBarsViewController>().FromInstance(bars);
      c.Bind<TutorialTensionLimitPullingStateStrategy>().AsSingle();
      c.Bind<PowerMoveReadyPullingStateStrategy>().AsSingle();
      Ext::BindRemoteOverridableActivationStrategy<TensionLimitsStatesActivationStrategy, TensionLimitsStatesConfigurator>(c);
      Ext::BindRemoteOverridableActivationStrategy<PowerMoveReadyStatesActivationStrategy,
                                                   PowerMoveReadyStatesConfigurator>(c);
    });
  }
  // One frame with the bars at these values.
  void Frame(float tension, float energy = 0) {
    fishingState->SetTensionBar(tension);
    fishingState->EnergyLimit = 1;
    fishingState->SetEnergyBar(energy);
    scene->engine.Step(1);
  }
  // What the layer was asked since the last look.
  std::vector<std::string> Taken() {
    auto calls = hints->calls;
    hints->calls.clear();
    return calls;
  }

  std::shared_ptr<RecordingHintService> hints = std::make_shared<RecordingHintService>();
  std::shared_ptr<platform::engine::GameObject> barsObject, iconsObject, arrowsObject;
  std::shared_ptr<ui::SpecialTutorialIconsController> icons;
};

using Calls = std::vector<std::string>;

TEST_F(PullingHintLessons, TheHintsSkipTheFirstCatchAndTheRedZoneCatchAndEndWithDuels) {
  const struct {
    int32_t catches;
    bool shown;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}};
  for (const auto& c : cases) {
    SetCatches(c.catches);
    scene->Advance(S::Pulling);
    Frame(0.1f, 1.0f);
    const auto calls = Taken();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "show Swipe up on power up icon") == 1, c.shown) << c.catches;
    scene->Advance(S::SuccessfulFishing);
    Taken();
  }
}

TEST_F(PullingHintLessons, TheTensionHintsFollowTheEndsAndWaitTheirTimeInTheMiddle) {
  SetCatches(1);
  scene->Advance(S::Pulling);
  Frame(0.1f);
  EXPECT_EQ(Taken(), (Calls{"hide all up to 0", "show Too low on bars"}));
  Frame(0.1f);
  EXPECT_EQ(Taken(), Calls{}) << "shown once while low";
  Frame(0.9f);
  EXPECT_EQ(Taken(), (Calls{"hide all up to 0", "show Too high on bars"})) << "straight from low to high";
  Frame(0.1f);
  EXPECT_EQ(Taken(), Calls{}) << "the low hint waits until the hint was hidden";

  // In the middle band the hint stays its second, then goes.
  for (int frame = 0; frame < 30; ++frame) Frame(0.5f);
  EXPECT_EQ(Taken(), Calls{});
  for (int frame = 0; frame < 40; ++frame) Frame(0.5f);
  EXPECT_EQ(Taken(), Calls{"hide on bars"});
  Frame(0.1f);
  EXPECT_EQ(Taken(), (Calls{"hide all up to 0", "show Too low on bars"}));

  scene->Advance(S::SuccessfulFishing);
  EXPECT_EQ(Taken(), Calls{"hide on bars"});
  Frame(0.9f);
  EXPECT_EQ(Taken(), Calls{}) << "no checks outside the fight";
}

TEST_F(PullingHintLessons, AFullEnergyBarTakesEveryHintAndLocksTheLayerUntilItDrops) {
  SetCatches(1);
  fishingState->SetTensionBar(0.5f);
  scene->Advance(S::Pulling);
  Frame(0.5f, 1.0f);
  EXPECT_EQ(Taken(), (Calls{"hide all up to " + std::to_string(std::numeric_limits<int>::max()),
                            "show Swipe up on power up icon", "lock"}));
  const auto icon = icons->GetRectTransform(ui::SpecialTutorialIcons::PowerUpHint);
  EXPECT_TRUE(icon->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(icon->position().x, 300);
  EXPECT_FLOAT_EQ(icon->position().y, 500 - 30) << "half the icon's height under the bars";

  Frame(0.1f, 1.0f);
  EXPECT_EQ(Taken(), (Calls{"hide all up to 0", "dropped Too low on bars"}));
  Frame(0.5f, 0.4f);
  EXPECT_EQ(Taken(), (Calls{"hide on power up icon", "unlock"}));
  EXPECT_FALSE(icon->gameObject().activeSelf());
}

// A catch count arriving mid-fight removes both hint lessons: neither hint
// nor the layer's lock stays for the rest of the session.
TEST_F(PullingHintLessons, RemovalMidFightEndsBothHintsAndTheLock) {
  SetCatches(1);
  scene->Advance(S::Pulling);
  Frame(0.1f, 1.0f);
  Taken();
  SetCatches(2);
  const auto calls = Taken();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "unlock"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "hide on power up icon"), calls.end());
  EXPECT_FALSE(hints->locked);
  for (int frame = 0; frame < 3; ++frame) Frame(0.9f, 1.0f);
  EXPECT_EQ(Taken(), Calls{});
}

// The success screen's arrows share the scene and its icons with the fight
// lessons; they run up to and including the catch that unlocks duels.
class SuccessArrows : public PullingHintLessons {
 protected:
  void SetUp() override {
    PullingHintLessons::SetUp();
    icons->_roundArrows = MakeRect("arrows icon", {40, 40}, {0, 0, 0});
    icons->_roundArrows->gameObject().SetActive(false);
    icons->Construct();
    companion = std::make_shared<ShowArrowsSuccessfulFishingStateStrategy>(icons);
    auto factory = std::make_shared<ArrowsFactory>(scene->machine, companion);
    strategy = std::make_shared<SuccessStatesActivationStrategy>(sceneContainer->Resolve<player_state::TutorialStateModel>(), factory, balancing);
    strategy->Init();
  }
  void TearDown() override {
    strategy->Dispose();
    PullingLessons::TearDown();
  }
  bool ArrowsUp() const { return icons->_roundArrows->gameObject().activeSelf(); }

  class ArrowsFactory final : public platform::di::IFactory<SuccessStatesConfigurator> {
   public:
    ArrowsFactory(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                  std::shared_ptr<ShowArrowsSuccessfulFishingStateStrategy> companion)
        : machine_(std::move(machine)), companion_(std::move(companion)) {}
    std::shared_ptr<SuccessStatesConfigurator> Create() override {
      return std::make_shared<SuccessStatesConfigurator>(machine_, companion_);
    }

   private:
    std::shared_ptr<state_machine::FishingGameStateMachine> machine_;
    std::shared_ptr<ShowArrowsSuccessfulFishingStateStrategy> companion_;
  };

  std::shared_ptr<ShowArrowsSuccessfulFishingStateStrategy> companion;
  std::shared_ptr<SuccessStatesActivationStrategy> strategy;
};

TEST_F(SuccessArrows, TheArrowsShowOnTheSuccessScreenUpToTheDuelUnlockCount) {
  const struct {
    int32_t catches;
    bool shown;
  } cases[] = {{0, true}, {4, true}, {5, false}, {2, true}};
  for (const auto& c : cases) {
    SetCatches(c.catches);
    scene->Advance(S::SuccessfulFishing);
    EXPECT_EQ(ArrowsUp(), c.shown) << c.catches;
    scene->Advance(S::Pulling);
    EXPECT_FALSE(ArrowsUp()) << "gone with the screen, " << c.catches;
  }
  scene->Advance(S::SuccessfulFishing);
  ASSERT_TRUE(ArrowsUp());
  companion->Dispose();
  EXPECT_FALSE(ArrowsUp()) << "the scene's end hides them";
}

TEST(UnbreakableLineSettings, DesignerValuesOverTheDefaultsAndAValueOfTheWrongKindRefusesTheAsset) {
  using Settings = fishing::pulling::UnbreakableLinePullingStateSettings;
  const struct {
    const char* json;
    float min, max;
  } cases[] = {{"{}", 0.05f, 0.95f}, {R"({"MinPowerBarValue": 0.2})", 0.2f, 0.95f},
               {R"({"MinPowerBarValue": 0.1, "MaxPowerBarValue": 0.8})", 0.1f, 0.8f}};
  for (const auto& c : cases) {
    const auto settings = Settings::FromJson(nlohmann::json::parse(c.json));
    EXPECT_FLOAT_EQ(settings->MinPowerBarValue, c.min) << c.json;
    EXPECT_FLOAT_EQ(settings->MaxPowerBarValue, c.max) << c.json;
  }
  for (const char* bad : {R"({"MaxPowerBarValue": "high"})", "[1, 2]"}) {
    try {
      Settings::FromJson(nlohmann::json::parse(bad));
      ADD_FAILURE() << bad;
    } catch (const platform::FormatException& e) {
      EXPECT_NE(std::string(e.what()).find("UnbreakableLinePullingStateSettings"), std::string::npos) << e.what();
    }
  }
  // The project's designer file is read with the round's other settings.
  std::ifstream file(std::string(ORV_SHIPPED_RESOURCES) + "/AssetCatalog/ProjectContext.json");
  const auto shipped = fishing::ReadFishingStateSettings(nlohmann::json::parse(file)).UnbreakableLine;
  EXPECT_FLOAT_EQ(shipped->MinPowerBarValue, 0.05f);
  EXPECT_FLOAT_EQ(shipped->MaxPowerBarValue, 0.95f);
}

}  // namespace
}  // namespace game::tutorial::testing
