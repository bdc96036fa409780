/*
 * Declares the record structs, the events that carry them, and the classes that fill, hear and
 * bind them. A record starts in the model, passes by value into an Add method of the data class
 * and reaches subscribers by const reference. The listener depends on the interface, which exposes
 * the events, while the model depends on the concrete class, which also has the Add methods. Model
 * and listener both keep their subscriptions in a composite that Dispose and the destructor
 * release.
 */
#pragma once
// The championship's analytics records: each opening of its screen, each
// change of the player's per-fish points, and each reward claimed. They are
// built and announced; no analytics event is defined for them, so the
// listener sends nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/di_container.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::features::championship {
// Forward declarations are enough here because the classes hold these types by shared_ptr or take
// them by reference. Code that uses their members, as the constructor and handlers do, needs the
// full headers.
class ChampionshipsViewEntryData;
class IChampionshipData;
class IChampionshipLeaderboardData;
class IChampionshipRewardsSystem;
class IChampionshipScoresSystem;
struct ChampionshipFishStats;
}  // namespace game::features::championship
namespace game::services::analytics {
class AnalyticsService;
}

namespace game::analytics::records {

// Common part of the three records. The model copies it in as a whole, so a field added here has
// to be filled in Base and, for rewards, in OnRewardsClaimed, which sets the fields itself.
struct ChampionshipBaseEventData {
  int32_t EventID = 0;
  // Holds the championship's event name, despite the field being called a type.
  std::string EventType;
};

struct ChampionshipOpenEventData : ChampionshipBaseEventData {
  // Whole minutes; negative once the end has passed, and 0 also when there is no championship.
  int32_t MinutesTillEnd = 0;
  std::string EventStatus;
};

struct ChampionshipProgressEventData : ChampionshipBaseEventData {
  int32_t MinutesTillEnd = 0;
  // 0 stands for no leaderboard position, so a reader must not take it for a rank.
  int32_t Place = 0;
  int32_t FishID = 0;
  int32_t Score = 0;
};

// The model sets the event's id and name and the place. Type, Subtype and Amount stay at an empty
// string, 0 and 0 in the records it makes.
struct ChampionshipRewardEventData : ChampionshipBaseEventData {
  int32_t Place = 0;
  std::string Type;
  int16_t Subtype = 0;
  int32_t Amount = 0;
};

// The subscribing side of the data: it hands out the events by reference without the Add methods,
// so the listener needs no knowledge of how records are made.
class IChampionshipAnalyticsData {
 public:
  virtual ~IChampionshipAnalyticsData() = default;
  virtual platform::Event<const ChampionshipOpenEventData&>& OnChampionshipOpenEventTriggered() = 0;
  virtual platform::Event<const ChampionshipProgressEventData&>& OnChampionshipProgressEventTriggered() = 0;
  virtual platform::Event<const ChampionshipRewardEventData&>& OnChampionshipRewardEventTriggered() = 0;
};

// Owns the three events and keeps no past records: a handler added after a record was announced
// does not receive it from here.
class ChampionshipAnalyticsData final : public IChampionshipAnalyticsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IChampionshipAnalyticsData>;

  platform::Event<const ChampionshipOpenEventData&>& OnChampionshipOpenEventTriggered() override { return _open; }
  platform::Event<const ChampionshipProgressEventData&>& OnChampionshipProgressEventTriggered() override { return _progress; }
  platform::Event<const ChampionshipRewardEventData&>& OnChampionshipRewardEventTriggered() override { return _reward; }

  // Takes the record by value, so a caller can move its own in; the return value is for callers
  // that want to go on using it.
  ChampionshipOpenEventData AddChampionshipOpenEventData(ChampionshipOpenEventData record);
  ChampionshipProgressEventData AddChampionshipProgressEventData(ChampionshipProgressEventData record);
  ChampionshipRewardEventData AddChampionshipRewardEventData(ChampionshipRewardEventData record);

 private:
  platform::Event<const ChampionshipOpenEventData&> _open;
  platform::Event<const ChampionshipProgressEventData&> _progress;
  platform::Event<const ChampionshipRewardEventData&> _reward;
};

// Reads the current championship when a record is made: its event id and
// name (0 and empty without one), the minutes till its end rounded half to
// even (0 without one), its status' name and the player's place (0 without
// one). A claimed reward is the waiting result's event, name and place; the
// claim announces no granted items, so its item is empty.
class ChampionshipAnalyticsModel final : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<ChampionshipAnalyticsData, features::championship::IChampionshipData,
                         features::championship::IChampionshipLeaderboardData, features::championship::IChampionshipScoresSystem,
                         features::championship::IChampionshipRewardsSystem, features::championship::ChampionshipsViewEntryData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  // Subscribes at once, so the sources passed in must be non-null and ready to be read when the
  // model is built.
  ChampionshipAnalyticsModel(std::shared_ptr<ChampionshipAnalyticsData> data,
                             std::shared_ptr<features::championship::IChampionshipData> championshipData,
                             std::shared_ptr<features::championship::IChampionshipLeaderboardData> leaderboardData,
                             std::shared_ptr<features::championship::IChampionshipScoresSystem> scoresSystem,
                             std::shared_ptr<features::championship::IChampionshipRewardsSystem> rewardsSystem,
                             std::shared_ptr<features::championship::ChampionshipsViewEntryData> viewEntryData);
  ~ChampionshipAnalyticsModel() override;
  // A copy would be wrong here, since the registered handlers hold the address of this one object.
  ChampionshipAnalyticsModel(const ChampionshipAnalyticsModel&) = delete;
  ChampionshipAnalyticsModel& operator=(const ChampionshipAnalyticsModel&) = delete;

  // Ends the three subscriptions, after which no further records are made; the sources stay
  // referenced until the model is destroyed.
  void Dispose() override;

 private:
  ChampionshipBaseEventData Base() const;
  int32_t MinutesTillEnd() const;
  int32_t Place() const;
  void OnFishStatsChanged(const features::championship::ChampionshipFishStats& stats);
  void OnRewardsClaimed();

  // These shared pointers keep the sources alive as long as the model, so the handlers can read
  // them without checking for null each time.
  const std::shared_ptr<ChampionshipAnalyticsData> _data;
  const std::shared_ptr<features::championship::IChampionshipData> _championshipData;
  const std::shared_ptr<features::championship::IChampionshipLeaderboardData> _leaderboardData;
  const std::shared_ptr<features::championship::IChampionshipScoresSystem> _scoresSystem;
  const std::shared_ptr<features::championship::IChampionshipRewardsSystem> _rewardsSystem;
  const std::shared_ptr<features::championship::ChampionshipsViewEntryData> _viewEntryData;
  // Declared last, so it is destroyed first, while the sources it is subscribed to are still held
  // by the members above.
  platform::CompositeDisposable _subscriptions;
};

// Hears the records and sends nothing.
class ChampionshipAnalyticsListener final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<services::analytics::AnalyticsService, IChampionshipAnalyticsData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  ChampionshipAnalyticsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                                std::shared_ptr<IChampionshipAnalyticsData> data);
  // Releases the handlers through Dispose, so a listener dropped without an explicit Dispose does
  // not leave them registered.
  ~ChampionshipAnalyticsListener() override;
  ChampionshipAnalyticsListener(const ChampionshipAnalyticsListener&) = delete;
  ChampionshipAnalyticsListener& operator=(const ChampionshipAnalyticsListener&) = delete;
  void Dispose() override;

 private:
  const std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  const std::shared_ptr<IChampionshipAnalyticsData> _data;
  platform::CompositeDisposable _subscriptions;
};

// Binds the data, the listener and the model in one container, so the three resolve to one
// another.
class ChampionshipAnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics::records
