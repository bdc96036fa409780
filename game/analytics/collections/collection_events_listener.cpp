/*
 * Subscribes to all five record events and passes two of them on: a first-catch claim or a step
 * reward becomes a model through its factory and goes to the analytics service. Both happen inside
 * the call that added the record.
 */
#include "game/analytics/collections/collection_events_listener.h"

namespace game::analytics::collections {

CollectionEventsListener::CollectionEventsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                                                   std::shared_ptr<ICollectionEventsData> data,
                                                   std::shared_ptr<ICollectionFishRewardClaimAnalyticsModelFactory> fishRewardFactory,
                                                   std::shared_ptr<ICollectionRewardAnalyticsModelFactory> rewardFactory)
    : _analyticsService(std::move(analyticsService)),
      _data(std::move(data)),
      _fishRewardFactory(std::move(fishRewardFactory)),
      _rewardFactory(std::move(rewardFactory)) {
  // The album and fish-card records have no analytics event.
  _subscriptions.Add(_data->OnCollectionFishCardOpenEventTriggered().Add(+[](const CollectionFishCardOpenEventData&) {}));
  // The plus sign turns the lambda, which captures nothing, into a plain function pointer.
  _subscriptions.Add(_data->OnCollectionFishCardCloseEventTriggered().Add(+[](const CollectionFishCardCloseEventData&) {}));
  // The created model is a temporary of this one statement, so it lasts until FireEvent has
  // returned.
  _subscriptions.Add(_data->OnCollectionFishRewardClaimEventTriggered().Add(
      [this](const CollectionFishRewardClaimEventData& record) { _analyticsService->FireEvent(*_fishRewardFactory->Create(record)); }));
  _subscriptions.Add(_data->OnCollectionOpenEventTriggered().Add(+[](const CollectionOpenEventData&) {}));
  _subscriptions.Add(_data->OnCollectionRewardEventTriggered().Add(
      [this](const CollectionRewardEventData& record) { _analyticsService->FireEvent(*_rewardFactory->Create(record)); }));
}

// The two forwarding handlers capture this, so they must be detached before the service and
// factories are released.
CollectionEventsListener::~CollectionEventsListener() { Dispose(); }

void CollectionEventsListener::Dispose() { _subscriptions.Dispose(); }

}  // namespace game::analytics::collections
