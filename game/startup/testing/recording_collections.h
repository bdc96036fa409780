#pragma once
// The collections' start-up calls as start-up tests see them, each written to
// the shared call log ("AchievementsModel.FetchDataAsync"); the classes under
// them are the real ones over their own empty parts.
#include <memory>

#include "game/networking/api_protocol.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/stand_ins/recording_startup_services.h"

namespace game::startup::testing {

class RecordingAchievementsModel final : public services::collection_rewards::AchievementsModel, stand_ins::Recording {
 public:
  explicit RecordingAchievementsModel(stand_ins::CallLogPtr log)
      : AchievementsModel(std::make_shared<services::collection_rewards::AchievementsData>(),
                          std::make_shared<networking::ApiOperationHandlerBinding>()),
        Recording(std::move(log), "AchievementsModel") {}
  void FetchDataAsync(const services::collection_rewards::OptionalList<::Common::Protocol::Data::AchievementDTO>&,
                      const services::collection_rewards::OptionalList<::Common::Protocol::Data::QuestCompletedAchievementDTO>&,
                      const services::collection_rewards::OptionalList<::Common::Protocol::Data::QuestEventPointReachedAchievementDTO>&)
      override {
    Do("FetchDataAsync");
  }
};

}  // namespace game::startup::testing
