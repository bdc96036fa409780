/*
 * Declares the steps between a quest-event record and a fired model. Each factory interface fixes
 * one pair of record and model, and the listener depends on those interfaces, so an implementation
 * can be replaced in the bindings without changing the listener. The listener subscribes on
 * construction and forwards records until it is disposed or destroyed.
 */
#pragma once
// Turns the quest-event records into event models and fires them: the start,
// progress and reward models reach the analytics SDK; the open and close
// models have no analytics name and reach no provider.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/analytics/quest_events/quest_events_analytics_data.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/quest_event_models.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/system/disposable.h"

namespace game::analytics::quest_events {

using services::analytics::QuestEventsQuestProgressAnalyticsModel;
using services::analytics::QuestEventsRewardEventAnalyticsModel;
using services::analytics::QuestEventsStartAnalyticsModel;

// The screen opened and closed; both carry the player's location only.
class QuestEventsOpenEventAnalyticsModel final : public services::analytics::AnalyticsModelWithUserInventory {
 public:
  // Takes only the values found in the record. The location is added afterwards by the factory, so
  // a model constructed directly elsewhere would go without it.
  QuestEventsOpenEventAnalyticsModel(int32_t minutesTillEnd, int32_t eventId, int32_t totalPoints)
      : MinutesTillEnd(minutesTillEnd), EventId(eventId), TotalPoints(totalPoints) {}
  // The const fields fix the record's values at construction and also rule out assigning one model
  // to another.
  const int32_t MinutesTillEnd;
  const int32_t EventId;
  const int32_t TotalPoints;
};

// Holds the same three numbers as the opening model plus an exit type, and likewise relies on its
// factory for the location.
class QuestEventsCloseEventAnalyticsModel final : public services::analytics::AnalyticsModelWithUserInventory {
 public:
  QuestEventsCloseEventAnalyticsModel(int32_t minutesTillEnd, int32_t eventId, std::string exitType, int32_t totalPoints)
      : MinutesTillEnd(minutesTillEnd), EventId(eventId), ExitType(std::move(exitType)), TotalPoints(totalPoints) {}
  const int32_t MinutesTillEnd;
  const int32_t EventId;
  // The model owns this text, moved in from the by-value parameter, so it does not depend on the
  // record's lifetime.
  const std::string ExitType;
  const int32_t TotalPoints;
};

// The interfaces from here down add no members. They give each pair of record and model a type
// name of its own, by which the listener's Dependencies can ask for it and an implementation can
// be bound.
class IQuestEventsStartAnalyticsModelFactory
    : public platform::di::IFactory<QuestEventsStartEventData, QuestEventsStartAnalyticsModel> {};
class IQuestEventsOpenEventAnalyticsModelFactory
    : public platform::di::IFactory<QuestEventsOpenEventData, QuestEventsOpenEventAnalyticsModel> {};
class IQuestEventsCloseEventAnalyticsModelFactory
    : public platform::di::IFactory<QuestEventsCloseEventData, QuestEventsCloseEventAnalyticsModel> {};
class IQuestEventsQuestProgressAnalyticsModelFactory
    : public platform::di::IFactory<QuestEventsQuestProgressEventData, QuestEventsQuestProgressAnalyticsModel> {};
class IQuestEventsRewardEventAnalyticsModelFactory
    : public platform::di::IFactory<QuestEventsRewardEventData, QuestEventsRewardEventAnalyticsModel> {};

// An adapter: the listener hands over one whole record, while the model's own Factory takes
// separate values. Create does the unpacking, and the progress and reward factories below follow
// the same pattern.
class QuestEventsStartAnalyticsModelFactory final : public IQuestEventsStartAnalyticsModelFactory {
 public:
  using Dependencies = platform::di::Deps<QuestEventsStartAnalyticsModel::Factory>;
  using Interfaces = platform::di::Contracts<IQuestEventsStartAnalyticsModelFactory>;
  explicit QuestEventsStartAnalyticsModelFactory(std::shared_ptr<QuestEventsStartAnalyticsModel::Factory> factory)
      : _factory(std::move(factory)) {}
  std::shared_ptr<QuestEventsStartAnalyticsModel> Create(QuestEventsStartEventData record) override;

 private:
  // Listed in Dependencies, so the container must be able to supply the model's own Factory before
  // this adapter, and with it the listener, can be created.
  std::shared_ptr<QuestEventsStartAnalyticsModel::Factory> _factory;
};

class QuestEventsQuestProgressAnalyticsModelFactory final : public IQuestEventsQuestProgressAnalyticsModelFactory {
 public:
  using Dependencies = platform::di::Deps<QuestEventsQuestProgressAnalyticsModel::Factory>;
  using Interfaces = platform::di::Contracts<IQuestEventsQuestProgressAnalyticsModelFactory>;
  explicit QuestEventsQuestProgressAnalyticsModelFactory(
      std::shared_ptr<QuestEventsQuestProgressAnalyticsModel::Factory> factory)
      : _factory(std::move(factory)) {}
  // The record comes by value because Create moves three strings out of it. The listener has only
  // a const reference, so a copy is emptied and other handlers of the same event still see the
  // full record.
  std::shared_ptr<QuestEventsQuestProgressAnalyticsModel> Create(QuestEventsQuestProgressEventData record) override;

 private:
  std::shared_ptr<QuestEventsQuestProgressAnalyticsModel::Factory> _factory;
};

class QuestEventsRewardEventAnalyticsModelFactory final : public IQuestEventsRewardEventAnalyticsModelFactory {
 public:
  using Dependencies = platform::di::Deps<QuestEventsRewardEventAnalyticsModel::Factory>;
  using Interfaces = platform::di::Contracts<IQuestEventsRewardEventAnalyticsModelFactory>;
  explicit QuestEventsRewardEventAnalyticsModelFactory(std::shared_ptr<QuestEventsRewardEventAnalyticsModel::Factory> factory)
      : _factory(std::move(factory)) {}
  std::shared_ptr<QuestEventsRewardEventAnalyticsModel> Create(QuestEventsRewardEventData record) override;

 private:
  std::shared_ptr<QuestEventsRewardEventAnalyticsModel::Factory> _factory;
};

// Needs no inner factory, because it constructs the model directly; its one dependency is the
// inventory from which the location is added.
class QuestEventsOpenEventAnalyticsModelFactory final : public IQuestEventsOpenEventAnalyticsModelFactory {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory>;
  using Interfaces = platform::di::Contracts<IQuestEventsOpenEventAnalyticsModelFactory>;
  explicit QuestEventsOpenEventAnalyticsModelFactory(std::shared_ptr<player_state::UserInventory> inventory)
      : _inventory(std::move(inventory)) {}
  // Makes a new model on each call and adds the location then, so an opening is reported with the
  // location at that time.
  std::shared_ptr<QuestEventsOpenEventAnalyticsModel> Create(QuestEventsOpenEventData record) override;

 private:
  // Shared, not copied: later calls work with the live inventory instead of a snapshot from
  // construction. It is dereferenced in Create and must not be null.
  std::shared_ptr<player_state::UserInventory> _inventory;
};

// Shares no code with the opening factory, so a property meant for both events has to be added in
// both Create methods.
class QuestEventsCloseEventAnalyticsModelFactory final : public IQuestEventsCloseEventAnalyticsModelFactory {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory>;
  using Interfaces = platform::di::Contracts<IQuestEventsCloseEventAnalyticsModelFactory>;
  explicit QuestEventsCloseEventAnalyticsModelFactory(std::shared_ptr<player_state::UserInventory> inventory)
      : _inventory(std::move(inventory)) {}
  std::shared_ptr<QuestEventsCloseEventAnalyticsModel> Create(QuestEventsCloseEventData record) override;

 private:
  std::shared_ptr<player_state::UserInventory> _inventory;
};

// Nobody calls this class to send an event: it works for as long as it exists and is subscribed.
// Records raised before it is constructed are not forwarded, so it should be created before the
// first one that matters.
class QuestEventAnalyticsListener final : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<services::analytics::AnalyticsService, IQuestEventsAnalyticsData,
                         IQuestEventsStartAnalyticsModelFactory, IQuestEventsOpenEventAnalyticsModelFactory,
                         IQuestEventsCloseEventAnalyticsModelFactory, IQuestEventsQuestProgressAnalyticsModelFactory,
                         IQuestEventsRewardEventAnalyticsModelFactory>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  // Reads the events from data straight away, so data must not be null. All subscriptions are in
  // place when the constructor returns.
  QuestEventAnalyticsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                              std::shared_ptr<IQuestEventsAnalyticsData> data,
                              std::shared_ptr<IQuestEventsStartAnalyticsModelFactory> startFactory,
                              std::shared_ptr<IQuestEventsOpenEventAnalyticsModelFactory> openFactory,
                              std::shared_ptr<IQuestEventsCloseEventAnalyticsModelFactory> closeFactory,
                              std::shared_ptr<IQuestEventsQuestProgressAnalyticsModelFactory> progressFactory,
                              std::shared_ptr<IQuestEventsRewardEventAnalyticsModelFactory> rewardFactory);
  ~QuestEventAnalyticsListener() override;
  // The handlers hold the address of this very object, so a copy would receive nothing itself.
  // Deleting the copy operations rules out moving as well.
  QuestEventAnalyticsListener(const QuestEventAnalyticsListener&) = delete;
  QuestEventAnalyticsListener& operator=(const QuestEventAnalyticsListener&) = delete;

  // Ends forwarding for all the events at once. Nothing subscribes again afterwards, so a disposed
  // listener stays silent.
  void Dispose() override;

 private:
  // Record is deduced from the event and Factory from the pointer, so one body serves every pair.
  // The definition sits in the source file, which suffices while only the constructor there uses
  // it; a new record type forwarded from another source file would not link.
  template <class Record, class Factory>
  void Forward(platform::Event<const Record&>& event, const std::shared_ptr<Factory>& factory);

  const std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  // Held so that the events live at least as long as the subscriptions made on them.
  const std::shared_ptr<IQuestEventsAnalyticsData> _data;
  // Declared last and therefore destroyed first, while the service and the event source are still
  // held.
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::analytics::quest_events
