/*
 * Joins the reward data to the button. Changes in the star count or in either pending list all
 * lead to the same full refresh, which reads the current state afresh instead of using the value
 * delivered, so the order in which changes arrive does not matter. Presses travel the other way,
 * from the view to the screens model.
 */
#include "game/features/collections/collections_button/collections_button_presenter.h"

#include <utility>

#include "game/features/collections/collections_button/current_star_progress_provider.h"
#include "game/fishing/hub/collections_button_face.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/ui/screens_model.h"

namespace game::features::collections {

// Subscribing to the stars calls back while the constructor is still running. That first refresh
// uses the data, the view and the progress provider, so they must be set in the initialiser list,
// before any subscription.
CollectionsButtonPresenter::CollectionsButtonPresenter(
    std::shared_ptr<services::collection_rewards::ICollectionRewardsData> data,
    std::shared_ptr<services::collection_rewards::CollectionRewardsModel> model, std::shared_ptr<fishing::ICollectionsButtonView> view,
    std::shared_ptr<CurrentStarProgressProvider> currentStarProgressProvider, std::shared_ptr<ui::IScreensModel> screensModel)
    : _data(std::move(data)),
      _model(std::move(model)),
      _view(std::move(view)),
      _currentStarProgressProvider(std::move(currentStarProgressProvider)),
      _screensModel(std::move(screensModel)) {
  // The stars arrive at once; the pending lists only when their counts change.
  _starsCountSubscription = _data->StarsCount().Subscribe([this](int32_t) { UpdateViewWithCurrentInformation(); });
  _pendingStarStepsSubscription =
      _data->PendingRewardStarSteps().ObserveCountChanged().Subscribe([this](size_t) { UpdateViewWithCurrentInformation(); });
  _pendingNewFishesSubscription =
      _data->PendingRewardNewFishes().ObserveCountChanged().Subscribe([this](size_t) { UpdateViewWithCurrentInformation(); });
  _clickSubscription = _view->Clicked().Add(platform::Action([this] { OnClicked(); }));
}

// Releases the listeners even if nobody called Dispose; they capture this and must not outlive the
// presenter.
CollectionsButtonPresenter::~CollectionsButtonPresenter() { Dispose(); }

void CollectionsButtonPresenter::Dispose() {
  platform::DisposeOf(_starsCountSubscription);
  platform::DisposeOf(_pendingStarStepsSubscription);
  platform::DisposeOf(_pendingNewFishesSubscription);
  platform::DisposeOf(_clickSubscription);
}

void CollectionsButtonPresenter::UpdateViewWithCurrentInformation() {
  // Read once and used for both signals. A waiting star step gives shine and red dot; a waiting
  // new fish alone gives the dot without the shine; with neither, both are switched off.
  const bool starStepWaits = _data->HasPendingStarStepReward();
  const bool redDot = _data->HasPendingNewFishReward() || starStepWaits;
  _view->SetProgress(_currentStarProgressProvider->GetCurrentProgressString());
  _view->ToggleBlinking(starStepWaits);
  _view->ToggleRedDot(redDot);
}

void CollectionsButtonPresenter::OnClicked() { _screensModel->ActivatePage(ui::ScreenPageType::FishAlbum); }

}  // namespace game::features::collections
