/*
 * Puts the page and popup machinery behind the album together and defines the fixture methods that
 * drive it. Creating AlbumScreens registers the pages, starts the page system and supplies plain
 * views for the two neighbouring screens. ServeScreens then binds the shared entry and page system
 * before the album is installed, and ProvideAlbum connects the album's popup afterwards. Tests see
 * which neighbouring screen is open from the state of its entry, the same object that was given to
 * the page.
 */
#include <memory>

#include "game/features/collections/fish_collections_page.h"
#include "game/features/collections/tests/album_rig_doubles.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "platform/di/di_container.h"
#include "platform/engine/transform.h"

namespace game::features::collections::testing {

namespace engine = platform::engine;

// The collections page over the real popup machinery; the star progress
// screen and the fish card are plain views.
class AlbumScreens {
 public:
  AlbumScreens() {
    rig.layer->AddPage(std::make_shared<FishCollectionsPageData>(albumEntry, starsEntry, cardEntry));
    rig.layer->AddPage(std::make_shared<ui::FixedScreenPageData<ui::ScreenPageType::MainGame>>());
    pageSystem = std::make_shared<FishCollectionsPageSystem>(rig.layer, rig.service, albumSystem, cardSystem, starsSystem,
                                                             rig.model, rig.scene);
    pageSystem->Init();
    // Only the two neighbouring screens get a plain view here. The album is left out because its
    // provider comes from the installed container, through ProvideAlbum.
    for (auto id : {ui::QuellbayPopups::StarProgress, ui::QuellbayPopups::FishDemonstration}) {
      auto object = engine::GameObject::Create(ui::ToString(id));
      object->AddComponent<engine::RectTransform>();
      auto other = object->AddComponent<ui::testing::TestView>();
      others.push_back(other);
      rig.popups.Provide(id, other);
    }
  }

  // The order of these members matters: the rig is built from the log, and each entry system takes
  // the entry declared above it. Moving a system above its entry would hand it a pointer that has
  // not been made yet.
  ui::testing::Log log;
  ui::testing::ScreensRig rig{log};
  std::shared_ptr<ui::FishAlbumViewEntryData> albumEntry = std::make_shared<ui::FishAlbumViewEntryData>();
  std::shared_ptr<ui::StarProgressViewEntryData> starsEntry = std::make_shared<ui::StarProgressViewEntryData>();
  std::shared_ptr<ui::FishDemonstrationViewEntryData> cardEntry = std::make_shared<ui::FishDemonstrationViewEntryData>();
  std::shared_ptr<ui::FishAlbumViewEntrySystem> albumSystem = std::make_shared<ui::FishAlbumViewEntrySystem>(albumEntry);
  std::shared_ptr<ui::StarProgressViewEntrySystem> starsSystem = std::make_shared<ui::StarProgressViewEntrySystem>(starsEntry);
  std::shared_ptr<ui::FishDemonstrationViewEntrySystem> cardSystem = std::make_shared<ui::FishDemonstrationViewEntrySystem>(cardEntry);
  std::shared_ptr<FishCollectionsPageSystem> pageSystem;
  std::vector<std::shared_ptr<ui::testing::TestView>> others;
};

std::shared_ptr<AlbumScreens> MakeAlbumScreens() { return std::make_shared<AlbumScreens>(); }

void ServeScreens(AlbumScreens& screens, platform::di::DiContainer& container) {
  container.Bind<ui::FishAlbumViewEntryData>().FromInstance(screens.albumEntry);
  container.Bind<FishCollectionsPageSystem>().FromInstance(screens.pageSystem);
}

// Picks the album's provider by its popup id and stores it in the manager, replacing an earlier
// entry. If no provider matches, the manager stays unchanged and no error is raised here; if
// several match, the last one wins.
void ProvideAlbum(AlbumScreens& screens, platform::di::DiContainer& container) {
  for (const auto& provider : container.ResolveAll<ui::IPopupProvider>())
    if (provider->PopupId() == static_cast<int>(ui::QuellbayPopups::FishAlbum))
      screens.rig.popups.manager->Providers()[ui::QuellbayPopups::FishAlbum] = provider;
}

engine::Transform& PopupLayer(AlbumScreens& screens) { return screens.rig.popups.roots[0]->transform(); }

// Only requests the page; no frame is stepped, so a test can look at the state in between.
void AlbumTest::ActivatePage() { screens->rig.model->ActivatePage(ui::ScreenPageType::FishAlbum); }

// States with Enabled unset are filtered out, so closing the screen does not call `heard`. The
// caller receives the subscription and decides when it ends.
platform::DisposablePtr AlbumTest::OnStarScreenOpened(std::function<void()> heard) {
  return screens->starsEntry->State().Subscribe([heard = std::move(heard)](const ui::StarProgressViewEntryState& state) {
    if (state.Enabled) heard();
  });
}

// Unlike ActivatePage, this also steps one frame before the test goes on.
void AlbumTest::ShowAlbumAgain() {
  screens->pageSystem->ShowFishAlbumScreen();
  frames.Step();
}

bool AlbumTest::StarScreenEnabled() const { return screens->starsEntry->State().Value().Enabled; }
bool AlbumTest::CardEnabled() const { return screens->cardEntry->State().Value().Enabled; }

}  // namespace game::features::collections::testing
