#pragma once
// Recording forms of the start-up's stand-in services: each call is written
// to one shared CallLog as "<Service>.<Call>" and completes at once unless
// the log scripts it to fail or wait.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/stand_ins/call_log.h"
#include "game/stand_ins/startup_services.h"

namespace game::stand_ins {

class Recording {
 public:
  explicit Recording(CallLogPtr log, std::string name) : log_(std::move(log)), name_(std::move(name)) {}

 protected:
  Task<> Run(const std::string& call) const { return log_->Run(name_ + "." + call); }
  void Do(const std::string& call) const { log_->Do(name_ + "." + call); }

 private:
  CallLogPtr log_;
  std::string name_;
};

class RecordingIntegratedService final : public IIntegratedService, Recording {
 public:
  using Recording::Recording;
  Task<> Initialise() override { return Run("Initialise"); }
};
class RecordingAppUpdateModel final : public IAppUpdateModel, Recording {
 public:
  explicit RecordingAppUpdateModel(CallLogPtr log) : Recording(std::move(log), "AppUpdateModel") {}
  void Initialize() override { Do("Initialize"); }
  Task<> FetchAppUpdateInfo() override { return Run("FetchAppUpdateInfo"); }
};
class RecordingAdsService final : public IAdsService, Recording {
 public:
  // Unless told otherwise no ads play: every placement is unavailable and every show fails.
  explicit RecordingAdsService(CallLogPtr log, AdAvailabilityState availability = AdAvailabilityState::Unavailable,
                               AdShowState shown = AdShowState::Failed)
      : Recording(std::move(log), "AdsService"), availability_(availability), shown_(shown) {}
  Task<> Initialise() override { return Run("Initialise"); }
  Task<AdAvailabilityState> CheckAvailableAsync(std::string placement, platform::async::CancellationToken,
                                                bool) override {
    Do("CheckAvailableAsync " + placement);
    co_return availability_;
  }
  Task<AdShowState> ShowRewardedAsync(std::string placement, platform::async::CancellationToken) override {
    Do("ShowRewardedAsync " + placement);
    co_return shown_;
  }
  void LaunchTestSuite() override { Do("LaunchTestSuite"); }

 private:
  AdAvailabilityState availability_;
  AdShowState shown_;
};
// Keeps what the server last said of each placement's watches, so the
// opening screen's doubling reads the day's allowance.
class RecordingAdvertisementLimitService final : public AdvertisementLimitService, public IAdsLimitService, Recording {
 public:
  // Watches renew a day after the last one.
  static constexpr int32_t RenewPeriodSeconds = 24 * 60 * 60;

  explicit RecordingAdvertisementLimitService(CallLogPtr log) : Recording(std::move(log), "AdvertisementLimitService") {}
  void Initialise(const std::shared_ptr<Dto::UserAdsDTO>& userAds, const OptionalList<Dto::ResourcesItemDTO>&) override {
    Do(userAds ? "Initialise ads" : "Initialise");
    if (userAds) Keep("DoubleChest", userAds->DoubleRewardsLeft, userAds->LastDoubleRewardsAt);
  }
  void UpdateWatchedShopItems(const std::vector<Dto::ShopItemDTO>& purchasedItems) override {
    Do("UpdateWatchedShopItems " + std::to_string(purchasedItems.size()));
  }
  void UpdatePlacementLimit(const std::string& placement, std::optional<int32_t> left,
                            std::optional<int32_t> lastAt) override {
    const auto text = [](std::optional<int32_t> value) { return value ? std::to_string(*value) : std::string("-"); };
    Do("UpdatePlacementLimit " + placement + " " + text(left) + " " + text(lastAt));
    Keep(placement, left, lastAt);
  }

  std::optional<int32_t> GetAvailableLimit(const std::string& placement) const override {
    const auto found = _limits.find(placement);
    return found == _limits.end() ? std::nullopt : found->second.Left;
  }
  platform::DisposablePtr GetTimeToAdsRenew(const std::string& placement, std::function<void(int32_t)> onRenewTime) override {
    auto& limit = _limits[placement];
    onRenewTime(limit.RenewAt());
    const auto id = ++_nextListener;
    limit.Listeners.emplace(id, std::move(onRenewTime));
    return platform::Disposable::Create([this, placement, id] { _limits[placement].Listeners.erase(id); });
  }

 private:
  struct Limit {
    std::optional<int32_t> Left;
    std::optional<int32_t> LastAt;
    std::map<int32_t, std::function<void(int32_t)>> Listeners;
    int32_t RenewAt() const { return LastAt ? *LastAt + RenewPeriodSeconds : 0; }
  };
  void Keep(const std::string& placement, std::optional<int32_t> left, std::optional<int32_t> lastAt) {
    auto& limit = _limits[placement];
    if (left) limit.Left = left;
    if (lastAt) limit.LastAt = lastAt;
    const auto renewAt = limit.RenewAt();
    for (const auto& [id, listener] : std::map(limit.Listeners)) listener(renewAt);
  }

  std::map<std::string, Limit> _limits;
  int32_t _nextListener = 0;
};
class RecordingDuelManager final : public DuelManager, Recording {
 public:
  explicit RecordingDuelManager(CallLogPtr log) : Recording(std::move(log), "DuelManager") {}
  void FetchLastDuelInfoAsync(const std::shared_ptr<Dto::DuelDTO>& duelState) override {
    Do(duelState ? "FetchLastDuelInfoAsync duel" : "FetchLastDuelInfoAsync");
  }
};

// One class for the four championship systems that only initialise.
template <class System>
class RecordingChampionshipSystem final : public System, Recording {
 public:
  using Recording::Recording;
  void Initialise() override { Do("Initialise"); }
};
class RecordingChampionshipStartSystem final : public IChampionshipStartSystem, Recording {
 public:
  explicit RecordingChampionshipStartSystem(CallLogPtr log) : Recording(std::move(log), "ChampionshipStartSystem") {}
  void StartChampionship(const Dto::ChampionshipEventDataDTO& championshipEvent) override {
    Do("StartChampionship " + std::to_string(championshipEvent.FinishTime));
  }
};
class RecordingChampionshipRewardsSystem final : public IChampionshipRewardsSystem, Recording {
 public:
  explicit RecordingChampionshipRewardsSystem(CallLogPtr log) : Recording(std::move(log), "ChampionshipRewardsSystem") {}
  void SetAvailableReward(const ::Common::Base::Types::Structs::ChampionshipIdPlace&, int32_t points) override {
    Do("SetAvailableReward " + std::to_string(points));
  }
};
class RecordingDailyChallengeSystem final : public IDailyChallengeSystem, Recording {
 public:
  explicit RecordingDailyChallengeSystem(CallLogPtr log) : Recording(std::move(log), "DailyChallengeSystem") {}
  Task<> Initialise() override { return Run("Initialise"); }
};
class RecordingDailyChallengeScoreTracker final : public IPlayerDailyChallengeScoreTracker, Recording {
 public:
  explicit RecordingDailyChallengeScoreTracker(CallLogPtr log)
      : Recording(std::move(log), "PlayerDailyChallengeScoreTracker") {}
  Task<> Initialise() override { return Run("Initialise"); }
};
class RecordingQuestEventsModel final : public QuestEventsModel, Recording {
 public:
  explicit RecordingQuestEventsModel(CallLogPtr log) : Recording(std::move(log), "QuestEventsModel") {}
  Task<> Initialize(const std::shared_ptr<Dto::QuestEventDTO>& questEvent) override {
    return Run(questEvent ? "Initialize event" : "Initialize");
  }
};
class RecordingQuestEventDisplaySystem final : public QuestEventDisplaySystem, Recording {
 public:
  explicit RecordingQuestEventDisplaySystem(CallLogPtr log) : Recording(std::move(log), "QuestEventDisplaySystem") {}
  Task<> InitialiseAsync() override { return Run("InitialiseAsync"); }
};
class RecordingCollectionRewardsModel final : public CollectionRewardsModel, Recording {
 public:
  explicit RecordingCollectionRewardsModel(CallLogPtr log) : Recording(std::move(log), "CollectionRewardsModel") {}
  void ResetRewards() override { Do("ResetRewards"); }
};
class RecordingAchievementsModel final : public AchievementsModel, Recording {
 public:
  explicit RecordingAchievementsModel(CallLogPtr log) : Recording(std::move(log), "AchievementsModel") {}
  void FetchDataAsync(const OptionalList<Dto::AchievementDTO>&, const OptionalList<Dto::QuestCompletedAchievementDTO>&,
                      const OptionalList<Dto::QuestEventPointReachedAchievementDTO>&) override {
    Do("FetchDataAsync");
  }
};
class RecordingFishCollectionsModel final : public FishCollectionsModel, Recording {
 public:
  explicit RecordingFishCollectionsModel(CallLogPtr log) : Recording(std::move(log), "FishCollectionsModel") {}
  void Setup() override { Do("Setup"); }
};

}  // namespace game::stand_ins
