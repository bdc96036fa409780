/*
 * Stores the reward description and the analytics counters as reactive properties, with no logic
 * of its own. Each of the two classes serves a read interface and a writer interface from the same
 * object, so a value set through the writer is at once what readers see. The reward model fills
 * the description from the balance table when a place arrives, later replaces the prizes and sets
 * the start time from the server's answer, and reads it all back when the reward is claimed.
 * Nothing here ties the properties together: each is set alone, and the order is the writer's
 * concern.
 */
#pragma once
// The waiting daily challenge reward as the popup shows it, and the two
// reward counters the analytics send with a claim. The reward model alone
// writes them, on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/date_time.h"
#include "shared_model/structs/item_keys.h"

namespace game::features::daily_challenge {

using RewardItemType = ::Common::Base::Types::Enums::ItemType;
using RewardItems = std::vector<::Common::Base::Types::Structs::ItemValue>;

// Read side for code that shows or reports the reward. The properties come back by reference, so
// they are valid only as long as the data object lives.
class IDailyChallengeRewardData {
 public:
  virtual ~IDailyChallengeRewardData() = default;
  // Stays 0 until a first reward is described, because the model passes on only places above 0. It
  // is not set back when the reward is gone, so a value above 0 does not prove that one is still
  // waiting.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& Place() const = 0;
  // The three chest fields: of the last first prize that was a chest.
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::string>& ChestName() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::string>& ChestSpriteId() const = 0;
  // Written even when the chest table lacks the chest; name and sprite id are then empty while
  // this id is still the prize's.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int16_t>& ChestId() const = 0;
  // The first prize's amount and type.
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& RewardCount() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<RewardItemType>& RewardType() const = 0;
  // The balance row's prizes; after the server refresh, the granted items.
  virtual const platform::reactive::IReadOnlyReactiveProperty<RewardItems>& Rewards() const = 0;
  // Comes only from the server refresh. Until the first one it is a default DateTime, and after a
  // new place arrives it keeps the earlier challenge's time until the next refresh.
  virtual const platform::reactive::IReadOnlyReactiveProperty<platform::DateTime>& DailyChallengeStartedAt() const = 0;
};

// The setters are independent and none checks its value. The model sets the chest fields and
// prizes first, then place, type and count, so a listener that runs during SetPlace would find the
// new prizes but the previous type and count.
class IDailyChallengeRewardDataWriter {
 public:
  virtual ~IDailyChallengeRewardDataWriter() = default;
  virtual void SetPlace(int32_t place) = 0;
  virtual void SetChestName(std::string name) = 0;
  virtual void SetChestSpriteId(std::string spriteId) = 0;
  virtual void SetChestId(int16_t chestId) = 0;
  virtual void SetRewardCount(int32_t count) = 0;
  virtual void SetRewardType(RewardItemType type) = 0;
  // Replaces the whole list rather than adding to it, so a second call for the same reward does
  // not double the prizes.
  virtual void SetRewards(RewardItems rewards) = 0;
  virtual void SetDailyChallengeStartedAt(platform::DateTime startedAt) = 0;
};

// Both contracts must resolve to one shared instance; with two, the model would write to an object
// that no reader looks at.
class DailyChallengeRewardData final : public IDailyChallengeRewardData, public IDailyChallengeRewardDataWriter {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IDailyChallengeRewardData, IDailyChallengeRewardDataWriter>;

  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& Place() const override { return _place; }
  const platform::reactive::IReadOnlyReactiveProperty<std::string>& ChestName() const override { return _chestName; }
  const platform::reactive::IReadOnlyReactiveProperty<std::string>& ChestSpriteId() const override { return _chestSpriteId; }
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& ChestId() const override { return _chestId; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& RewardCount() const override { return _rewardCount; }
  const platform::reactive::IReadOnlyReactiveProperty<RewardItemType>& RewardType() const override { return _rewardType; }
  const platform::reactive::IReadOnlyReactiveProperty<RewardItems>& Rewards() const override { return _rewards; }
  const platform::reactive::IReadOnlyReactiveProperty<platform::DateTime>& DailyChallengeStartedAt() const override {
    return _startedAt;
  }

  void SetPlace(int32_t place) override { _place.SetValue(place); }
  void SetChestName(std::string name) override { _chestName.SetValue(std::move(name)); }
  void SetChestSpriteId(std::string spriteId) override { _chestSpriteId.SetValue(std::move(spriteId)); }
  void SetChestId(int16_t chestId) override { _chestId.SetValue(chestId); }
  void SetRewardCount(int32_t count) override { _rewardCount.SetValue(count); }
  void SetRewardType(RewardItemType type) override { _rewardType.SetValue(type); }
  void SetRewards(RewardItems rewards) override { _rewards.SetValue(std::move(rewards)); }
  void SetDailyChallengeStartedAt(platform::DateTime startedAt) override { _startedAt.SetValue(startedAt); }

 private:
  platform::reactive::ReactiveProperty<int32_t> _place{0};
  platform::reactive::ReactiveProperty<std::string> _chestName{std::string()};
  platform::reactive::ReactiveProperty<std::string> _chestSpriteId{std::string()};
  platform::reactive::ReactiveProperty<int16_t> _chestId{0};
  platform::reactive::ReactiveProperty<int32_t> _rewardCount{0};
  // A value-initialised enum, which is not a sign of a real prize; Place at 0 is what tells that
  // nothing has been described yet.
  platform::reactive::ReactiveProperty<RewardItemType> _rewardType{RewardItemType{}};
  platform::reactive::ReactiveProperty<RewardItems> _rewards{RewardItems{}};
  platform::reactive::ReactiveProperty<platform::DateTime> _startedAt{platform::DateTime()};
};

// Kept apart from the popup's data: these two follow inventory counters and change without a new
// place or a refresh.
class IDailyChallengeAnalyticsRewardData {
 public:
  virtual ~IDailyChallengeAnalyticsRewardData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& RewardNum() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& TotalRewardNum() const = 0;
};

class IDailyChallengeAnalyticsRewardDataWriter {
 public:
  virtual ~IDailyChallengeAnalyticsRewardDataWriter() = default;
  virtual void SetRewardNum(int32_t value) = 0;
  virtual void SetTotalRewardNum(int32_t value) = 0;
};

// Each number is a copy of the latest counter value passed on by the model, not a sum built here,
// so setting the same value twice changes nothing.
class DailyChallengeAnalyticsRewardData final : public IDailyChallengeAnalyticsRewardData,
                                                public IDailyChallengeAnalyticsRewardDataWriter {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IDailyChallengeAnalyticsRewardData, IDailyChallengeAnalyticsRewardDataWriter>;

  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& RewardNum() const override { return _rewardNum; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& TotalRewardNum() const override { return _totalRewardNum; }
  void SetRewardNum(int32_t value) override { _rewardNum.SetValue(value); }
  void SetTotalRewardNum(int32_t value) override { _totalRewardNum.SetValue(value); }

 private:
  platform::reactive::ReactiveProperty<int32_t> _rewardNum{0};
  platform::reactive::ReactiveProperty<int32_t> _totalRewardNum{0};
};

}  // namespace game::features::daily_challenge
