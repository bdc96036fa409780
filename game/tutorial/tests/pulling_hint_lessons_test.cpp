// The hints the fight lessons show (the tension's ends, the full energy bar)
// and the success screen's arrows, in the same scene as the fight lessons.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/player_state/item_consts.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/tutorial/lessons/pulling_hint_lessons.h"
#include "game/tutorial/lessons/success_hint_lessons.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/pulling_lessons_fixture.h"

namespace game::tutorial::testing {
namespace {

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

}  // namespace
}  // namespace game::tutorial::testing
