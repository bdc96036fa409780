#pragma once
// The real marker sets and model, fed by hand: a test adds or removes a
// marker directly, or hands the model a start-up list or a delta.
#include <memory>

#include "game/networking/api_protocol.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/services/collection_rewards/achievements_model.h"

namespace game::services::collection_rewards::testing {

class MarkerSets final : public IAchievementsData {
 public:
  AchievementsTypeData<NewUnlockedFishAchievementData>& NewUnlockedFish() override { return data->NewUnlockedFish(); }
  AchievementsTypeData<StepStarsAchievementData>& StepStars() override { return data->StepStars(); }
  AchievementsTypeData<QuestCompletedAchievementData>& QuestCompleted() override { return data->QuestCompleted(); }
  AchievementsTypeData<QuestEventPointReachedAchievementData>& QuestEventPointReached() override {
    return data->QuestEventPointReached();
  }
  void UpdateRewards(const ::Common::Protocol::Data::ChangePropertiesDTO& delta) { model->UpdateRewards(delta); }

  std::shared_ptr<AchievementsData> data = std::make_shared<AchievementsData>();
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  std::shared_ptr<AchievementsModel> model = std::make_shared<AchievementsModel>(data, binding);
};

}  // namespace game::services::collection_rewards::testing
