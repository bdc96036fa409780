/*
 * Builds the championship's analytics records from live feature state and passes them on through
 * events. The model subscribes in its constructor to the screen's state, the fish stats event and
 * the claim event; its handlers fill a record from the current championship, leaderboard or result
 * and hand it to the shared data object, whose Add methods invoke the matching event. The listener
 * is subscribed to those same events with empty handlers. Model and listener meet only through the
 * data object, so both need the same instance of it, which the installer's single binding
 * provides.
 */
#include "game/analytics/records/championship_analytics.h"

#include <utility>

#include "game/features/championship/championships_pages.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "game/services/analytics/analytics_service.h"
#include "libs/foundation/numbers_extensions.h"
#include "libs/game_utils/reactive_extensions.h"
#include "libs/game_utils/time_formatter.h"

namespace game::analytics::records {

namespace fch = features::championship;

// Handlers run inside this call and get a reference to the local parameter, so one that wants the
// record later has to copy it. The caller gets the same values back.
ChampionshipOpenEventData ChampionshipAnalyticsData::AddChampionshipOpenEventData(ChampionshipOpenEventData record) {
  _open.Invoke(record);
  return record;
}

ChampionshipProgressEventData ChampionshipAnalyticsData::AddChampionshipProgressEventData(ChampionshipProgressEventData record) {
  _progress.Invoke(record);
  return record;
}

ChampionshipRewardEventData ChampionshipAnalyticsData::AddChampionshipRewardEventData(ChampionshipRewardEventData record) {
  _reward.Invoke(record);
  return record;
}

ChampionshipAnalyticsModel::ChampionshipAnalyticsModel(std::shared_ptr<ChampionshipAnalyticsData> data,
                                                       std::shared_ptr<fch::IChampionshipData> championshipData,
                                                       std::shared_ptr<fch::IChampionshipLeaderboardData> leaderboardData,
                                                       std::shared_ptr<fch::IChampionshipScoresSystem> scoresSystem,
                                                       std::shared_ptr<fch::IChampionshipRewardsSystem> rewardsSystem,
                                                       std::shared_ptr<fch::ChampionshipsViewEntryData> viewEntryData)
    : _data(std::move(data)),
      _championshipData(std::move(championshipData)),
      _leaderboardData(std::move(leaderboardData)),
      _scoresSystem(std::move(scoresSystem)),
      _rewardsSystem(std::move(rewardsSystem)),
      _viewEntryData(std::move(viewEntryData)) {
  // The filter lets through only a true Enabled, so closing the screen makes no record. The record
  // is built when the handler runs, with the championship and status of that moment.
  _subscriptions.Add(
      Quellbay::Utils::ReactiveExtensions::Substate(_viewEntryData->State(),
                                                    [](const fch::ChampionshipsViewEntryState& s) { return s.Enabled; })
          .Where([](bool enabled) { return enabled; })
          .Subscribe([this](bool) {
            ChampionshipOpenEventData record;
            // Assigns just the base part of the record; the derived fields keep their defaults
            // until the lines below set them.
            static_cast<ChampionshipBaseEventData&>(record) = Base();
            record.MinutesTillEnd = MinutesTillEnd();
            record.EventStatus = fch::ToString(_championshipData->CurrentChampionshipStatus().Value());
            _data->AddChampionshipOpenEventData(std::move(record));
          }));
  _subscriptions.Add(
      _scoresSystem->FishStatsChangedEvent.Add([this](const fch::ChampionshipFishStats& stats) { OnFishStatsChanged(stats); }));
  _subscriptions.Add(_rewardsSystem->ChampionshipRewardsClaimed.Add([this] { OnRewardsClaimed(); }));
}

// The handlers capture this, so they have to be unsubscribed before the object goes. An owner that
// has already called Dispose gets a second call from here.
ChampionshipAnalyticsModel::~ChampionshipAnalyticsModel() { Dispose(); }

void ChampionshipAnalyticsModel::Dispose() { _subscriptions.Dispose(); }

// Values are matched by position: the id goes to EventID and the event's name to EventType.
// Without a championship the empty braces give id 0 and an empty string, and the record is still
// announced.
ChampionshipBaseEventData ChampionshipAnalyticsModel::Base() const {
  const auto championship = _championshipData->CurrentChampionship().Value();
  if (!championship) return {};
  return {championship->EventId, championship->ChampionshipInfo.EventName};
}

int32_t ChampionshipAnalyticsModel::MinutesTillEnd() const {
  const auto championship = _championshipData->CurrentChampionship().Value();
  if (!championship) return 0;
  // End minus now, with no lower bound: 90.4 minutes ahead gives 90, while an end 3.2 minutes in
  // the past gives -3.
  const double minutes =
      (championship->ChampionshipInfo.FinishedAt - Quellbay::Utils::CustomDateTimeUtils::Now()).TotalMinutes();
  return Quellbay::Utils::NumbersExtensions::RoundToInt(minutes);
}

int32_t ChampionshipAnalyticsModel::Place() const { return _leaderboardData->PlayerPosition().Value().value_or(0); }

// Score is the points carried by the stats as they arrive, not a difference from an earlier value.
// Place is read from the leaderboard at the same moment and may predate these points.
void ChampionshipAnalyticsModel::OnFishStatsChanged(const fch::ChampionshipFishStats& stats) {
  ChampionshipProgressEventData record;
  static_cast<ChampionshipBaseEventData&>(record) = Base();
  record.MinutesTillEnd = MinutesTillEnd();
  record.Place = Place();
  record.FishID = stats.FishId;
  record.Score = stats.Points;
  _data->AddChampionshipProgressEventData(std::move(record));
}

void ChampionshipAnalyticsModel::OnRewardsClaimed() {
  ChampionshipRewardEventData record;
  // With no result held at the time of the claim the record goes out with its defaults: id 0,
  // empty name, place 0.
  if (const auto result = _championshipData->ChampionshipResult().Value()) {
    record.EventID = result->EventId;
    record.EventType = result->EventName;
    record.Place = result->Place;
  }
  _data->AddChampionshipRewardEventData(std::move(record));
}

ChampionshipAnalyticsListener::ChampionshipAnalyticsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                                                             std::shared_ptr<IChampionshipAnalyticsData> data)
    : _analyticsService(std::move(analyticsService)), _data(std::move(data)) {
  // The unary plus turns the captureless lambda into a plain function pointer, so the handler
  // holds no reference to the listener.
  _subscriptions.Add(_data->OnChampionshipOpenEventTriggered().Add(+[](const ChampionshipOpenEventData&) {}));
  _subscriptions.Add(_data->OnChampionshipProgressEventTriggered().Add(+[](const ChampionshipProgressEventData&) {}));
  _subscriptions.Add(_data->OnChampionshipRewardEventTriggered().Add(+[](const ChampionshipRewardEventData&) {}));
}

ChampionshipAnalyticsListener::~ChampionshipAnalyticsListener() { Dispose(); }

void ChampionshipAnalyticsListener::Dispose() { _subscriptions.Dispose(); }

void ChampionshipAnalyticsInstaller::InstallBindings() {
  // The data is single so that the model invokes the very events the listener subscribed to.
  // NonLazy matters for the other two because their work starts in their constructors, and nothing
  // has to ask for them by type.
  auto& container = Container();
  container.BindInterfacesAndSelfTo<ChampionshipAnalyticsData>().AsSingle();
  container.BindInterfacesAndSelfTo<ChampionshipAnalyticsListener>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<ChampionshipAnalyticsModel>().AsSingle().NonLazy();
}

}  // namespace game::analytics::records
