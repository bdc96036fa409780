#pragma once
// Keeps the collections button current: the progress text, the shine while
// a star-step reward waits and the red-dot flag while any collection reward
// waits, refreshed on every change of the stars or of either pending list.
// A press opens the album.
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::fishing {
class ICollectionsButtonView;
}
namespace game::services::collection_rewards {
class CollectionRewardsModel;
class ICollectionRewardsData;
}  // namespace game::services::collection_rewards
namespace game::ui {
class IScreensModel;
}

namespace game::features::collections {

class CurrentStarProgressProvider;

// What the button's installer binds the presenter as; nothing calls it.
class ICollectionsButtonPresenter {
 public:
  virtual ~ICollectionsButtonPresenter() = default;
};

class CollectionsButtonPresenter final : public ICollectionsButtonPresenter, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<services::collection_rewards::ICollectionRewardsData,
                                          services::collection_rewards::CollectionRewardsModel, fishing::ICollectionsButtonView,
                                          CurrentStarProgressProvider, ui::IScreensModel>;
  using Interfaces = platform::di::Contracts<ICollectionsButtonPresenter, platform::IDisposable>;

  // Fills the button at once.
  CollectionsButtonPresenter(std::shared_ptr<services::collection_rewards::ICollectionRewardsData> data,
                             std::shared_ptr<services::collection_rewards::CollectionRewardsModel> model,
                             std::shared_ptr<fishing::ICollectionsButtonView> view,
                             std::shared_ptr<CurrentStarProgressProvider> currentStarProgressProvider,
                             std::shared_ptr<ui::IScreensModel> screensModel);
  ~CollectionsButtonPresenter() override;
  CollectionsButtonPresenter(const CollectionsButtonPresenter&) = delete;
  CollectionsButtonPresenter& operator=(const CollectionsButtonPresenter&) = delete;

  void UpdateViewWithCurrentInformation();
  void Dispose() override;

 private:
  void OnClicked();

  std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _data;
  std::shared_ptr<services::collection_rewards::CollectionRewardsModel> _model;
  std::shared_ptr<fishing::ICollectionsButtonView> _view;
  std::shared_ptr<CurrentStarProgressProvider> _currentStarProgressProvider;
  std::shared_ptr<ui::IScreensModel> _screensModel;
  platform::DisposablePtr _starsCountSubscription;
  platform::DisposablePtr _pendingStarStepsSubscription;
  platform::DisposablePtr _pendingNewFishesSubscription;
  platform::DisposablePtr _clickSubscription;
};

}  // namespace game::features::collections
