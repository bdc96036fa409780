// The duels' interface in the hub's place: the duel's companion strategy
// over a laid-out hub (the stand-ins: ready_to_fishing_fixture.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/ready_to_fishing_fixture.h"

namespace game::fishing::testing::ready_to_fishing {
namespace {

TEST(HubDuelCompanion, TheDuelsInterfaceTakesTheHubsPlace) {
  Log log;
  struct LoggingDuelInterface final : si::IDuelInterfaceController {
    explicit LoggingDuelInterface(Log& log) : log(log) {}
    void ShowLureCards() override { log.push_back("ShowLureCards"); }
    void HideLureCards() override { log.push_back("HideLureCards"); }
    void UnlockSurrenderActiveness() override { log.push_back("UnlockSurrender"); }
    void HideSurrenderButton() override { log.push_back("HideSurrender"); }
    void LockSurrenderActivenessInCurrentState() override { log.push_back("LockSurrender"); }
    Log& log;
  };
  auto object = platform::engine::GameObject::Create("Bar");
  object->AddComponent<platform::engine::RectTransform>();
  auto gameInterface = game::fishing::testing::MakeHub();
  auto chestSlots = std::make_shared<FakeChestSlotsPanel>();
  chestSlots->Shown = true;
  ReadyToFishingDuelStateStrategy duel(std::make_shared<LoggingDuelInterface>(log),
                                       object->AddComponent<ui::ResourcesModelViewController>(), gameInterface, chestSlots);
  duel.Entry();
  EXPECT_FALSE(chestSlots->Shown);
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->ExtendedPart));
  duel.Exit();
  EXPECT_EQ(log, (Log{"ShowLureCards", "UnlockSurrender", "HideLureCards", "HideSurrender", "LockSurrender"}));
}

}  // namespace
}  // namespace game::fishing::testing::ready_to_fishing
