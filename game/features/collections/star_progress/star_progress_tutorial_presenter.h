#pragma once
// The area-reward tutorial on the star progress screen: it points at the
// waiting star reward that unlocks an area. It runs at every opening while
// its state says ready; claiming the reward ends that readiness.
#include <cstdint>
#include <memory>

#include "game/features/collections/star_progress/star_progress_tutorial_base.h"

namespace game::features::collections::star_progress {

class StarProgressTutorialPresenter final : public StarProgressTutorialBase {
 public:
  StarProgressTutorialPresenter(std::shared_ptr<StarProgressView> starProgressView,
                                std::shared_ptr<ui::StarProgressViewEntryData> viewEntryData,
                                std::shared_ptr<FishCollectionsTutorialData> tutorialData,
                                std::shared_ptr<FishCollectionsTutorialModel> tutorialModel,
                                std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
                                std::shared_ptr<ui::InputLockController> inputLockController,
                                std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight,
                                std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                                std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel);
  ~StarProgressTutorialPresenter() override;

  // The area is passed on but not used.
  platform::async::Task<> ShowLocationRewardStepAsync(int32_t locationId, int32_t stepIdx,
                                                      platform::async::CancellationToken token);
  platform::async::Task<> ShowLocationRewardHighlightAsync(int32_t stepIdx, platform::async::CancellationToken token);
  platform::async::Task<bool> WaitForLocationRewardClickedAsync(int32_t stepIdx, platform::async::CancellationToken token);
  void HideLocationRewardHighlight();

 protected:
  const char* TutorialName() const override { return "StarProgressTutorialPresenter"; }
  bool ConditionHolds() const override;
  int32_t TargetStep() const override;
  platform::async::Task<> RunAsync(int32_t stepIdx, platform::async::CancellationToken token) override;
  void RemoveHighlight() override { HideLocationRewardHighlight(); }
  void ReleaseInputLock() override;
};

}  // namespace game::features::collections::star_progress
