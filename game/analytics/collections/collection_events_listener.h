/*
 * Maps collection records onto analytics models and declares the listener that ties the record
 * source to the analytics service. Each factory unpacks one kind of record into the arguments of
 * the model's own factory, which the container injects, and keeps no other state. The listener
 * takes both factories by interface, next to the data it listens to and the service it sends
 * through. It owns its subscriptions as one group and is offered to the container only as an
 * IDisposable.
 */
#pragma once
// Sends the two collection records the analytics SDK receives, a step
// reward and a first-catch reward, as event models with the player's state;
// the album and fish-card records reach it and are dropped.
#include <memory>

#include "game/analytics/collections/collection_events_data.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/collection_event_models.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/system/disposable.h"

namespace game::analytics::collections {

using services::analytics::CollectionFishRewardClaimAnalyticModel;
using services::analytics::CollectionRewardAnalyticModel;

// Adds no members to IFactory; the separate type gives the container and the listener a name to
// ask for this factory by.
class ICollectionFishRewardClaimAnalyticsModelFactory
    : public platform::di::IFactory<CollectionFishRewardClaimEventData, CollectionFishRewardClaimAnalyticModel> {};
class ICollectionRewardAnalyticsModelFactory
    : public platform::di::IFactory<CollectionRewardEventData, CollectionRewardAnalyticModel> {};

class CollectionFishRewardClaimAnalyticsModelFactory final : public ICollectionFishRewardClaimAnalyticsModelFactory {
 public:
  using Dependencies = platform::di::Deps<CollectionFishRewardClaimAnalyticModel::Factory>;
  using Interfaces = platform::di::Contracts<ICollectionFishRewardClaimAnalyticsModelFactory>;
  explicit CollectionFishRewardClaimAnalyticsModelFactory(std::shared_ptr<CollectionFishRewardClaimAnalyticModel::Factory> factory)
      : _factory(std::move(factory)) {}
  // The record arrives by value, so the caller's copy is unaffected by what happens here. Only the
  // fish id and the reward are passed on.
  std::shared_ptr<CollectionFishRewardClaimAnalyticModel> Create(CollectionFishRewardClaimEventData record) override {
    return _factory->Create(record.FishId, record.RewardData);
  }

 private:
  std::shared_ptr<CollectionFishRewardClaimAnalyticModel::Factory> _factory;
};

class CollectionRewardAnalyticsModelFactory final : public ICollectionRewardAnalyticsModelFactory {
 public:
  using Dependencies = platform::di::Deps<CollectionRewardAnalyticModel::Factory>;
  using Interfaces = platform::di::Contracts<ICollectionRewardAnalyticsModelFactory>;
  explicit CollectionRewardAnalyticsModelFactory(std::shared_ptr<CollectionRewardAnalyticModel::Factory> factory)
      : _factory(std::move(factory)) {}
  std::shared_ptr<CollectionRewardAnalyticModel> Create(CollectionRewardEventData record) override {
    // Action is moved out of this function's own copy of the record, so the record's Action must
    // not be read after this call.
    return _factory->Create(std::move(record.Action), record.StepId, record.StarsForStep, record.RewardData);
  }

 private:
  std::shared_ptr<CollectionRewardAnalyticModel::Factory> _factory;
};

// Works only through what the constructor is given, so the record source, the factories and the
// service can each be replaced by another binding of the same type.
class CollectionEventsListener final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<services::analytics::AnalyticsService, ICollectionEventsData,
                                          ICollectionFishRewardClaimAnalyticsModelFactory, ICollectionRewardAnalyticsModelFactory>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  CollectionEventsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                           std::shared_ptr<ICollectionEventsData> data,
                           std::shared_ptr<ICollectionFishRewardClaimAnalyticsModelFactory> fishRewardFactory,
                           std::shared_ptr<ICollectionRewardAnalyticsModelFactory> rewardFactory);
  ~CollectionEventsListener() override;
  // One listener stands for one set of subscriptions; a copy would be a second owner of the same
  // group, so copying and assignment are refused.
  CollectionEventsListener(const CollectionEventsListener&) = delete;
  CollectionEventsListener& operator=(const CollectionEventsListener&) = delete;

  void Dispose() override;

 private:
  const std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  const std::shared_ptr<ICollectionEventsData> _data;
  const std::shared_ptr<ICollectionFishRewardClaimAnalyticsModelFactory> _fishRewardFactory;
  const std::shared_ptr<ICollectionRewardAnalyticsModelFactory> _rewardFactory;
  // Groups the subscriptions so that they can be ended together instead of one by one.
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::analytics::collections
