// The sides' panels in a running duel: when a catch reaches a fish slot, how
// the Master slots colour a catch against the slot's best, the bonus label
// and which slot shows the boosters.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/features/duels/screens/tests/duel_panels_fixture.h"
#include "game/player_state/cards/boosters_faces.h"
#include "platform/ui/animator.h"

namespace game::features::duels::screens {
namespace {

using testing::Catch;

// Boosters as given; a change is announced by the test.
class GivenBoosters final : public player_state::IBoostersService {
 public:
  // The map is ordered by booster type, so walking it does not give the order in which the
  // boosters were set.
  const std::map<BoosterTypeEnum, player_state::BoosterDataPtr>& Boosters() const override { return boosters; }
  // Only for a type that has been set; at throws std::out_of_range for any other.
  bool CheckBoosterActivated(BoosterTypeEnum type) const override { return boosters.at(type)->Activated(); }
  int32_t GetBoosterIdByType(BoosterTypeEnum type) const override { return static_cast<int32_t>(type); }
  // Stores the new data before raising the event, so a listener that reads Boosters while handling
  // it already finds the change.
  void Set(BoosterTypeEnum type, int32_t amount, std::optional<int32_t> availableAt) {
    boosters[type] = std::make_shared<player_state::BoosterData>("booster", type, 1, amount, availableAt);
    OnBoosterUpdated(*boosters[type]);
  }
  std::map<BoosterTypeEnum, player_state::BoosterDataPtr> boosters;
};

class ParticipantPanelsTest : public testing::DuelPanelsTest {
 protected:
  // The casts are unchecked, so this may be used only in a Master duel, where the panel has one
  // slot for each lure.
  std::shared_ptr<FishPointsController> MasterSlot(const std::shared_ptr<ui::IDuelParticipantController>& face, size_t index) {
    return std::static_pointer_cast<FishPointsController>(View<DuelParticipantController>(face)->_fishPointsViews[index]);
  }
  // The slot's triggers since `from` of its history.
  static std::vector<std::string> TriggersSince(const FishPointsController& slot, size_t from) {
    const auto& history = slot._animator->TriggerHistory();
    return {history.begin() + static_cast<std::ptrdiff_t>(from), history.end()};
  }
};

// The catch has to pass two gates in turn, the claim and then the end of the flight, and the slot
// keeps its old total until both are behind it.
TEST_F(ParticipantPanelsTest, ASimplePlayerCatchCountsOnlyAfterTheClaimAndTheLandingOfItsPoints) {
  Play(DuelType::Simple, {7});
  panels.player->AssignData(player);
  panels.opponent->AssignData(bot);
  const auto slot = std::static_pointer_cast<SimpleFishPointsController>(
      View<SimpleDuelParticipantController>(panels.player)->_fishPointsView);
  EXPECT_EQ(TextOf(slot->_pointsVfxController), "0");

  player->AddPoints(Catch(7, 120, true));
  // At 60 frames a second this is ten seconds, far longer than the delay after which a Master slot
  // moves unclaimed.
  Frames(600);
  EXPECT_EQ(TextOf(slot->_pointsVfxController), "0") << "no time limit before the claim";
  Claim();
  Frames(5);
  EXPECT_EQ(TextOf(slot->_pointsVfxController), "0") << "the points are still flying";
  // Reports that the flying points have landed; the slot takes the catch over on the next frame.
  success->MovementEnded();
  Frames(1);
  EXPECT_EQ(TextOf(slot->_pointsVfxController), "120");
  EXPECT_EQ(slot->_fishCount->text(), "1");
}

TEST_F(ParticipantPanelsTest, AMasterBotCatchLandsAtOnceAndAPlayerCatchAtTheClaimOrAfterTheDelay) {
  Play(DuelType::Master, {7, 8});
  AssignAll();
  // Slots follow the order of the lures given to Play: lure 7 has slot 0 and lure 8 has slot 1.
  const auto botSlot = MasterSlot(panels.opponent, 0);
  bot->AddPoints(Catch(7, 50, false));
  Frames(1);
  EXPECT_EQ(TextOf(botSlot->_pointsVfxController), "50");
  EXPECT_TRUE(success->moved.empty()) << "a bot catch flies nothing";

  // Claimed after half a second: the slot moves with the claim.
  const auto first = MasterSlot(panels.player, 0);
  player->AddPoints(Catch(7, 90, true));
  Frames(30);
  EXPECT_EQ(TextOf(first->_pointsVfxController), "0");
  Claim();
  Frames(2);
  EXPECT_EQ(TextOf(first->_pointsVfxController), "90");
  // One flight only, from the player's claim, with the amount of that catch and the icon of its
  // own slot as the target.
  ASSERT_EQ(success->moved.size(), 1u);
  EXPECT_EQ(success->moved[0].amount, 90);
  EXPECT_EQ(success->moved[0].target, first->PointsIcon());

  // Never claimed: the slot moves once the delay has passed.
  const auto second = MasterSlot(panels.player, 1);
  player->AddPoints(Catch(8, 70, true));
  // Brackets the delay: 234 frames are 3.9 seconds, and the 8 that follow bring it just past 4.
  Frames(234);
  EXPECT_EQ(TextOf(second->_pointsVfxController), "0");
  Frames(8);
  EXPECT_EQ(TextOf(second->_pointsVfxController), "70");
  // The delay only lets the points through; the slot goes on waiting for its claim.
  EXPECT_TRUE(second->WaitsForClaim());
}

// The first 60 beats an empty slot, the second equals the best and still counts as the new best,
// and 40 falls below it.
TEST_F(ParticipantPanelsTest, AMasterCatchEqualToTheSlotsBestIsTheNewBestAndALowerOneIsNot) {
  Play(DuelType::Master, {7, 8});
  AssignAll();
  struct Case {
    int32_t points;
    const char* trigger;
  };
  const auto slot = MasterSlot(panels.opponent, 0);
  for (const Case& c : {Case{60, FishPointsController::BestTrigger}, Case{60, FishPointsController::BestTrigger},
                        Case{40, FishPointsController::NotBestTrigger}}) {
    SCOPED_TRACE(c.points);
    // Taken before the catch, so the triggers of earlier rounds are left out of the comparison.
    const size_t from = slot->_animator->TriggerHistory().size();
    bot->AddPoints(Catch(7, c.points, false));
    Frames(1);
    // A bot catch waits for no claim: the slot settles at once.
    EXPECT_EQ(TriggersSince(*slot, from), (std::vector<std::string>{c.trigger, FishPointsController::ClaimTrigger}));
  }
}

TEST_F(ParticipantPanelsTest, TheSlotAnimationFadesTheNewScoreInAndTakesTheSlotsHeadToHeadColour) {
  Play(DuelType::Master, {7, 8});
  AssignAll();
  const auto slot = MasterSlot(panels.opponent, 0);
  bot->AddPoints(Catch(7, 60, false));
  Frames(1);
  // One frame in, the current background still has the colour from before the catch while the new
  // one already has the target colour; the fade goes from one to the other.
  EXPECT_EQ(slot->_backgroundCurrent->color(), settings->NotBestFishColor) << "the old colour under the fade";
  // The player has caught nothing on this lure, so the bot's 60 points win the slot.
  EXPECT_EQ(slot->_backgroundNew->color(), settings->WinColor);
  // After a second the fade is over and the current background has taken on the new colour.
  Frames(60);
  EXPECT_EQ(slot->_backgroundCurrent->color(), settings->WinColor);
  EXPECT_EQ(slot->_animator->CurrentStateName(), "Idle") << "the claim settled the slot";
}

TEST_F(ParticipantPanelsTest, TheBonusLabelRoundsHalvesToEven) {
  struct Case {
    float bonus;
    const char* text;
  };
  // 1.125 and 1.375 are exact in binary, so 12.5 and 37.5 are true halves and go to 12 and 38.
  // Bonuses of 0 and -1 would give a negative percentage and are held at 0. 1.3f is slightly below
  // 1.3, so cutting off the fraction would show 29.
  for (const Case& c : {Case{1.125f, "+12%"}, Case{1.375f, "+38%"}, Case{0, "+0%"}, Case{-1, "+0%"}, Case{1.3f, "+30%"}}) {
    SCOPED_TRACE(c.bonus);
    EXPECT_EQ(DuelParticipantController::BonusText(c.bonus), c.text);
  }
}

TEST_F(ParticipantPanelsTest, AMasterPanelShowsItsCatchCountAndBonusWhenTheBonusIsVisualised) {
  Play(DuelType::Master, {7, 8});
  AssignAll();
  const auto panel = View<DuelParticipantController>(panels.player);
  EXPECT_TRUE(panel->_bonusHolder->activeSelf());
  EXPECT_EQ(panel->_bonusValue->text(), "+0%");
  // No frame is run before the checks: the count and the bonus change with the catch itself, while
  // the slot's points wait for the claim or the delay.
  player->AddPoints(Catch(7, 50, true));
  EXPECT_EQ(panel->_totalFishesValue->text(), "1");
  EXPECT_EQ(panel->_bonusValue->text(), "+10%");
}

TEST_F(ParticipantPanelsTest, ASimplePlayerSlotListsTheActiveBoostersOnEachChange) {
  auto boosters = std::make_shared<GivenBoosters>();
  // Set before the panels are assigned, so the first list must already hold it without any change
  // being announced.
  boosters->Set(BoosterTypeEnum::Luck, 2, 5);
  Play(DuelType::Simple, {7}, [&](platform::di::DiContainer& container) {
    container.Bind<player_state::IBoostersService>().FromInstance(boosters);
  });
  AssignAll();
  const auto list = View<SimpleDuelParticipantController>(panels.player)->_fishPointsView->_boosters;
  // Collects the active items in the order of the views, so the comparisons below check the order
  // as well as the choice.
  const auto shown = [&] {
    std::vector<BoosterTypeEnum> types;
    for (const auto& item : list->_items)
      if (item->gameObject().activeSelf()) types.push_back(item->Booster());
    return types;
  };
  EXPECT_EQ(shown(), (std::vector<BoosterTypeEnum>{BoosterTypeEnum::Luck}));
  boosters->Set(BoosterTypeEnum::Weight, 1, 5);
  boosters->Set(BoosterTypeEnum::Speed, 0, 5);  // none left: not active
  boosters->Set(BoosterTypeEnum::Sonar, 3, std::nullopt);  // switched off
  // Luck was set first but comes second, so the list does not follow the order of activation. Each
  // Set rebuilds it at once, with no frame in between.
  EXPECT_EQ(shown(), (std::vector<BoosterTypeEnum>{BoosterTypeEnum::Weight, BoosterTypeEnum::Luck}));
}

TEST_F(ParticipantPanelsTest, ThePlayersBoostersShowOnlyOnTheSlotOfTheSelectedLure) {
  Play(DuelType::Master, {7, 8});
  // The switcher has to be in the panel's field before AssignAll, which sets the panel up with it.
  const auto switcher = platform::engine::GameObject::Create("Switcher")->AddComponent<InGameLureSelectionController>();
  View<DuelParticipantController>(panels.player)->_lureSwitcher = switcher;
  AssignAll();
  const auto boostersShown = [&](size_t index) { return MasterSlot(panels.player, index)->_boosters->gameObject().activeSelf(); };
  // Selects the second slot's lure first and then goes back, so the boosters are seen moving both
  // ways.
  for (const int16_t lure : {int16_t{8}, int16_t{7}}) {
    SCOPED_TRACE(lure);
    player->SelectLure(lure);
    // SelectLure changes the player's data; this call then stands for the choice of a card, after
    // which the panel shows the boosters on the matching slot.
    switcher->OnSelectCard();
    EXPECT_EQ(boostersShown(0), lure == 7);
    EXPECT_EQ(boostersShown(1), lure == 8);
  }
}

}  // namespace
}  // namespace game::features::duels::screens
