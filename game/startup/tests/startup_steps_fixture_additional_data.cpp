// The additional data step the start-up steps' fixture builds, over the real
// boosters service and recording features; in a unit of its own, as only
// its tests construct the step.
#include "game/features/cards/boosters/boosters_service.h"
#include "game/stand_ins/call_log.h"
#include "game/startup/testing/recording_ads.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/testing/recording_cards.h"
#include "game/startup/testing/recording_championship.h"
#include "game/startup/testing/recording_chests.h"
#include "game/startup/testing/recording_collections.h"
#include "game/startup/testing/recording_duel_session.h"
#include "game/startup/testing/recording_quest_events.h"
#include "game/startup/testing/recording_free_chest.h"
#include "game/startup/testing/recording_shop.h"
#include "game/startup/tests/startup_steps_fixture.h"

namespace game::startup::testing {

namespace Enums = ::Common::Base::Types::Enums;

// Each call builds a new service, but over the fixture's own inventory, events and session, so a
// session invalidation by the service would land in `session`. The balance rows come from a
// function that returns one row: id 1, of type Weight. The networking handler wraps a null
// pointer, so these tests must not depend on a server reply.
std::shared_ptr<features::cards::BoostersService> StartupSteps::MakeBoosters() {
  return std::make_shared<features::cards::BoostersService>(
      std::make_shared<features::cards::BoostersSettings>(), inventory,
      std::make_shared<features::cards::NetworkingBoostersHandler>(nullptr), appEvents, session,
      [] { return std::vector<features::cards::BoosterRow>{{1, Enums::BoosterTypeEnum::Weight, "Weight"}}; });
}

// The recording features write to the one `log`, which lets a test check the order of calls across
// features and not just within one. The boosters and the rods are real and do not take the log, so
// their set-up has to be seen elsewhere. The championship systems that share a template are told
// apart by the label passed in. The step receives the current `data` pointer, so a test that
// replaces the record must do so before calling this.
std::shared_ptr<FetchAdditionalDataStep> StartupSteps::MakeFetchAdditionalDataStep() {
  return std::make_shared<FetchAdditionalDataStep>(
      appEvents, data, session, std::make_shared<testing::RecordingOffers>(log),
      std::make_shared<testing::RecordingChestsService>(log), MakeBoosters(),
      std::make_shared<testing::RecordingFreeChestModel>(log), std::make_shared<testing::RecordingDuelSession>(log),
      std::make_shared<testing::RecordingAchievementsModel>(log), std::make_shared<testing::RecordingQuestEventsModel>(log),
      std::make_shared<testing::RecordingQuestEventDisplaySystem>(log),
      std::make_shared<testing::RecordingCollectionRewardsModel>(log, inventory), std::make_shared<testing::RecordingLureCardsSystem>(log),
      rods, std::make_shared<testing::RecordingShopItems>(log),
      std::make_shared<testing::RecordingFishCollectionsModel>(log),
      std::make_shared<testing::RecordingChampionshipSystem<champ::IChampionshipLocalTriggerSystem>>(log, "LocalTrigger"),
      std::make_shared<testing::RecordingChampionshipLifecycle>(log),
      std::make_shared<testing::RecordingChampionshipSystem<champ::IChampionshipPostProcessingSystem>>(log, "PostProcessing"),
      std::make_shared<testing::RecordingChampionshipSystem<champ::IChampionshipSchedulingSystem>>(log, "Scheduling"),
      std::make_shared<testing::RecordingChampionshipStartSystem>(log),
      std::make_shared<testing::RecordingChampionshipRewardsSystem>(log),
      std::make_shared<testing::RecordedAdvertisementLimitService>(log));
}

}  // namespace game::startup::testing
