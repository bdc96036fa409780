/*
 * Carries collection records from the code that writes them to the code that reports them. Writers
 * call CollectionEventsModel, which forwards to CollectionEventsData; that builds the record and
 * raises its event, and readers subscribe through ICollectionEventsData. The two sides meet only
 * in the holder, so both must be given the same instance.
 */
#pragma once
// The fish-collection analytics records, the holder that announces them
// (one notification per record kind, raised as each record is made; nothing
// is kept) and the model through which the game writes them.
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/analytics/collection_event_models.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace game::analytics::collections {

using services::analytics::AnalyticsRewardData;

// The records are plain aggregates filled by position with braces, so the order of the fields
// matters: reordering two integers would still compile and swap their values.
struct CollectionOpenEventData {
  int32_t Location = 0;
};

struct CollectionFishCardOpenEventData {
  int32_t FishId = 0;
};

struct CollectionFishCardCloseEventData {
  int32_t FishId = 0;
  // "lure_screen" when the player went on to the lure menu, "exit" when the card was closed.
  std::string ExitType;
};

struct CollectionFishRewardClaimEventData {
  int32_t FishId = 0;
  // Holds the type, the subtype and the amount of the claimed reward.
  AnalyticsRewardData RewardData;
};

struct CollectionRewardEventData {
  // "unlock" or "claim".
  std::string Action;
  // Has 32 bits, as the claim notification does, although the unlock notification and the
  // balancing table use 16-bit step ids.
  int32_t StepId = 0;
  // CollectionEvents fills this from StarsForNextStep of the step's balancing entry, not from the
  // player's star count.
  int32_t StarsForStep = 0;
  AnalyticsRewardData RewardData;
};

// The reading side: it offers the events but none of the methods that add records, so a class that
// depends on it, such as the listener, can subscribe without being handed a way to write.
class ICollectionEventsData {
 public:
  virtual ~ICollectionEventsData() = default;
  // The event is returned by mutable reference because subscribing changes it. The reference
  // points into the holder and is good only as long as the holder lives.
  virtual platform::Event<const CollectionFishCardOpenEventData&>& OnCollectionFishCardOpenEventTriggered() = 0;
  virtual platform::Event<const CollectionFishCardCloseEventData&>& OnCollectionFishCardCloseEventTriggered() = 0;
  virtual platform::Event<const CollectionFishRewardClaimEventData&>& OnCollectionFishRewardClaimEventTriggered() = 0;
  virtual platform::Event<const CollectionOpenEventData&>& OnCollectionOpenEventTriggered() = 0;
  virtual platform::Event<const CollectionRewardEventData&>& OnCollectionRewardEventTriggered() = 0;
};

// Both sides in one object: the interface for subscribers and the Add methods for the model. Its
// contract names only the interface, and the model asks for the concrete class to reach the Add
// methods.
class CollectionEventsData final : public ICollectionEventsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ICollectionEventsData>;

  platform::Event<const CollectionFishCardOpenEventData&>& OnCollectionFishCardOpenEventTriggered() override {
    return _fishCardOpen;
  }
  platform::Event<const CollectionFishCardCloseEventData&>& OnCollectionFishCardCloseEventTriggered() override {
    return _fishCardClose;
  }
  platform::Event<const CollectionFishRewardClaimEventData&>& OnCollectionFishRewardClaimEventTriggered() override {
    return _fishRewardClaim;
  }
  platform::Event<const CollectionOpenEventData&>& OnCollectionOpenEventTriggered() override { return _open; }
  platform::Event<const CollectionRewardEventData&>& OnCollectionRewardEventTriggered() override { return _reward; }

  // The Add methods are not virtual and not part of the interface. Each returns the record it has
  // just announced, which the caller may ignore, as CollectionEvents does.
  CollectionOpenEventData AddCollectionOpenEventData(int32_t location);
  CollectionFishCardOpenEventData AddCollectionFishCardOpenEventData(int32_t fishId);
  CollectionFishCardCloseEventData AddCollectionFishCardCloseEventData(int32_t fishId, std::string exitType);
  CollectionFishRewardClaimEventData AddCollectionFishRewardClaimEventData(std::string type, int32_t subtype,
                                                                           int32_t amount, int32_t fishId);
  CollectionRewardEventData AddCollectionRewardEventData(std::string action, int32_t amount, std::string type,
                                                         int32_t subtype, int32_t stepId, int32_t starsForStep);

 private:
  // One event for each record type, so a subscriber receives the kind it asked for and has no type
  // to test.
  platform::Event<const CollectionFishCardOpenEventData&> _fishCardOpen;
  platform::Event<const CollectionFishCardCloseEventData&> _fishCardClose;
  platform::Event<const CollectionFishRewardClaimEventData&> _fishRewardClaim;
  platform::Event<const CollectionOpenEventData&> _open;
  platform::Event<const CollectionRewardEventData&> _reward;
};

// What the game writes the records through.
class CollectionEventsModel final {
 public:
  using Dependencies = platform::di::Deps<CollectionEventsData>;
  // Takes the concrete holder, since the interface has no Add methods. The pointer is used without
  // a check in each method below, so it must not be null.
  explicit CollectionEventsModel(std::shared_ptr<CollectionEventsData> data) : _data(std::move(data)) {}

  CollectionOpenEventData AddCollectionOpenEventData(int32_t location) { return _data->AddCollectionOpenEventData(location); }
  CollectionFishCardOpenEventData AddCollectionFishCardOpenEventData(int32_t fishId) {
    return _data->AddCollectionFishCardOpenEventData(fishId);
  }
  // Strings come by value and are moved on at each layer, so a temporary passed by the caller
  // reaches the record without being copied.
  CollectionFishCardCloseEventData AddCollectionFishCardCloseEventData(int32_t fishId, std::string exitType) {
    return _data->AddCollectionFishCardCloseEventData(fishId, std::move(exitType));
  }
  CollectionFishRewardClaimEventData AddCollectionFishRewardClaimEventData(std::string type, int32_t subtype,
                                                                           int32_t amount, int32_t fishId) {
    return _data->AddCollectionFishRewardClaimEventData(std::move(type), subtype, amount, fishId);
  }
  // Keeps the holder's parameter order exactly; four of the six are integers, and a mismatch
  // between the layers would compile.
  CollectionRewardEventData AddCollectionRewardEventData(std::string action, int32_t amount, std::string type,
                                                         int32_t subtype, int32_t stepId, int32_t starsForStep) {
    return _data->AddCollectionRewardEventData(std::move(action), amount, std::move(type), subtype, stepId, starsForStep);
  }

 private:
  const std::shared_ptr<CollectionEventsData> _data;
};

}  // namespace game::analytics::collections
