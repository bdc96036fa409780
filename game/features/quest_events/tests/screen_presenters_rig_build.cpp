/*
 * Fills the rig for one test: it makes the event, shares it between the recorded network and the
 * system data, then builds the container around the real display system and model. Doubles stand
 * in for pictures, rod cards and rarities, so the screen gets its answers without loading
 * anything. The order matters: all instances are bound first, the installer then adds the screen's
 * own bindings, and only then are the container's roots resolved. At the end the parts that the
 * tests look at are taken back out of the container.
 */
#include "game/features/quest_events/tests/screen_presenters_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/new_quest_event_persistence_model.h"
#include "game/features/quest_events/model/quest_events_forced_start.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/features/quest_events/presenters/quest_chapters_red_dot_configurator.h"
#include "game/features/quest_events/presenters/quest_events_chapter_presenter.h"
#include "game/features/quest_events/presenters/quest_events_view_installer.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_quest_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/networking/api_protocol.h"
#include "game/networking/game_session.h"
#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/app_services/push_messaging.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/engine/main_thread_queue.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/dynamic_assets/direct_repositories.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/services/collection_rewards/testing/marker_sets.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events::screen_rig {

namespace pa = platform::async;
namespace da = services::dynamic_assets;
namespace engine = platform::engine;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;

namespace {

// Answers any list of items with one small named sprite. The base gets null for its four
// dependencies, and the override below uses none of them.
class Pictures final : public da::MultipleItemSpriteProvider {
 public:
  Pictures() : MultipleItemSpriteProvider(nullptr, nullptr, nullptr, nullptr) {}
  pa::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(std::vector<da::ItemValue>) override {
    // The task is already complete when it is returned, so a reward's picture costs no frame and
    // cannot shift the timings that the tests step by hand.
    return pa::Task<std::shared_ptr<engine::Sprite>>::FromResult(std::make_shared<engine::Sprite>("reward", engine::Vector2{8, 8}));
  }
};

// Makes a test rod card straight from the item id, in place of the four dependencies that the base
// is given as null.
class Rods final : public cards::AbstractCardDataFactory<player_state::RodCardData> {
 public:
  Rods() : AbstractCardDataFactory(nullptr, nullptr, nullptr, nullptr) {}
  player_state::RodCardPtr SetupCard(int16_t itemId) override { return player_state::testing::MakeRodCard(itemId); }
};

// Only the card views ask, and the rewards here show no cards.
class NoRarities final : public services::balancing::IRarityBalancingProvider {
 public:
  // A test whose rewards did show cards would be handed null coefficients and a default rarity
  // from here.
  std::shared_ptr<const services::balancing::RarityCoefficients> GetRarityCoefficients(ItemRarity) const override { return nullptr; }
  ItemRarity GetRarityById(int32_t) const override { return {}; }
};

// T is deduced from the pointer, so the instance is bound under exactly that type. Where the
// screen asks for an interface, Build casts the pointer first and binds it by hand, since this
// helper would register only the concrete class.
template <class T>
void BindInstance(platform::di::DiContainer& container, std::shared_ptr<T> instance) {
  container.Bind<T>().FromInstance(std::move(instance));
}


}  // namespace

// `tabs` sets how many chapter buttons the layout gets, independently of the event's three
// chapters; passing 2 leaves chapter 3 without a tab.
void Rig::Build(const EventShape& shape, std::size_t tabs) {
  questEvent = MakeEvent(shape);
  // The network holds the same event object as the system data, so a claim answered by the fake
  // changes the very quests, rewards and points that the screen watches.
  network->questEvent = questEvent;
  systemData->SetActiveQuest(questEvent);
  // No frame is stepped here, so initialising has to finish within the call. A failed assertion
  // returns from Build only, not from the test that called it, and then the container, view,
  // chapters and strategy are still null.
  ASSERT_TRUE(displaySystem->InitialiseAsync().IsCompletedSuccessfully());
  layer->AddPage(std::make_shared<ui::testing::TestPage>(ui::ScreenPageType::MainGame));
  lockObject->SetActive(false);

  container = std::make_shared<platform::di::DiContainer>();
  auto& c = *container;
  BindInstance(c, model);
  c.Bind<IQuestEventsSystemData>().FromInstance(std::static_pointer_cast<IQuestEventsSystemData>(systemData));
  BindInstance(c, displayData);
  BindInstance(c, displaySystem);
  // The same display system is bound a second time under its locks interface, so a lock taken
  // through either type lands in one set, the one that Locked and Locks read.
  c.Bind<IQuestEventsAsyncLocks>().FromInstance(std::static_pointer_cast<IQuestEventsAsyncLocks>(displaySystem));
  BindInstance(c, entryData);
  BindInstance(c, entrySystem);
  BindInstance(c, inputLock);
  BindInstance(c, pageSystem);
  c.Bind<player_state::IRewardsClaimSystem>().FromInstance(std::static_pointer_cast<player_state::IRewardsClaimSystem>(claims));
  BindInstance(c, std::make_shared<da::DirectMaterialProvider>(std::make_shared<da::DirectMaterialRepositoryLoader>()));
  BindInstance(c, coroutines);
  c.Bind<services::app_services::IVibrationSystem>().FromInstance(
      std::static_pointer_cast<services::app_services::IVibrationSystem>(haptics));
  BindInstance(c, localisation);
  c.Bind<da::MultipleItemSpriteProvider>().FromInstance(std::static_pointer_cast<da::MultipleItemSpriteProvider>(std::make_shared<Pictures>()));
  c.Bind<player_state::ICardsSystem>().FromInstance(
      std::static_pointer_cast<player_state::ICardsSystem>(std::make_shared<player_state::testing::FakeCardsSystem>()));
  c.Bind<QuestEventRewardIcon::RodCardFactory>().FromInstance(
      std::static_pointer_cast<QuestEventRewardIcon::RodCardFactory>(std::make_shared<Rods>()));
  c.Bind<player_state::IGameRulesBalancing>().FromInstance(std::static_pointer_cast<player_state::IGameRulesBalancing>(
      std::make_shared<player_state::testing::FakeGameRulesBalancing>()));
  cardServices.Bind(c);
  const auto atlases = std::make_shared<da::LowercaseSpriteAtlasRepositoryLoader>();
  BindInstance(c, std::make_shared<da::SimpleCardSpriteProvider>(atlases));
  c.Bind<services::balancing::IRarityBalancingProvider>().FromInstance(
      std::static_pointer_cast<services::balancing::IRarityBalancingProvider>(std::make_shared<NoRarities>()));
  c.Bind<services::collection_rewards::IAchievementsData>().FromInstance(std::static_pointer_cast<services::collection_rewards::IAchievementsData>(achievements));
  c.Bind<ui::IRedDotService>().FromInstance(std::static_pointer_cast<ui::IRedDotService>(dots));
  c.Bind<networking::GameSessionData>().AsSingle();
  c.Bind<engine::Transform>().WithId("Pool").FromInstance(engine::SharedOf(pool->transform()));
  // An offset of 3 along x and 4 along y. The dots test checks it as the difference between a real
  // dot and one placed with no offset, so a change here must be made there too.
  deltas->QuestChaptersRedDotStateStrategy = {3, 4};
  BindInstance(c, deltas);

  // The view has to be assigned before InstallInto, because the installer binds the screen from
  // that field.
  installer = installers->AddComponent<QuestEventsViewInstaller>();
  installer->_questEventsView = BuildQuestEventsScreenLayout(nullptr, tabs);
  installer->InstallInto(c);
  // One instance answers for both types, so whoever disposes of it through IDisposable reaches the
  // strategy that the tests hold.
  c.Bind<QuestChaptersRedDotStateStrategy, platform::IDisposable>().To<QuestChaptersRedDotStateStrategy>().AsSingle();
  // Nothing in the rig asks for the configurator by type. NonLazy makes ResolveRoots create it;
  // without that the strategy would exist but no configurator would be there to work with it.
  c.Bind<QuestChaptersRedDotConfigurator, platform::IDisposable>().To<QuestChaptersRedDotConfigurator>().AsSingle().NonLazy();
  // Creates the non-lazy objects, which take their dependencies as they are made, so every binding
  // must already stand above this line.
  c.ResolveRoots();
  view = installer->_questEventsView;
  // Resolved after the roots, for the tests' use. The strategy is bound as a single, so this is
  // the shared instance and not a second one made for the test.
  chapters = c.Resolve<QuestEventsChapterPresenter>();
  strategy = c.Resolve<QuestChaptersRedDotStateStrategy>();
}

}  // namespace game::features::quest_events::screen_rig
