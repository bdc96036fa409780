/*
 * Builds the real inventory, tutorial, duel and fishing models over the duels fixture's balance,
 * with fakes for the shop, chests and tutorial calls. Until BuildModels has run, the model
 * pointers are null. The models share one set of app events and one rules object, so what a test
 * changes there reaches all that were given it.
 */
#include "game/features/duels/tests/bot_fixture.h"

#include "game/networking/feature_network_handlers.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/player_state/testing/fake_shop.h"
#include "platform/engine/main_thread_queue.h"

namespace game::features::duels::testing {

namespace {

namespace Enums = ::Common::Base::Types::Enums;
using platform::async::Task;

// The tutorial's server calls, each answered at once.
class AnsweringTutorialNetworkHandler final : public networking::ITutorialNetworkHandler {
 public:
  Task<void> CompleteTutorialSteps(Enums::TutorialStepsEnum) override { return Task<void>::CompletedTask(); }
  Task<void> PassTutorial(Enums::TutorialPassingType) override { return Task<void>::CompletedTask(); }
  Task<void> ForceTutorialComplete() override { return Task<void>::CompletedTask(); }
  Task<void> LureMenuVisit() override { return Task<void>::CompletedTask(); }
  Task<void> StarsTutorialCompleted() override { return Task<void>::CompletedTask(); }
  Task<void> DuelHintShown() override { return Task<void>::CompletedTask(); }
  Task<void> QuestTutorialPassCompleted() override { return Task<void>::CompletedTask(); }
  Task<void> LureUpgradeTutorialCompleted() override { return Task<void>::CompletedTask(); }
  Task<void> DailyChallengeTutorialSteps(Enums::DailyChallengeTutorialSteps) override { return Task<void>::CompletedTask(); }
};

}  // namespace

BotInputTest::BotInputTest() { appEvents->OnStorageSynced.Trigger(); }

// The tutorial was given the inventory, so it goes first; the inventory goes while the frame
// driver it points into still stands.
BotInputTest::~BotInputTest() {
  tutorial.reset();
  duel.reset();
  userInventory.reset();
}

void BotInputTest::BuildModels(nlohmann::json tables) {
  Build({}, 5, 0, std::move(tables));
  const auto facade = Facade();
  itemConsts = std::make_shared<player_state::ItemConsts>(appEvents, facade);
  // The runner pointer is built on an empty shared_ptr, so it owns nothing: it neither deletes the
  // frame driver's queue nor keeps it alive, and the driver must outlive the inventory.
  userInventory = std::make_shared<player_state::UserInventory>(
      binding, facade, std::make_shared<player_state::CustomFishValidator>(itemConsts), appEvents, tokenSource,
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  tutorial = std::make_shared<player_state::TutorialStateModel>(
      userInventory, std::make_shared<player_state::testing::FakeShopModel>(), rules, appEvents,
      std::make_shared<player_state::testing::FakeChestsService>(), std::make_shared<AnsweringTutorialNetworkHandler>());
  duel = std::make_shared<player_state::DuelStateModel>(player, bot, rules);
  // Only the rules are given; a test that leads this model to its other five arguments meets null.
  fishing = std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, rules, nullptr, nullptr, nullptr);
}

void BotInputTest::SetBooster(player_state::BoosterTypeEnum type, bool active) {
  // The record and the active set must agree, so both change together. An inactive booster keeps
  // its record but leaves the set.
  boosters->boosters[type] = std::make_shared<player_state::BoosterData>(player_state::testing::Booster(type, active));
  if (active)
    boosters->active.insert(type);
  else
    boosters->active.erase(type);
}

}  // namespace game::features::duels::testing
