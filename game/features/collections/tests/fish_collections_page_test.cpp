// The fish collections page: it opens on the album, one screen at a time,
// the demonstration's way back to the lures, the star progress report.
#include <gtest/gtest.h>

#include "game/features/collections/fish_collections_page.h"
#include "game/ui/testing/screens_test_rig.h"

namespace game::features::collections {
namespace {

using ui::testing::Log;
using ui::testing::TestView;
using P = ui::QuellbayPopups;
using T = ui::ScreenPageType;

// Wires the page data and the page system to the same three entries: the system switches an entry
// on or off, and the page data turns that state into a shown or hidden popup. The tests drive the
// systems, then read the states, the views and the log.
class Collections : public ui::testing::UiTest {
 protected:
  Collections() {
    rig.layer->AddPage(std::make_shared<FishCollectionsPageData>(album, stars, demo));
    // A second page, so that a test can leave the collections and come back.
    rig.layer->AddPage(std::make_shared<ui::FixedScreenPageData<T::MainGame>>());
    system = std::make_shared<FishCollectionsPageSystem>(rig.layer, rig.service, albumSystem, demoSystem, starsSystem,
                                                         rig.model, rig.scene);
    system->Init();
    for (P id : {P::FishAlbum, P::StarProgress, P::FishDemonstration}) {
      views[id] = MakeView<TestView>(ToString(id));
      rig.popups.Provide(id, views[id]);
    }
    // Drops whatever the setup logged, so each test starts with an empty log.
    log.clear();
  }
  // Keeps only the lines that put a popup on screen or bind it anew. Hidden popups and scene
  // changes are left out, so an exact comparison catches a popup too many.
  std::vector<std::string> Shows() const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.starts_with("show ") || line.starts_with("rebind ")) out.push_back(line);
    return out;
  }

  ui::testing::ScreensRig rig{log};
  // Each entry's data is declared before the system built on it, because members are initialised
  // in the order of declaration.
  std::shared_ptr<ui::FishAlbumViewEntryData> album = std::make_shared<ui::FishAlbumViewEntryData>();
  std::shared_ptr<ui::StarProgressViewEntryData> stars = std::make_shared<ui::StarProgressViewEntryData>();
  std::shared_ptr<ui::FishDemonstrationViewEntryData> demo = std::make_shared<ui::FishDemonstrationViewEntryData>();
  std::shared_ptr<ui::FishAlbumViewEntrySystem> albumSystem = std::make_shared<ui::FishAlbumViewEntrySystem>(album);
  std::shared_ptr<ui::StarProgressViewEntrySystem> starsSystem = std::make_shared<ui::StarProgressViewEntrySystem>(stars);
  std::shared_ptr<ui::FishDemonstrationViewEntrySystem> demoSystem =
      std::make_shared<ui::FishDemonstrationViewEntrySystem>(demo);
  std::shared_ptr<FishCollectionsPageSystem> system;
  std::map<P, std::shared_ptr<TestView>> views;
};

TEST_F(Collections, ActivationOpensTheAlbumEvenWhenAnotherScreenWasLeftOpen) {
  rig.model->ActivatePage(T::FishAlbum);
  // Leaves the demonstration open when the page is left, which is the state the next activation
  // has to reset.
  system->ShowDemonstrationScreen();
  rig.model->ActivatePage(T::MainGame);
  log.clear();
  rig.model->ActivatePage(T::FishAlbum);
  EXPECT_EQ(Shows(), (Log{"show FishAlbum ReadyToFishing"}));
  EXPECT_FALSE(demo->State().Value().Enabled);
}

TEST_F(Collections, TheDemonstrationGoingToTheLuresReturnsTheMachineToItsHub) {
  rig.model->ActivatePage(T::FishAlbum);
  log.clear();
  system->ShowDemonstrationScreen();
  demoSystem->GoToLure();
  // The album was shown before the log was cleared. Going to the lures only binds ReadyToFishing
  // again, without a new show.
  EXPECT_EQ(Shows(), (Log{"show FishDemonstration Screen", "rebind ReadyToFishing"}));
  EXPECT_FALSE(views[P::FishDemonstration]->gameObject().activeSelf());
  // Gives the place of the first matching line, or the log's size if there is none.
  const auto at = [this](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  EXPECT_LT(at("scene hidden"), at("scene shown"));
  // If "scene shown" were missing, its place would be the log's size and the comparison above
  // would still hold. This one rules that out.
  EXPECT_LT(at("scene shown"), static_cast<long>(log.size()));
}

TEST_F(Collections, TheDemonstrationOpenedAgainWhileOpenStaysOpen) {
  rig.model->ActivatePage(T::FishAlbum);
  system->ShowDemonstrationScreen();
  log.clear();
  // The entry is already enabled here, so showing one screen at a time must not end with this one
  // being reset by its own request.
  system->ShowDemonstrationScreen();
  EXPECT_TRUE(demo->State().Value().Enabled);
  EXPECT_TRUE(views[P::FishDemonstration]->gameObject().activeSelf());
  EXPECT_FALSE(album->State().Value().Enabled);
}

TEST_F(Collections, TheStarProgressReportOpensNoSecondPopup) {
  rig.model->ActivatePage(T::FishAlbum);
  log.clear();
  system->ShowStarsProgressScreen();
  // The whole list is compared, so the album shown again or a second report would fail.
  EXPECT_EQ(Shows(), (Log{"show StarProgress Screen"}));
  EXPECT_EQ(stars->State().Value(), (ui::StarProgressViewEntryState{true, true}));
  // The album was reset when the star progress opened.
  EXPECT_FALSE(album->State().Value().Enabled);
  EXPECT_FALSE(views[P::FishAlbum]->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::features::collections
