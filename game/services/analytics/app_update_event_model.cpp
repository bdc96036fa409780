/*
 * Lists the update state's seven stored values as SDK parameters, the status and availability as
 * text and the rest as integers. Values go out as the constructor received them, without range
 * checks.
 */
#include "game/services/analytics/app_update_event_model.h"

namespace game::services::analytics {

SdkParameters AppUpdateAnalyticModel::GetParameters() const {
  return {TextParam("app_update_status", _status),
          IntParam("update_priority", _priority),
          TextParam("update_availability", _availability),
          IntParam("available_version_code", _availableVersionCode),
          IntParam("client_version_staleness_days", _versionStaleness),
          IntParam("megabytes_downloaded", _megabytesDownloaded),
          IntParam("total_megabytes_to_download", _totalMegabytesToDownload)};
}

}  // namespace game::services::analytics
