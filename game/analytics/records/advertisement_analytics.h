#pragma once
// The rewarded ads' analytics records, made from the ads service's
// impressions: a button press for each ad request (whether an ad was there),
// and a started and a finished record for each show of an ad that loaded.
// They are built and announced; no analytics event is defined for them, and
// the listener does not even subscribe. A record the impression cannot make
// is an error line; the ads service that added the impression never hears
// of it.
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/ads/ad_records.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::services::ads {
class IAdsImpressionService;
}
namespace game::services::analytics {
class AnalyticsService;
}

namespace game::analytics::records {

struct AdvertisementBaseEventData {
  services::ads::AdPlacement Placement;
};

struct AdvertisementButtonPressEventData : AdvertisementBaseEventData {
  // "not_available" or "proceed_to_ad".
  std::string Result;
};

struct AdvertisementStartedEventData : AdvertisementBaseEventData {
  std::string ADType;
  std::string ADSource;
  std::string ADMediator;
  // "click", "failedshown", "skiped" or "fullComplete".
  std::string Status;
  services::ads::FixedDecimal Cost;
};

struct AdvertisementFinishedEventData : AdvertisementStartedEventData {};

class IAdvertisementAnalyticsData {
 public:
  virtual ~IAdvertisementAnalyticsData() = default;
  virtual platform::Event<const AdvertisementButtonPressEventData&>& OnAdvertisementButtonPressEventTriggered() = 0;
  virtual platform::Event<const AdvertisementStartedEventData&>& OnAdvertisementStartedEventTriggered() = 0;
  virtual platform::Event<const AdvertisementFinishedEventData&>& OnAdvertisementFinishedEventTriggered() = 0;
};

class AdvertisementAnalyticsData final : public IAdvertisementAnalyticsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IAdvertisementAnalyticsData>;

  platform::Event<const AdvertisementButtonPressEventData&>& OnAdvertisementButtonPressEventTriggered() override {
    return _buttonPress;
  }
  platform::Event<const AdvertisementStartedEventData&>& OnAdvertisementStartedEventTriggered() override { return _started; }
  platform::Event<const AdvertisementFinishedEventData&>& OnAdvertisementFinishedEventTriggered() override { return _finished; }

  AdvertisementButtonPressEventData AddAdvertisementButtonPressEventData(services::ads::AdPlacement placement, std::string result);
  AdvertisementStartedEventData AddAdvertisementStartedEventData(AdvertisementStartedEventData record);
  AdvertisementFinishedEventData AddAdvertisementFinishedEventData(AdvertisementFinishedEventData record);

 private:
  platform::Event<const AdvertisementButtonPressEventData&> _buttonPress;
  platform::Event<const AdvertisementStartedEventData&> _started;
  platform::Event<const AdvertisementFinishedEventData&> _finished;
};

class AdvertisementAnalyticsModel final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<AdvertisementAnalyticsData, services::ads::IAdsImpressionService>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  AdvertisementAnalyticsModel(std::shared_ptr<AdvertisementAnalyticsData> data,
                              std::shared_ptr<services::ads::IAdsImpressionService> impressionService);
  ~AdvertisementAnalyticsModel() override;
  AdvertisementAnalyticsModel(const AdvertisementAnalyticsModel&) = delete;
  AdvertisementAnalyticsModel& operator=(const AdvertisementAnalyticsModel&) = delete;

  void Dispose() override;

  // ArgumentOutOfRangeException ("adAvailable") for a state outside the two.
  static std::string ButtonPressResult(services::ads::AdAvailabilityState available);
  // "click" when the player clicked the ad; else the show state's name:
  // ArgumentOutOfRangeException ("ShowState") for a state outside the three.
  static std::string ShowStatus(const services::ads::AdShowResult& result);

 private:
  void OnImpression(const services::ads::AdImpression& impression);
  void RecordImpression(const services::ads::AdImpression& impression);

  const std::shared_ptr<AdvertisementAnalyticsData> _data;
  const std::shared_ptr<services::ads::IAdsImpressionService> _impressionService;
  platform::DisposablePtr _subscription;
};

// Keeps the service and the records' holder; subscribes to nothing.
class AdvertisementAnalyticsListener final {
 public:
  using Dependencies = platform::di::Deps<services::analytics::AnalyticsService, IAdvertisementAnalyticsData>;
  AdvertisementAnalyticsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                                 std::shared_ptr<IAdvertisementAnalyticsData> data)
      : _analyticsService(std::move(analyticsService)), _data(std::move(data)) {}

 private:
  const std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  const std::shared_ptr<IAdvertisementAnalyticsData> _data;
};

class AdvertisementAnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics::records
