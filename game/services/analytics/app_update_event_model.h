#pragma once
// The state of the store's update for this installation, sent each time the
// update information has been fetched afresh. It carries no player state.
#include <cstdint>
#include <string>

#include "game/services/analytics/analytics_sdk_model.h"

namespace game::services::analytics {

class AppUpdateAnalyticModel final : public IAnalyticsSdkModel {
 public:
  AppUpdateAnalyticModel(std::string status, int32_t priority, std::string availability, int32_t availableVersionCode,
                         int32_t versionStaleness, int32_t megabytesDownloaded, int32_t totalMegabytesToDownload)
      : _status(std::move(status)),
        _priority(priority),
        _availability(std::move(availability)),
        _availableVersionCode(availableVersionCode),
        _versionStaleness(versionStaleness),
        _megabytesDownloaded(megabytesDownloaded),
        _totalMegabytesToDownload(totalMegabytesToDownload) {}

  std::string GetName() const override { return "tc_appUpdateInfo"; }
  SdkParameters GetParameters() const override;

 private:
  const std::string _status;
  const int32_t _priority;
  const std::string _availability;
  const int32_t _availableVersionCode;
  const int32_t _versionStaleness;
  const int32_t _megabytesDownloaded;
  const int32_t _totalMegabytesToDownload;
};

}  // namespace game::services::analytics
