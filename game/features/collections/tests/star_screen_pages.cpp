/*
 * Builds the collections and shop pages on a fresh screens rig and disposes them after the test.
 * MakePages runs in SetUp and works from what the constructor made: entry, album and shopFace. It
 * leaves screens, pages and shopPages behind for Install, which binds both page systems into the
 * container, so it has to come first.
 */
#include "game/features/collections/tests/star_screen_rig.h"

#include "game/features/collections/fish_collections_page.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/view_entry_systems.h"
#include "platform/engine/transform.h"

namespace game::features::collections::testing {

namespace engine = platform::engine;

struct StarScreenTest::PageParts {
  std::shared_ptr<ui::StarProgressViewEntrySystem> entrySystem;
  std::shared_ptr<ui::FishAlbumViewEntrySystem> albumSystem;
  std::shared_ptr<ui::FishDemonstrationViewEntryData> demo = std::make_shared<ui::FishDemonstrationViewEntryData>();
  std::shared_ptr<ui::FishDemonstrationViewEntrySystem> demoSystem;
  std::shared_ptr<ui::testing::TestView> albumView;
};

void StarScreenTest::MakePages() {
  _pageParts = std::make_shared<PageParts>();
  screens = std::make_shared<ui::testing::ScreensRig>(log);
  auto& pageParts = *_pageParts;
  pageParts.entrySystem = std::make_shared<ui::StarProgressViewEntrySystem>(entry);
  pageParts.albumSystem = std::make_shared<ui::FishAlbumViewEntrySystem>(album);
  pageParts.demoSystem = std::make_shared<ui::FishDemonstrationViewEntrySystem>(pageParts.demo);
  // The page data takes the same album, entry and demo objects as the entry systems above, so both
  // sides work on one set of data.
  screens->layer->AddPage(std::make_shared<FishCollectionsPageData>(album, entry, pageParts.demo));
  screens->layer->AddPage(std::make_shared<ui::FixedScreenPageData<ui::ScreenPageType::MainGame>>());
  screens->layer->AddPage(std::make_shared<shop::ShopMenuPageData>());
  pages = std::make_shared<FishCollectionsPageSystem>(screens->layer, screens->service, pageParts.albumSystem, pageParts.demoSystem,
                                                      pageParts.entrySystem, screens->model, screens->scene);
  pages->Init();
  machine = std::make_shared<state_machine::FishingGameStateMachine>();
  using Tr = state_machine::FishingGameTriggers;
  // The triggers are fired before SetInstance and the shop pages get the machine, so neither is
  // handed an unstarted one.
  for (Tr trigger : {Tr::StartGame, Tr::StartGame, Tr::PreFishingCeremoniesCompleted}) machine->Fire(trigger);
  screens->machines->SetInstance(machine);
  shopPages = std::make_shared<shop::ShopMenuPageSystem>(screens->layer, screens->service, screens->model, machine, shopFace);
  shopPages->Init();
  auto albumObject = engine::GameObject::Create("FishAlbum", &screen->transform());
  albumObject->AddComponent<engine::RectTransform>();
  pageParts.albumView = albumObject->AddComponent<ui::testing::TestView>();
  screens->popups.Provide(ui::QuellbayPopups::FishAlbum, pageParts.albumView);

}

void StarScreenTest::DisposePages() {
  // A pointer is null here when SetUp stopped before MakePages reached it. The shop pages were
  // made last and go first.
  if (shopPages) shopPages->Dispose();
  if (pages) pages->Dispose();
}

}  // namespace game::features::collections::testing
