// The collection reward lessons on the hub: when each override is in force
// (duels, the forced quest screen, the pending rewards read but not
// watched), the dimmed collections button and its one arming press, and
// leaving the hub part-way.
#include <gtest/gtest.h>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/player_state/duel_state_model.h"
#include "game/stand_ins/collections_services.h"
#include "game/tutorial/lessons/collections_reward_lessons.h"
#include "game/tutorial/tests/lesson_test_support.h"

namespace game::tutorial::testing {
namespace {

using DuelState = ::Common::Base::Types::Enums::DuelStateEnum;

class PendingRewards final : public stand_ins::ICollectionRewardsData {
 public:
  bool HasPendingStarStepReward() const override { return pending; }
  bool pending = true;
};

class CollectionsLessons : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    auto& button = *hub->_collectionsButton;
    button.gameObject().AddComponent<platform::ui::Image>();
    auto rect = button.gameObject().GetComponent<platform::engine::RectTransform>();
    rect->SetSizeDelta({160, 160});
    rect->SetPosition({200, 900, 0});
    hub->OnCollectionsButtonPressed += [this] { ++albumOpened; };
    scene.Advance(S::PreFishingCeremonies);
  }
  void TearDown() override {
    for (auto* strategy : {static_cast<platform::IDisposable*>(first.get()), static_cast<platform::IDisposable*>(location.get())})
      if (strategy) strategy->Dispose();
    first.reset();
    location.reset();
    LessonTest::TearDown();
  }

  GuideOverlays Overlays() const { return {toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide}; }
  void AddFirstReward() {
    auto companion = std::make_shared<CollectionsTutorialFirstRewardReadyToFishingStrategy>(
        hub, model, data, scene.host, localisation, toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide);
    auto factory = std::make_shared<MakingFactory<CollectionsTutorialFirstRewardStatesConfigurator>>([this, companion] {
      return std::make_shared<CollectionsTutorialFirstRewardStatesConfigurator>(scene.machine, companion);
    });
    first = std::make_shared<CollectionsTutorialFirstRewardStatesActivationStrategy>(factory, data, duel, quests, rewards);
    first->Init();
  }
  void AddLocationReward() {
    auto companion = std::make_shared<CollectionsTutorialLocationRewardReadyToFishingStrategy>(
        hub, model, data, scene.host, localisation, toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide);
    auto factory = std::make_shared<MakingFactory<CollectionsTutorialLocationRewardStatesConfigurator>>([this, companion] {
      return std::make_shared<CollectionsTutorialLocationRewardStatesConfigurator>(scene.machine, companion);
    });
    location = std::make_shared<CollectionsTutorialLocationRewardStatesActivationStrategy>(scene.priorityManager, factory, data,
                                                                                          duel, quests);
    location->Init();
    scene.engine.Step();
  }
  std::shared_ptr<platform::engine::RectTransform> CollectionsRect() const {
    return hub->_collectionsButton->gameObject().GetComponent<platform::engine::RectTransform>();
  }
  // The hub's dimming with the arrow and the lock on the collections button.
  bool HintShown() const { return toolkit->ShadowShown() && toolkit->ArrowAt(*CollectionsRect()) && toolkit->lock->IsActive(); }
  std::string GuideText() const { return toolkit->GuideShown() && toolkit->guide->_text ? toolkit->guide->_text->text() : ""; }
  void EnterHub() {
    scene.Advance(S::ReadyToFishing);
    scene.engine.Step();
  }
  int AddedLines(const char* line) const {
    const auto lines = scene.EngineLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  std::shared_ptr<stand_ins::FishCollectionsTutorialData> data = std::make_shared<stand_ins::FishCollectionsTutorialData>();
  std::shared_ptr<stand_ins::FishCollectionsTutorialModel> model = std::make_shared<stand_ins::FishCollectionsTutorialModel>(data);
  std::shared_ptr<PendingRewards> rewards = std::make_shared<PendingRewards>();
  std::shared_ptr<features::quest_events::QuestEventsSystemData> quests =
      std::make_shared<features::quest_events::QuestEventsSystemData>();
  std::shared_ptr<CollectionsTutorialFirstRewardStatesActivationStrategy> first;
  std::shared_ptr<CollectionsTutorialLocationRewardStatesActivationStrategy> location;
  int albumOpened = 0;
};

TEST_F(CollectionsLessons, TheFirstRewardLessonKeepsOffDuelsAndAForcedQuestScreenAndComesBackAfterThem) {
  data->FirstRewardTutorialReady.SetValue(true);
  AddFirstReward();
  EXPECT_TRUE(first->OverrideAdded().Value());
  EXPECT_GT(AddedLines(CollectionsTutorialFirstRewardStatesActivationStrategy::AddOverrideLog), 0);

  struct Case {
    const char* name;
    std::function<void(bool)> set;
  };
  for (const auto& c : {Case{"duel interface", [this](bool on) { duel->IsDuelUiActive.SetValue(on); }},
                        Case{"duel running",
                             [this](bool on) {
                               duel->CurrentDuelState.SetValue(on ? DuelState::Started : DuelState::Finished);
                               scene.engine.Step();
                             }},
                        Case{"quest screen forced", [this](bool on) { quests->SetForcePlayerEnterScreenRequired(on); }}}) {
    SCOPED_TRACE(c.name);
    c.set(true);
    EXPECT_FALSE(first->OverrideAdded().Value());
    c.set(false);
    EXPECT_TRUE(first->OverrideAdded().Value());
  }
  data->FirstRewardTutorialCompleted.SetValue(true);
  EXPECT_FALSE(first->OverrideAdded().Value());
}

TEST_F(CollectionsLessons, PendingRewardsAreReadAtTheNextTrackedChangeOnly) {
  rewards->pending = false;
  data->FirstRewardTutorialReady.SetValue(true);
  AddFirstReward();
  EXPECT_FALSE(first->OverrideAdded().Value());
  rewards->pending = true;
  scene.engine.Step();
  EXPECT_FALSE(first->OverrideAdded().Value()) << "a change of the pending rewards alone re-checks nothing";
  quests->SetForcePlayerEnterScreenRequired(true);
  quests->SetForcePlayerEnterScreenRequired(false);
  EXPECT_TRUE(first->OverrideAdded().Value());
  rewards->pending = false;
  EXPECT_TRUE(first->OverrideAdded().Value());
}

TEST_F(CollectionsLessons, TheHubDimsAroundTheCollectionsButtonWhoseOnePressArmsTheAlbumLesson) {
  data->FirstRewardTutorialReady.SetValue(true);
  AddFirstReward();
  EnterHub();
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(GuideText(), "<CollectionFirstRewardInit>");
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);

  TutorialToolkit::Tap({1500, 500});
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_TRUE(HintShown()) << "an outside tap keeps the dimming, the arrow and the lock";
  EXPECT_EQ(albumOpened, 0);

  TutorialToolkit::Tap(*CollectionsRect());
  EXPECT_EQ(albumOpened, 1);
  EXPECT_TRUE(data->FirstRewardTutorialArmed.Value());
  scene.engine.Step();
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(toolkit->lock->IsActive());

  // The album leaves its lesson armed; the next press is the hub's own.
  data->FirstRewardTutorialArmed.SetValue(false);
  TutorialToolkit::Tap(*CollectionsRect());
  EXPECT_EQ(albumOpened, 2);
  EXPECT_FALSE(data->FirstRewardTutorialArmed.Value()) << "a second press arms nothing";
}

TEST_F(CollectionsLessons, AnArmedLessonShowsNothingOnLaterHubEntries) {
  data->FirstRewardTutorialReady.SetValue(true);
  data->FirstRewardTutorialArmed.SetValue(true);
  AddFirstReward();
  EnterHub();
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(toolkit->GuideShown());
}

TEST_F(CollectionsLessons, LeavingTheHubBeforeThePressTakesTheHintDownAndTheNextEntryShowsItAgain) {
  data->FirstRewardTutorialReady.SetValue(true);
  AddFirstReward();
  EnterHub();
  EXPECT_TRUE(HintShown());
  scene.Advance(S::BaitThrowingMiniGame);
  scene.engine.Step();
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
  EnterHub();
  EXPECT_TRUE(HintShown());
}

TEST_F(CollectionsLessons, TheLocationRewardLessonIsAddedThroughThePriorityManagerAndShownAtOnceOnTheHub) {
  EnterHub();
  data->LocationRewardTutorialReady.SetValue(true);
  AddLocationReward();
  EXPECT_TRUE(location->OverrideAdded().Value());
  EXPECT_GT(AddedLines(CollectionsTutorialLocationRewardStatesActivationStrategy::AddOverrideLog), 0);
  scene.engine.Step();
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(GuideText(), "<CollectionLocationRewardInit>");

  quests->SetForcePlayerEnterScreenRequired(true);
  EXPECT_FALSE(location->OverrideAdded().Value());
  EXPECT_FALSE(HintShown()) << "a removal on the hub takes the hint down";
  EXPECT_FALSE(toolkit->lock->IsActive());

  quests->SetForcePlayerEnterScreenRequired(false);
  scene.engine.Step();
  scene.engine.Step();
  EXPECT_TRUE(HintShown());
  TutorialToolkit::Tap(*CollectionsRect());
  EXPECT_TRUE(data->LocationRewardTutorialArmed.Value());
  EXPECT_FALSE(data->FirstRewardTutorialArmed.Value());
  data->LocationRewardTutorialReady.SetValue(false);
  EXPECT_FALSE(location->OverrideAdded().Value());
}

}  // namespace
}  // namespace game::tutorial::testing
