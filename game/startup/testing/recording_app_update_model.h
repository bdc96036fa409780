#pragma once
// The in-app update model as start-up calls it: each call is written to the
// shared CallLog as "AppUpdateModel.<Call>" and completes at once unless the
// log scripts it to fail or wait.
#include <utility>

#include "game/services/app_services/app_update_model.h"
#include "game/stand_ins/recording_startup_services.h"

namespace game::startup::testing {

class RecordingAppUpdateModel final : public services::app_services::IAppUpdateModel, stand_ins::Recording {
 public:
  explicit RecordingAppUpdateModel(stand_ins::CallLogPtr log) : Recording(std::move(log), "AppUpdateModel") {}
  void Initialize() override { Do("Initialize"); }
  platform::async::Task<> FetchAppUpdateInfo() override { return Run("FetchAppUpdateInfo"); }
};

}  // namespace game::startup::testing
