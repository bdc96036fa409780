#pragma once
// The fish collections page holds the album, the star progress track and
// the full-screen demonstration of one fish. Opening one resets the entry
// of the one opened before it, so one of them is enabled at a time; the page
// always opens on the album.
#include <memory>
#include <vector>

#include "game/ui/page_systems.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/view_entry_systems.h"

namespace game::features::collections {

class FishCollectionsPageData final
    : public ui::FixedScreenPageData<ui::ScreenPageType::FishAlbum, ui::FishAlbumViewEntryData,
                                     ui::StarProgressViewEntryData, ui::FishDemonstrationViewEntryData> {
 public:
  using FixedScreenPageData::FixedScreenPageData;
};

class FishCollectionsPageSystem final : public ui::ScreenPageSystemBase<FishCollectionsPageData> {
 public:
  using Dependencies =
      platform::di::Deps<ui::IScreenDataLayer, ui::IQbPopupService, ui::FishAlbumViewEntrySystem,
                         ui::FishDemonstrationViewEntrySystem, ui::StarProgressViewEntrySystem, ui::IScreensModel,
                         ui::ISceneMonoController>;
  FishCollectionsPageSystem(std::shared_ptr<ui::IScreenDataLayer> screenDataLayer,
                            std::shared_ptr<ui::IQbPopupService> popupService,
                            std::shared_ptr<ui::FishAlbumViewEntrySystem> fishAlbum,
                            std::shared_ptr<ui::FishDemonstrationViewEntrySystem> fishDemonstration,
                            std::shared_ptr<ui::StarProgressViewEntrySystem> starProgress,
                            std::shared_ptr<ui::IScreensModel> screensModel,
                            std::shared_ptr<ui::ISceneMonoController> sceneMonoController);

  ui::ScreenPageType PageType() const override { return ui::ScreenPageType::FishAlbum; }
  void ShowFishAlbumScreen() { _fishAlbum->Show(); }
  // Heard even when already open.
  void ShowDemonstrationScreen() { _fishDemonstration->Open(); }
  void ShowStarsProgressScreen() { _starProgress->Show(); }
  void ReturnToMainScreen();

 protected:
  void ActivatePage(const std::shared_ptr<FishCollectionsPageData>& page) override;
  // Resets the screen shown last, still remembering it.
  void DeactivatePage(const std::shared_ptr<FishCollectionsPageData>& page) override;

 private:
  void ResetPrevious();
  void Remember(std::shared_ptr<ui::IViewEntrySystem> shown);
  void OnAlbum(const ui::FishAlbumViewEntryState& state);
  void OnStarProgress(const ui::StarProgressViewEntryState& state);
  void OnDemonstration(const ui::FishDemonstrationViewEntryState& state);

  std::shared_ptr<ui::FishAlbumViewEntrySystem> _fishAlbum;
  std::shared_ptr<ui::FishDemonstrationViewEntrySystem> _fishDemonstration;
  std::shared_ptr<ui::StarProgressViewEntrySystem> _starProgress;
  std::shared_ptr<ui::IScreensModel> _screensModel;
  std::shared_ptr<ui::ISceneMonoController> _sceneMonoController;
  std::shared_ptr<ui::IViewEntrySystem> _previousShown;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::collections
