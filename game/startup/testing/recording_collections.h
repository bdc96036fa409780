/*
 * Overrides one start-up call in each of three concrete models, so that the call is logged in
 * place of the model's own work. Each constructor must still satisfy its real base class, which it
 * does with freshly made data objects and nulls. Methods that are not overridden keep their real
 * behaviour over those parts, so a test that calls one must first supply what it uses.
 */
#pragma once
// The collections' start-up calls as start-up tests see them, each written to
// the shared call log ("CollectionRewardsModel.ResetRewards",
// "AchievementsModel.FetchDataAsync", "FishCollectionsModel.Setup"); the
// classes under them are the real ones over their own empty parts, none of
// which is asked anything.
#include <memory>

#include "game/features/collections/fish_collections_data.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

class RecordingAchievementsModel final : public services::collection_rewards::AchievementsModel, Recording {
 public:
  // The handler binding is made here for this model alone, so whatever the base class registers on
  // it stays apart from the binding a test uses elsewhere.
  explicit RecordingAchievementsModel(stand_ins::CallLogPtr log)
      : AchievementsModel(std::make_shared<services::collection_rewards::AchievementsData>(),
                          std::make_shared<networking::ApiOperationHandlerBinding>()),
        Recording(std::move(log), "AchievementsModel") {}
  void FetchDataAsync(const services::collection_rewards::OptionalList<::Common::Protocol::Data::AchievementDTO>&,
                      const services::collection_rewards::OptionalList<::Common::Protocol::Data::QuestCompletedAchievementDTO>&,
                      const services::collection_rewards::OptionalList<::Common::Protocol::Data::QuestEventPointReachedAchievementDTO>&)
      override {
    // The three lists are neither logged nor passed to the base class, so the achievements data
    // stays as it was built.
    Do("FetchDataAsync");
  }
};

class RecordingCollectionRewardsModel final : public services::collection_rewards::CollectionRewardsModel, Recording {
 public:
  // The inventory goes into the rewards data, and the three nulls fill the base class's other
  // parts. The achievements data is a new object, not the one held by RecordingAchievementsModel,
  // so nothing set in one shows up in the other.
  RecordingCollectionRewardsModel(stand_ins::CallLogPtr log, std::shared_ptr<player_state::UserInventory> inventory)
      : CollectionRewardsModel(std::make_shared<services::collection_rewards::CollectionRewardsData>(std::move(inventory)), nullptr,
                               nullptr, nullptr, std::make_shared<services::collection_rewards::AchievementsData>()),
        Recording(std::move(log), "CollectionRewardsModel") {}
  // The base version is not called, so rewards already in the data are still there after a logged
  // reset.
  void ResetRewards() override { Do("ResetRewards"); }
};

class RecordingFishCollectionsModel final : public features::collections::FishCollectionsModel, Recording {
 public:
  // Only the data object is real; the other six arguments are null. Replacing Setup keeps start-up
  // from running the base version over those nulls.
  explicit RecordingFishCollectionsModel(stand_ins::CallLogPtr log)
      : FishCollectionsModel(std::make_shared<features::collections::FishCollectionsData>(), nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr),
        Recording(std::move(log), "FishCollectionsModel") {}
  void Setup() override { Do("Setup"); }
};

}  // namespace game::startup::testing
