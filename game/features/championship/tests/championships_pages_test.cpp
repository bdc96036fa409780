// The championship pages: their entries follow the active page, and the
// scene comes back before the rewards popup shows over it.
#include <gtest/gtest.h>

#include "game/features/championship/championships_pages.h"
#include "game/ui/testing/screens_test_rig.h"

namespace game::features::championship {
namespace {

using ui::testing::Log;
using ui::testing::TestView;
using P = ui::QuellbayPopups;
using T = ui::ScreenPageType;

// Drives two page systems over one screens rig and reads the order of their effects from the log
// that fixture and rig share. Pages go into the layer first, then the systems start, the views are
// provided and the root views are built on the same entries as the pages. Only after that do page
// activations move the screens, so each checked line comes from a switch.
class Championships : public ui::testing::UiTest {};

TEST_F(Championships, SwitchingToTheRewardsHidesTheScreenAndShowsTheSceneBeforeTheRewards) {
  ui::testing::ScreensRig rig(log);
  auto entry = std::make_shared<ChampionshipsViewEntryData>();
  auto tournament = std::make_shared<ChampionshipsRewardsTournamentViewEntryData>();
  rig.layer->AddPage(std::make_shared<ChampionshipsPageData>(entry));
  rig.layer->AddPage(std::make_shared<ChampionshipsRewardsPageData>(tournament));
  auto main = std::make_shared<ChampionshipsPageSystem>(rig.layer, rig.service, rig.scene);
  auto rewards = std::make_shared<ChampionshipsRewardsPageSystem>(rig.layer, rig.service);
  main->Init();
  rewards->Init();
  auto screen = MakeView<TestView>("championships");
  auto tournamentView = MakeView<TestView>("tournament");
  rig.popups.Provide(P::Championships, screen);
  rig.popups.Provide(P::ChampionshipsRewardsTournament, tournamentView);
  ChampionshipsRootView screenRoot(entry, std::make_shared<ChampionshipsVpFactory>(rig.service,
                                                                                   std::vector<std::shared_ptr<ui::IPresenterFactory>>{}));
  ChampionshipsRewardsRootView rewardsRoot(
      tournament, std::make_shared<ChampionshipsRewardsTournamentVpFactory>(rig.service, std::vector<std::shared_ptr<ui::IPresenterFactory>>{}));

  rig.layer->ActivatePage(T::Championships);
  EXPECT_TRUE(screen->gameObject().activeSelf());
  // Drops the lines of the first activation, so the positions below belong to the switch to the
  // rewards alone.
  log.clear();
  rig.layer->ActivatePage(T::ChampionshipsRewards);
  // A missing line gets the log's size as its position, past every real line.
  const auto at = [this](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  EXPECT_LT(at("scene shown"), at("show ChampionshipsRewardsTournament -"));
  EXPECT_LT(at("championships StartHide"), at("show ChampionshipsRewardsTournament -"));
  // Without this check the two comparisons above could pass with the rewards never shown: in a log
  // of 5 lines, "scene shown" at 2 would still come before a missing line's 5.
  EXPECT_LT(at("show ChampionshipsRewardsTournament -"), static_cast<long>(log.size()));
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_TRUE(tournamentView->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::features::championship
