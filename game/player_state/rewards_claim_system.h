#pragma once
// Presents a batch of granted rewards as claim popups: the batch is sorted
// into groups by item kind, each group goes to the flow that presents it
// (currencies, boosters, one card, several cards, a chest), and the groups
// play one after another over a dimming shadow, each until its popup reports
// that it has finished. One batch plays at a time. The items themselves came
// with the server's delta; this only shows them. Main thread.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/player_state/chest_records.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/reward_view_entry_systems.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {

using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using RewardList = std::vector<ItemValue>;
using RewardOrigin = std::shared_ptr<platform::engine::RectTransform>;

enum class RewardFlowType : uint8_t { None = 0, Currencies = 1, Boosters = 2, SingleCard = 3, MultipleCards = 5, Chest = 6 };

// Where the rewards fly from.
class IRewardFlowInputData {
 public:
  virtual ~IRewardFlowInputData() = default;
  explicit IRewardFlowInputData(RewardOrigin from) : From(std::move(from)) {}
  const RewardOrigin From;
};

class SimpleRewardFlowInputData final : public IRewardFlowInputData {
 public:
  using IRewardFlowInputData::IRewardFlowInputData;
};

class ChestFlowInputData final : public IRewardFlowInputData {
 public:
  ChestFlowInputData(RewardOrigin from, player_state::ChestSource chestSource)
      : IRewardFlowInputData(std::move(from)), ChestSource(chestSource) {}
  const player_state::ChestSource ChestSource;
};

using FlowInput = std::shared_ptr<const IRewardFlowInputData>;

// What a flow's presenter reads: the rewards of the latest show.
class BaseRewardsClaimFlowData {
 public:
  virtual ~BaseRewardsClaimFlowData() = default;
  const RewardList& Rewards() const { return _rewards; }
  const RewardOrigin& From() const { return _from; }
  void SetData(RewardList rewards, RewardOrigin from) {
    _rewards = std::move(rewards);
    _from = std::move(from);
  }

 private:
  RewardList _rewards;
  RewardOrigin _from;
};

class CurrenciesRewardsClaimFlowData final : public BaseRewardsClaimFlowData {};
class BoostersRewardsClaimFlowData final : public BaseRewardsClaimFlowData {};
class SingleCardRewardsClaimFlowData final : public BaseRewardsClaimFlowData {};
class MultipleCardsRewardsClaimFlowData final : public BaseRewardsClaimFlowData {};
class ChestRewardsClaimFlowData final : public BaseRewardsClaimFlowData {
 public:
  player_state::ChestSource ChestSource = player_state::ChestSource::None;
};

class IRewardsClaimFlow {
 public:
  virtual ~IRewardsClaimFlow() = default;
  virtual RewardFlowType FlowType() const = 0;
  // Until the presenter reports the end; cancelled with the application.
  virtual platform::async::Task<void> ShowAsync(RewardList rewards, FlowInput inputData) = 0;
  virtual void ReportFinished() = 0;
};

class BaseRewardsClaimFlow : public IRewardsClaimFlow {
 public:
  BaseRewardsClaimFlow(std::shared_ptr<BaseRewardsClaimFlowViewEntrySystem> viewEntrySystem,
                       std::shared_ptr<BaseRewardsClaimFlowData> data,
                       std::shared_ptr<platform::async::CancellationTokenSource> cancellationService)
      : _viewEntrySystem(std::move(viewEntrySystem)),
        _data(std::move(data)),
        _cancellationService(std::move(cancellationService)) {}

  platform::async::Task<void> ShowAsync(RewardList rewards, FlowInput inputData) override;
  void ReportFinished() override;
  void Hide() { _viewEntrySystem->Hide(); }

 private:
  std::shared_ptr<BaseRewardsClaimFlowViewEntrySystem> _viewEntrySystem;
  std::shared_ptr<BaseRewardsClaimFlowData> _data;
  std::shared_ptr<platform::async::CancellationTokenSource> _cancellationService;
  platform::async::TaskCompletionSource<void> _completion;
};

template <RewardFlowType Type, class Data>
class RewardsClaimFlow final : public BaseRewardsClaimFlow {
 public:
  RewardsClaimFlow(std::shared_ptr<BaseRewardsClaimFlowViewEntrySystem> viewEntrySystem,
                   std::shared_ptr<Data> data, std::shared_ptr<platform::async::CancellationTokenSource> cancellationService)
      : BaseRewardsClaimFlow(std::move(viewEntrySystem), std::move(data), std::move(cancellationService)) {}
  RewardFlowType FlowType() const override { return Type; }
};

using CurrenciesRewardsClaimFlow = RewardsClaimFlow<RewardFlowType::Currencies, CurrenciesRewardsClaimFlowData>;
using BoostersRewardsClaimFlow = RewardsClaimFlow<RewardFlowType::Boosters, BoostersRewardsClaimFlowData>;
using SingleCardRewardsClaimFlow = RewardsClaimFlow<RewardFlowType::SingleCard, SingleCardRewardsClaimFlowData>;
using MultipleCardsRewardsClaimFlow = RewardsClaimFlow<RewardFlowType::MultipleCards, MultipleCardsRewardsClaimFlowData>;

class ChestRewardsClaimFlow final : public BaseRewardsClaimFlow {
 public:
  ChestRewardsClaimFlow(std::shared_ptr<BaseRewardsClaimFlowViewEntrySystem> viewEntrySystem,
                        std::shared_ptr<ChestRewardsClaimFlowData> data,
                        std::shared_ptr<platform::async::CancellationTokenSource> cancellationService)
      : BaseRewardsClaimFlow(std::move(viewEntrySystem), data, std::move(cancellationService)), _data(std::move(data)) {}
  RewardFlowType FlowType() const override { return RewardFlowType::Chest; }
  // Simple input data keeps the chest source of the previous chest show.
  platform::async::Task<void> ShowAsync(RewardList rewards, FlowInput inputData) override;

 private:
  std::shared_ptr<ChestRewardsClaimFlowData> _data;
};

class IRewardFlowTypeProvider {
 public:
  virtual ~IRewardFlowTypeProvider() = default;
  virtual RewardFlowType GetFlowType(ItemType itemType, int32_t count) const = 0;
};

class ConstantRewardFlowTypeProvider final : public IRewardFlowTypeProvider {
 public:
  RewardFlowType GetFlowType(ItemType itemType, int32_t count) const override;
};

class IRewardsClaimSystem {
 public:
  virtual ~IRewardsClaimSystem() = default;
  // Batches play one at a time, in the order they arrive. An empty batch
  // completes at once.
  virtual platform::async::Task<void> Show(RewardList rewards, FlowInput inputData) = 0;
};

class RewardsClaimSystem final : public IRewardsClaimSystem {
 public:
  RewardsClaimSystem(std::shared_ptr<IRewardFlowTypeProvider> flowTypeProvider,
                     std::vector<std::shared_ptr<IRewardsClaimFlow>> flows,
                     std::shared_ptr<IRewardsClaimViewEntrySystem> rewardsClaimViewEntrySystem,
                     std::shared_ptr<IGameRulesBalancing> gameBalancingProvider)
      : _flowTypeProvider(std::move(flowTypeProvider)),
        _flows(std::move(flows)),
        _rewardsClaimViewEntrySystem(std::move(rewardsClaimViewEntrySystem)),
        _gameBalancingProvider(std::move(gameBalancingProvider)) {}

  platform::async::Task<void> Show(RewardList rewards, FlowInput inputData) override;
  // Without the one-at-a-time gate.
  platform::async::Task<void> ShowUnsafe(RewardList rewards, FlowInput inputData);

 private:
  std::vector<std::pair<ItemType, RewardList>> Group(const RewardList& rewards) const;
  platform::async::Task<void> Play(std::vector<std::pair<ItemType, RewardList>> groups, FlowInput inputData);

  std::shared_ptr<IRewardFlowTypeProvider> _flowTypeProvider;
  std::vector<std::shared_ptr<IRewardsClaimFlow>> _flows;
  std::shared_ptr<IRewardsClaimViewEntrySystem> _rewardsClaimViewEntrySystem;
  std::shared_ptr<IGameRulesBalancing> _gameBalancingProvider;
  platform::async::AsyncSemaphore _semaphore{1};
};

struct RewardsClaimSystemExtensions {
  // The rewards with a chest first: unchanged when one leads already; the
  // empty chest value becomes (Chests, 0, 0).
  static RewardList& FixChestRewards(RewardList& rewards, ItemValue chestItem);
};

class IRewardModel {
 public:
  virtual ~IRewardModel() = default;
  platform::Event<> OnRewardClaimed;
  virtual void ClaimReward() = 0;
};

class RewardModel final : public IRewardModel {
 public:
  void ClaimReward() override { OnRewardClaimed(); }
};

}  // namespace game::player_state
