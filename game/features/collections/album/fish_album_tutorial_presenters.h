#pragma once
// The album's two tutorials, both leading the player to the rewards button:
// the first-reward tutorial, once in the presenter's life, with the guide
// and its text, ending with the input lock on and its state held for the
// star progress screen's first tutorial; and the location-reward tutorial,
// on every opening while its flag holds, with no guide. Neither records
// progress: the collection tutorial model sets and clears their flags.
#include <memory>

#include "game/features/collections/album/fish_album_tutorial_base.h"
#include "platform/di/dependencies.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class TutorialNpcController;
}

namespace game::features::collections::album {

using FishAlbumTutorialDependencies =
    platform::di::Deps<FishAlbumView, ui::FishAlbumViewEntryData, FishCollectionsTutorialData, Quellbay::Utils::CoroutineManager,
                       ui::ShadowsUiHighlightController, services::localisation::LocalisationDataProvider,
                       ui::InputLockController, ui::TutorialNpcController, ui::ArrowsUiHighlightController>;

class FishAlbumFirstTutorialPresenter final : public FishAlbumTutorialBase {
 public:
  static constexpr const char* GuideTextKey = "StarTutorialScreenSecondSegmentTitle";
  using Dependencies = FishAlbumTutorialDependencies;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  FishAlbumFirstTutorialPresenter(std::shared_ptr<FishAlbumView> fishAlbumView,
                                  std::shared_ptr<ui::FishAlbumViewEntryData> fishAlbumViewEntryData,
                                  std::shared_ptr<FishCollectionsTutorialData> tutorialData,
                                  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                  std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
                                  std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                                  std::shared_ptr<ui::InputLockController> inputLockController,
                                  std::shared_ptr<ui::TutorialNpcController> tutorialNpcController,
                                  std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight);
  ~FishAlbumFirstTutorialPresenter() override;

  // Started once; a run that ended, even cancelled, counts.
  bool Presented() const { return _tutorialPresented.load() == 1; }

 protected:
  const char* TutorialName() const override { return "FishAlbumFirstTutorialPresenter"; }
  bool ConditionHolds() const override;
  bool RunsAgain() const override { return false; }
  platform::async::Task<> ShowRewardsButtonStepAsync(platform::async::CancellationToken token) override;
  void RemoveUnfinishedRun() override;

 private:
  void ShowRewardsButtonHint();
  void HideRewardsButtonHint();
  void OnOuterAreaClick();

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<ui::TutorialNpcController> _tutorialNpcController;
  platform::DisposablePtr _outerAreaClick;
  bool _hintShown = false;
};

class FishAlbumTutorialPresenter final : public FishAlbumTutorialBase {
 public:
  using Dependencies = FishAlbumTutorialDependencies;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  // The coroutine host, the localisation and the guide are not kept.
  FishAlbumTutorialPresenter(std::shared_ptr<FishAlbumView> fishAlbumView,
                             std::shared_ptr<ui::FishAlbumViewEntryData> fishAlbumViewEntryData,
                             std::shared_ptr<FishCollectionsTutorialData> tutorialData,
                             std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                             std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
                             std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                             std::shared_ptr<ui::InputLockController> inputLockController,
                             std::shared_ptr<ui::TutorialNpcController> tutorialNpcController,
                             std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight);
  ~FishAlbumTutorialPresenter() override;

 protected:
  const char* TutorialName() const override { return "FishAlbumTutorialPresenter"; }
  bool ConditionHolds() const override;
  bool RunsAgain() const override { return true; }
  platform::async::Task<> ShowRewardsButtonStepAsync(platform::async::CancellationToken token) override;
};

}  // namespace game::features::collections::album
