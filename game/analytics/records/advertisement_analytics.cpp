/*
 * Turns ad impressions into analytics records. An impression added to the service's collection
 * passes through OnImpression, which contains failures, to RecordImpression, which picks the
 * record by the impression's runtime type; the holder then raises the matching event. The two text
 * helpers throw on a state they do not know, and OnImpression is where that throw ends. The
 * installer creates the model eagerly, since it works only through its subscription.
 */
#include "game/analytics/records/advertisement_analytics.h"

#include <exception>
#include <utility>

#include "game/services/ads/ads_service.h"
#include "game/services/analytics/analytics_service.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::analytics::records {

namespace ads = services::ads;
using Orvendal::Logger::Log;

AdvertisementButtonPressEventData AdvertisementAnalyticsData::AddAdvertisementButtonPressEventData(ads::AdPlacement placement,
                                                                                                   std::string result) {
  AdvertisementButtonPressEventData record;
  record.Placement = std::move(placement);
  record.Result = std::move(result);
  _buttonPress.Invoke(record);
  return record;
}

// Takes a finished record instead of single values, because the model fills the started and
// finished records together. The parameter stays intact through Invoke and is given up only on
// return.
AdvertisementStartedEventData AdvertisementAnalyticsData::AddAdvertisementStartedEventData(AdvertisementStartedEventData record) {
  _started.Invoke(record);
  return record;
}

AdvertisementFinishedEventData AdvertisementAnalyticsData::AddAdvertisementFinishedEventData(AdvertisementFinishedEventData record) {
  _finished.Invoke(record);
  return record;
}

AdvertisementAnalyticsModel::AdvertisementAnalyticsModel(std::shared_ptr<AdvertisementAnalyticsData> data,
                                                         std::shared_ptr<ads::IAdsImpressionService> impressionService)
    : _data(std::move(data)), _impressionService(std::move(impressionService)) {
  // Only additions are observed; removing or replacing an impression writes no record.
  _subscription = _impressionService->Impressions().ObserveAdd().Subscribe(
      [this](const platform::reactive::CollectionAddEvent<std::shared_ptr<const ads::AdImpression>>& added) {
        // OnImpression takes a reference, so a null entry is skipped here, without a log line.
        if (added.Value) OnImpression(*added.Value);
      });
}

AdvertisementAnalyticsModel::~AdvertisementAnalyticsModel() { Dispose(); }

// The handler captures a raw this, so the destructor also comes through here to end the
// subscription before the members go.
void AdvertisementAnalyticsModel::Dispose() { platform::DisposeOf(_subscription); }

std::string AdvertisementAnalyticsModel::ButtonPressResult(ads::AdAvailabilityState available) {
  switch (available) {
    case ads::AdAvailabilityState::Unavailable:
      return "not_available";
    case ads::AdAvailabilityState::Available:
      return "proceed_to_ad";
  }
  // The switch has no default, which lets compilers warn when the enum gains a value. A value
  // outside the cases drops out of the switch and lands here.
  throw platform::ArgumentOutOfRangeException("adAvailable", "Unknown available state");
}

std::string AdvertisementAnalyticsModel::ShowStatus(const ads::AdShowResult& result) {
  // A click outranks the show state: an ad that was clicked and then canceled reports "click", not
  // "skiped". The state is not examined in that case, so an unknown one does not throw.
  if (result.DidClick) return "click";
  switch (result.ShowState) {
    case ads::AdShowState::Failed:
      return "failedshown";
    case ads::AdShowState::Canceled:
      return "skiped";
    case ads::AdShowState::Completed:
      return "fullComplete";
  }
  throw platform::ArgumentOutOfRangeException("ShowState", "Unknown show state");
}

void AdvertisementAnalyticsModel::OnImpression(const ads::AdImpression& impression) {
  try {
    RecordImpression(impression);
  } catch (const platform::ArgumentOutOfRangeException&) {
    Log::Error("[AdvertisementAnalyticsModel] The impression {0} makes no record: {1}", impression.ToString(),
               std::current_exception());
  }
}

void AdvertisementAnalyticsModel::RecordImpression(const ads::AdImpression& impression) {
  Log::Debug("Impression received in analytics: {0}", impression.ToString());
  // The pointer form of dynamic_cast yields null on a mismatch, so the types are tried in turn. A
  // press is recorded whether or not an ad was available; only the result text differs.
  if (const auto* click = dynamic_cast<const ads::AdClickImpression*>(&impression)) {
    _data->AddAdvertisementButtonPressEventData(click->Placement, ButtonPressResult(click->AdAvailable));
    return;
  }
  if (const auto* show = dynamic_cast<const ads::AdShowImpression*>(&impression)) {
    const ads::AdShowResult& result = show->ShowResult;
    // A show whose ad did not load makes neither record and no log line.
    if (result.LoadState != ads::AdLoadState::Loaded) return;
    AdvertisementStartedEventData started;
    started.Placement = show->Placement;
    started.ADType = "rewarded";
    started.ADSource = result.AdSource;
    started.ADMediator = result.AdMediator;
    // ShowStatus may throw, so it runs before either record is announced. An unknown state then
    // leaves no record at all, rather than a started one without its finished one.
    started.Status = ShowStatus(result);
    started.Cost = result.Cost;
    AdvertisementFinishedEventData finished;
    // Finished adds no fields of its own, so assigning the base part makes it equal to started.
    // This copy must come before started is moved from below.
    static_cast<AdvertisementStartedEventData&>(finished) = started;
    _data->AddAdvertisementStartedEventData(std::move(started));
    _data->AddAdvertisementFinishedEventData(std::move(finished));
    return;
  }
  Log::Warn("Unknown type of impression received: {0}", impression.ToString());
}

void AdvertisementAnalyticsInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<AdvertisementAnalyticsData>().AsSingle();
  // Bound by its own class alone, since it declares no interfaces. NonLazy has it created although
  // nothing here depends on it.
  container.Bind<AdvertisementAnalyticsListener>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<AdvertisementAnalyticsModel>().AsSingle().NonLazy();
}

}  // namespace game::analytics::records
