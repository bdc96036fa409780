#include "game/fishing/tests/ready_to_fishing_fixture.h"

namespace game::fishing::testing::ready_to_fishing {

namespace {

// Both duel buttons locked, with no unlock to show.
class LockedDuelButtons final : public ui::IDuelUnlockStates {
 public:
  std::shared_ptr<ui::IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType) override {
    return _locked;
  }

 private:
  struct Locked final : ui::IDuelUnlockStateTracker {
    bool IsUnlocked() const override { return false; }
  };
  // One tracker is made per instance and returned for every button type. It holds no state, so
  // sharing it between the buttons is harmless.
  std::shared_ptr<ui::IDuelUnlockStateTracker> _locked = std::make_shared<Locked>();
};

}  // namespace

// The strategy over the hub's members and the view entries' systems it
// drives, compiled apart from the members' own construction.
std::shared_ptr<ReadyToFishingGameStateStrategy> Hub::MakeStrategy() {
  // One mechanics object fills three consecutive parameters. The rodSelector and questEvents
  // entries go in twice, wrapped in a system and bare, so both routes reach the same entry. The
  // cancellation source is new on each call, so two strategies do not share one.
  return std::make_shared<ReadyToFishingGameStateStrategy>(
      gameInterface, rodProvider, shopModel, fishingState, duelFlow, bar, boosters, duelPopups, navigator, openPopups,
      mechanics, mechanics, mechanics, freeChestButton, std::make_shared<LoggingFreeChest>(log), chestSlots,
      chestSlotsReopen,
      std::make_shared<FakeMenuBalancing>(), appEvents, std::make_shared<LoggingScreens>(log),
      std::make_shared<LoggingAreaSelector>(log), std::make_shared<LockedDuelButtons>(), duelState, duelInterface,
      std::make_shared<ui::AreaSelectorViewEntrySystem>(areaSelector),
      std::make_shared<ui::AreaRewardViewEntrySystem>(areaReward),
      std::make_shared<ui::DailyChallengeViewEntrySystem>(dailyChallenge),
      std::make_shared<ui::PlayerSettingsViewEntrySystem>(playerSettings),
      std::make_shared<ui::ChestSlotsViewEntrySystem>(chestSlotsEntry),
      std::make_shared<ui::LuresMenuViewEntrySystem>(luresMenu),
      std::make_shared<ui::QuestEventsViewEntrySystem>(questEvents),
      std::make_shared<ui::QuestEventsRewardsViewEntrySystem>(questRewards),
      std::make_shared<ui::RodSelectorViewEntrySystem>(rodSelector), rodSelector, questEvents,
      std::make_shared<LoggingSplash>(log), questData, lures, std::make_shared<platform::async::CancellationTokenSource>());
}

}  // namespace game::fishing::testing::ready_to_fishing
