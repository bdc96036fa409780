#pragma once
// The first-reward tutorial on the star progress screen: it points at the
// first star reward waiting to be claimed, holding the input lock's state
// so nothing else switches the lock while it runs, and waits for the pass to
// be recorded with the player's tutorial state.
#include <cstdint>
#include <memory>

#include "game/features/collections/star_progress/star_progress_tutorial_base.h"

namespace game::features::collections::star_progress {

class StarProgressFirstTutorialPresenter final : public StarProgressTutorialBase {
 public:
  StarProgressFirstTutorialPresenter(std::shared_ptr<StarProgressView> starProgressView,
                                     std::shared_ptr<ui::StarProgressViewEntryData> viewEntryData,
                                     std::shared_ptr<FishCollectionsTutorialData> tutorialData,
                                     std::shared_ptr<FishCollectionsTutorialModel> tutorialModel,
                                     std::shared_ptr<ui::ShadowsUiHighlightController> shadowsUiHighlightController,
                                     std::shared_ptr<ui::InputLockController> inputLockController,
                                     std::shared_ptr<ui::ArrowsUiHighlightController> arrowsUiHighlight,
                                     std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                                     std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel);
  ~StarProgressFirstTutorialPresenter() override;

  platform::async::Task<> ShowFirstRewardStepAsync(int32_t stepIdx, platform::async::CancellationToken token);
  platform::async::Task<> ShowFirstRewardHighlightAsync(int32_t stepIdx, platform::async::CancellationToken token);
  platform::async::Task<bool> WaitForFirstRewardClickedAsync(int32_t stepIdx, platform::async::CancellationToken token);
  void HideFirstRewardHighlight();

 protected:
  const char* TutorialName() const override { return "StarProgressFirstTutorialPresenter"; }
  bool ConditionHolds() const override;
  int32_t TargetStep() const override;
  platform::async::Task<> RunAsync(int32_t stepIdx, platform::async::CancellationToken token) override {
    return ShowFirstRewardStepAsync(stepIdx, std::move(token));
  }
  void RemoveHighlight() override { HideFirstRewardHighlight(); }
  void ReleaseInputLock() override;
};

}  // namespace game::features::collections::star_progress
