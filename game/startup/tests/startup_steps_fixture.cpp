#include "game/startup/tests/startup_steps_fixture.h"

#include "game/features/cards/boosters/boosters_service.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/stand_ins/recording_startup_services.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/testing/recording_cards.h"

namespace game::startup::testing {

namespace si = game::stand_ins;
namespace Enums = ::Common::Base::Types::Enums;

Dto::ChampionshipEventDataDTO Event(int32_t finishTime, std::optional<int32_t> achievementPoints) {
  Dto::ChampionshipEventDataDTO event;
  event.FinishTime = finishTime;
  if (achievementPoints) {
    event.Achievement = std::make_shared<Dto::ChampionshipAchievementDTO>();
    event.Achievement->UserLeaderboardPoints = *achievementPoints;
  }
  return event;
}

StartupSteps::StartupSteps()
    : log(std::make_shared<si::CallLog>()),
      appEvents(std::make_shared<AppEventsData>()),
      data(std::make_shared<AllStartupData>()),
      session(std::make_shared<RecordingGameSession>()),
      balancing(std::make_shared<player_state::testing::FakeGameBalancingProvider>()),
      inventory(std::make_shared<player_state::UserInventory>(
          std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
          std::make_shared<player_state::CustomFishValidator>(std::make_shared<player_state::ItemConsts>(appEvents, balancing)),
          appEvents, std::make_shared<platform::async::CancellationTokenSource>(),
          std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()))),
      rods(MakeRodsSystemWithoutRods(inventory, appEvents)) {}

StartupSteps::~StartupSteps() { log->AbandonHeld(); }

std::shared_ptr<features::cards::BoostersService> StartupSteps::MakeBoosters() {
  return std::make_shared<features::cards::BoostersService>(
      std::make_shared<features::cards::BoostersSettings>(), inventory,
      std::make_shared<features::cards::NetworkingBoostersHandler>(nullptr), appEvents, session,
      [] { return std::vector<features::cards::BoosterRow>{{1, Enums::BoosterTypeEnum::Weight, "Weight"}}; });
}

std::shared_ptr<FetchAdditionalDataStep> StartupSteps::MakeFetchAdditionalDataStep() {
  return std::make_shared<FetchAdditionalDataStep>(
      appEvents, data, session, std::make_shared<si::RecordingOffersService>(log),
      std::make_shared<si::RecordingChestsService>(log), MakeBoosters(),
      std::make_shared<si::RecordingFreeChestModel>(log), std::make_shared<si::RecordingDuelManager>(log),
      std::make_shared<si::RecordingAchievementsModel>(log), std::make_shared<si::RecordingQuestEventsModel>(log),
      std::make_shared<si::RecordingQuestEventDisplaySystem>(log),
      std::make_shared<si::RecordingCollectionRewardsModel>(log), std::make_shared<testing::RecordingLureCardsSystem>(log),
      rods, std::make_shared<si::RecordingShopItemsProvider>(log),
      std::make_shared<si::RecordingFishCollectionsModel>(log),
      std::make_shared<si::RecordingChampionshipSystem<si::IChampionshipLocalTriggerSystem>>(log, "LocalTrigger"),
      std::make_shared<si::RecordingChampionshipSystem<si::IChampionshipLifecycleSystem>>(log, "Lifecycle"),
      std::make_shared<si::RecordingChampionshipSystem<si::IChampionshipPostProcessingSystem>>(log, "PostProcessing"),
      std::make_shared<si::RecordingChampionshipSystem<si::IChampionshipSchedulingSystem>>(log, "Scheduling"),
      std::make_shared<si::RecordingChampionshipStartSystem>(log),
      std::make_shared<si::RecordingChampionshipRewardsSystem>(log),
      std::make_shared<si::RecordingAdvertisementLimitService>(log));
}

void StartupSteps::MakeValid() { data->MutableFields().IsValid = true; }

}  // namespace game::startup::testing
