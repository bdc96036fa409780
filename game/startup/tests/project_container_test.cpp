/*
 * Builds the project container headless from a temporary resources folder and checks what it
 * binds, which contracts share one instance, what a broken asset reports and what a hard reload
 * leaves behind. The container tests share one path: a ProjectFixture prepares folder, scene and
 * project template, Start loads the scene on the test's engine, and Project() gives the container,
 * or null when the build failed. Failure cases then search the engine log, which they clear before
 * each build. A project can outlive its fixture, so a test that builds again destroys it and steps
 * a frame first. The last two tests need no container.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <unistd.h>

#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/duels/invitations/duel_popup_settings.h"
#include "game/features/duels/screens/duel_result_settings.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/features/duels/states/duel_sprites_provider.h"
#include "game/features/duels/states/duel_state_settings.h"
#include "game/features/duels/states/lure_selection_state_settings.h"
#include "game/features/duels/states/matchmaking_state_settings.h"
#include "game/features/duels/unlock/duels_unlock_test_settings.h"
#include "game/features/reward_screens/rewards_popup/level_up_rewards_popup.h"
#include "game/features/shop/shop_catalogue.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/duel_state_model.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/services/balancing/ui_flying_item_effect_configs.h"
#include "game/services/dynamic_assets/chest_info_sprite_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/ads/advertisement_adapters.h"
#include "game/startup/bindings/advertisement_bindings.h"
#include "game/startup/build_version_model.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/game_session.h"
#include "game/startup/project_template.h"
#include "game/startup/startup_flow_model.h"
#include "game/startup/startup_scene.h"
#include "game/startup/tests/project_fixture.h"
#include "game/startup/tests/startup_test_support.h"
#include "game/startup/unobserved_exceptions_sink.h"
#include "game/ui/activatables/activatable_tracker_service.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/points_vfx_controller.h"
#include "game/ui/screen_alert_service.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "game/ui/system_popups/error_popup_controller.h"
#include "libs/game_utils/detached_objects.h"
#include "platform/assets/addressables.h"
#include "platform/assets/asset_types.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/net/ping.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::startup::testing {
namespace {

namespace fs = std::filesystem;
namespace di = platform::di;
using platform::engine::GameObject;
using platform::engine::ProjectContextComponent;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// Adds one helper to the shared test base: a full build with a single resource file replaced or
// removed, which must end without a container. The helper makes and drops its own fixture, so a
// test can call it row after row and still build a good project afterwards.
class ProjectContainer : public ProjectContainerTest {
 protected:
  // A project whose resources hold `text` at `file` (none: the file is
  // missing) builds no container, and an exception line names every part of
  // `named`; the project goes before the next build.
  void ExpectTheBuildToFailNaming(const std::filesystem::path& file, const std::optional<std::string>& text,
                                  const std::vector<std::string>& named) {
    // The log is shared between builds. Without this, a line left by the previous row could
    // satisfy the search below, since neighbouring rows often break the same file and expect the
    // same words.
    engineLog->Clear();
    {
      // The inner scope ends the fixture before the clean-up below. Its destructor takes away the
      // template source first, so the frame stepped at the end has no way to make another project
      // from this fixture's broken folder.
      ProjectFixture fixture;
      // The change has to fall between the constructor, which copies the shipped file into the
      // temporary folder, and Start, which loads the scene. Made earlier it would be overwritten
      // by the copy. Only the copy is touched, never the shipped file.
      const auto path = fixture.Resources() / file;
      // An empty optional and an empty string differ here: the first removes the file, the second
      // leaves it in place with no content. Writing replaces the whole file, so a row's text
      // stands alone and is not merged with the shipped values. The stream makes no folders, so
      // the parent folder must be one the fixture has created.
      if (text)
        std::ofstream(path) << *text;
      else
        std::filesystem::remove(path);
      fixture.Start(engine);
      EXPECT_EQ(Project(), nullptr);
      // A build may log several exception lines, and the parts must meet on one of them. For
      // {"DuelStateSettings", "PostDelay"}, one line with the first word and another with the
      // second do not count: each line gives all = false, and found stays false. An empty list
      // would accept whatever line comes first, so callers pass at least one part.
      bool found = false;
      for (const auto& line : engineLog->Texts(platform::engine::LogType::Exception)) {
        bool all = true;
        for (const auto& part : named) all = all && line.find(part) != std::string::npos;
        found = found || all;
      }
      EXPECT_TRUE(found);
    }
    // The context component can still be there although its container was not built. It is
    // destroyed with its game object, and the step gives the engine a frame to finish that before
    // the next fixture starts.
    if (auto* project = ProjectContextComponent::Instance()) platform::engine::Object::Destroy(&project->gameObject());
    engine.Step();
  }
};

// The broad check of a healthy build: the list of unresolvable contracts must be empty, then
// single contracts are probed for the object behind them. Comparing with an empty vector rather
// than testing empty() makes a failure print the names that could not be resolved.
TEST_F(ProjectContainer, BuildsHeadlessAndResolvesEveryContract) {
  ProjectFixture fixture;
  fixture.Start(engine);
  auto project = Project();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->Name(), "project");
  EXPECT_EQ(Unresolvable(*project), std::vector<std::string>{});
  // The eager objects exist once the container is built: the flow model has
  // started loading and shows the start-up page.
  EXPECT_EQ(project->Resolve<StartupFlowData>()->HintProperty.Value(), "Loading ...");
  auto pool = project->Resolve<platform::engine::Transform>("Pool");
  EXPECT_EQ(pool->gameObject().name(), "Object Pool");
  EXPECT_FALSE(pool->gameObject().activeSelf());
  // The two halves come from different places in the fixture: Application::SetVersion gets "1.2.3"
  // and MakeProjectContextTemplate gets "b7". Changing either there changes the text expected
  // here.
  EXPECT_EQ(project->Resolve<BuildVersionModel>()->FullVersion, "1.2.3b7");
  const auto uiRoot = std::dynamic_pointer_cast<ui::UiRootUiCarcaseModelProvider>(
      project->Resolve<services::location_loading::IUiRootUiCarcaseModelProvider>());
  ASSERT_NE(uiRoot, nullptr);
  EXPECT_EQ(uiRoot->PopupsLayerRoot()->name(), "Popups");
  // The error panel is the one the start-up scene holds.
  EXPECT_EQ(project->Resolve<ui::ErrorPopupController>()->gameObject().name(), "ErrorPopup");
  // The popups' texts come from the one localisation, which the container keeps.
  const auto localisation = project->Resolve<services::localisation::LocalisationDataProvider>();
  // The two pointers have different types, so they are compared raw: the concrete one converts to
  // the interface type first, which also gives the right address when the class has several bases.
  // Equality therefore means one object, not two that look alike.
  EXPECT_EQ(project->Resolve<networking::ILocalisationDataProvider>().get(), localisation.get());
  EXPECT_EQ(project->Resolve<services::localisation::LocalisationDataProvider>(), localisation);
  EXPECT_EQ(project->Resolve<services::localisation::IMeasurementProvider>().get(),
            project->Resolve<services::localisation::MeasurementProvider>().get());
  // The lure panel reads the records the rounds read.
  const auto panelBoosters = project->Resolve<fishing::hud::ILureInformationBoosters>();
  // Only the sizes are compared, so this shows that both sides hold equally many boosters; it does
  // not show that the records are the same objects.
  EXPECT_EQ(panelBoosters->Boosters().size(), project->Resolve<player_state::IBoostersService>()->Boosters().size());
  // The screen alert and the activatable tracker are each location scene's own.
  EXPECT_EQ(project->TryResolve<ui::IScreenAlertService>(), nullptr);
  EXPECT_EQ(project->TryResolve<ui::IActivatableTrackerService>(), nullptr);
  EXPECT_EQ(project->TryResolve<ui::IActivatableTrackerManager>(), nullptr);
}

// Both factories have the same contract type, so the id is all that separates them. The test would
// catch an id bound to the wrong template as well as two ids sharing one factory, because it
// creates a card from each and looks at its name.
TEST_F(ProjectContainer, TwoCurrencyCardFactoriesAreToldApartByTheirIds) {
  ProjectFixture fixture;
  fixture.Start(engine);
  auto project = Project();
  ASSERT_NE(project, nullptr);
  auto soft = project->Resolve<di::IFactory<ui::CurrencyCardController>>("SoftCurrency");
  auto hard = project->Resolve<di::IFactory<ui::CurrencyCardController>>("HardCurrency");
  EXPECT_NE(soft, hard);
  // Each loads its own template, and the start-up step waits for both.
  const auto factories = project->ResolveAll<ui::IAsyncInitializeFactory>();
  for (const auto& factory : {soft, hard}) {
    // A cast across from one interface to the other works because both sit on the same object. The
    // result is then sought in the list that ResolveAll gives, which shows that this very factory
    // takes part in the start-up step, not just another one of its type.
    const auto loading = std::dynamic_pointer_cast<ui::IAsyncInitializeFactory>(factory);
    EXPECT_NE(std::find(factories.begin(), factories.end(), loading), factories.end());
    // Create needs the loaded template, and loading advances only as the engine is stepped, so the
    // test drives frames until the task completes, 100 at the most, before a card is made below.
    engine.StepUntil([&] { return loading->InitTask().IsCompleted(); }, 100);
  }
  // Just the beginning of the name is compared, so whatever text an instance carries after the
  // template's name does not matter.
  EXPECT_TRUE(soft->Create()->gameObject().name().starts_with("SoftCurrencyCard"));
  EXPECT_TRUE(hard->Create()->gameObject().name().starts_with("HardCurrencyCard"));
}

TEST_F(ProjectContainer, TheLevelUpRewardCardFactoryIsOneInstanceUnderEachOfItsFaces) {
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  ProjectFixture fixture;
  fixture.Start(engine);
  auto project = Project();
  ASSERT_NE(project, nullptr);
  const auto byItem = project->Resolve<di::IFactory<ItemTypeItemId, ui::LevelUpRewardCardController>>();
  const auto plain = project->Resolve<di::IFactory<ui::LevelUpRewardCardController>>();
  // The two resolved pointers are of unrelated interface types and may point at different parts of
  // one object, so they cannot be compared as they are. Casting both back to the concrete factory
  // gives comparable addresses.
  EXPECT_EQ(dynamic_cast<ui::LevelUpRewardCardIFactory*>(byItem.get()), dynamic_cast<ui::LevelUpRewardCardIFactory*>(plain.get()));
  const auto factories = project->ResolveAll<ui::IAsyncInitializeFactory>();
  EXPECT_NE(std::find(factories.begin(), factories.end(), std::dynamic_pointer_cast<ui::IAsyncInitializeFactory>(plain)),
            factories.end());
}

TEST_F(ProjectContainer, TheCatalogueIsOneInstanceUnderItsThreeFaces) {
  ProjectFixture fixture;
  fixture.Start(engine);
  auto project = Project();
  ASSERT_NE(project, nullptr);
  // The section the hub's buttons set is the one the shop opens on, and the
  // items the provider fills are those the round looks up.
  const auto catalogue = project->Resolve<features::shop::ShopModel>();
  const auto screens = project->Resolve<ui::IShopModel>();
  EXPECT_EQ(dynamic_cast<features::shop::ShopModel*>(screens.get()), catalogue.get());
  EXPECT_EQ(dynamic_cast<features::shop::ShopModel*>(project->Resolve<player_state::IShopModel>().get()), catalogue.get());
  // Besides the equal addresses, this shows the sharing at work: the section is written through
  // the screens' face and read through the concrete model. With a separate model behind each face,
  // the write would not reach the one read next.
  screens->SetInitialCategory(ui::ShopCategory{ShopItemType::Packs});
  EXPECT_EQ(catalogue->InitialCategory().Type, ShopItemType::Packs);
}

// The duel session is one instance under its own name and start-up's face,
// and the user-state reset forgets a resumed duel through it.
TEST_F(ProjectContainer, TheDuelSessionIsOneInstanceAndTheUserStateResetGoesThroughIt) {
  ProjectFixture fixture;
  fixture.Start(engine);
  auto project = Project();
  ASSERT_NE(project, nullptr);
  const auto manager = project->Resolve<features::duels::DuelManager>();
  EXPECT_EQ(dynamic_cast<features::duels::DuelManager*>(project->Resolve<features::duels::ILastDuelInfoReceiver>().get()),
            manager.get());
  // A minimal unfinished duel as the server would send it: an id, the simple type, a bot as
  // opponent and one lure. The id is 91 so that the 0 expected after the reset cannot be mistaken
  // for a value that was there from the start.
  auto open = std::make_shared<::Common::Protocol::Data::DuelDTO>();
  open->DuelId = 91;
  open->DuelType = ::Common::Base::Types::Enums::DuelType::Simple;
  open->Opponent = std::make_shared<::Common::Protocol::Data::DuelBotDTO>();
  open->DuelLures = std::vector<int16_t>{3};
  // The returned operation is not awaited and no frame is stepped before the next check, so the
  // duel state has to be filled within the call itself.
  manager->FetchLastDuelInfoAsync(open);
  const auto duel = project->Resolve<player_state::DuelStateModel>();
  // The precondition of the test. If the flag were still false here, the check after the reset
  // would pass without the reset having done anything, so the test stops instead of going on.
  ASSERT_TRUE(duel->LastDuelWasNotFinished);
  project->Resolve<networking::UserDataSyncModel>()->ResetUserState();
  EXPECT_FALSE(duel->LastDuelWasNotFinished);
  EXPECT_EQ(duel->DuelId, 0);
}

// The duel screens and the leaderboards take avatars and flags from one
// provider, which the duel's preparation preloads.
TEST_F(ProjectContainer, TheDuelSpritesAreOneProviderUnderTheAvatarAndFlagFaces) {
  ProjectFixture fixture;
  fixture.Start(engine);
  auto project = Project();
  ASSERT_NE(project, nullptr);
  // The face is cast to the concrete provider and asserted before the comparison. Otherwise a
  // foreign avatar provider would give null here, and a foreign flag provider null below, and the
  // two nulls would compare equal.
  const auto avatars = std::dynamic_pointer_cast<features::duels::DuelSpritesProvider>(project->Resolve<ui::IAvatarProvider>());
  ASSERT_NE(avatars, nullptr);
  EXPECT_EQ(dynamic_cast<features::duels::DuelSpritesProvider*>(project->Resolve<ui::IFlagProvider>().get()), avatars.get());
}

// The failures here come from the active configurations and from the objects of the scene. Those
// are constructor arguments of the fixture, so the rows cannot go through
// ExpectTheBuildToFailNaming, which builds the default fixture and changes one file afterwards.
// The loop repeats its steps: clear, build, search the log, destroy, step.
TEST_F(ProjectContainer, BuildFailuresNameWhatIsMissing) {
  struct Row {
    const char* name;
    std::vector<std::pair<std::string, std::string>> configurations;
    std::optional<SceneObjects> objects;
    std::string error;  // empty: the container builds
  };
  // Each row spoils one thing, so that the message can be traced to it. The layer row holds a
  // single root of layer 1, which leaves layer 0 unserved although a root exists; the error popup
  // row has its root of layer 0 and lacks only the popup. The message about the provider type is
  // matched letter by letter, with its spelling, so a change of that text has to be made in both
  // places.
  const std::vector<Row> rows = {
      {"no advertisement configuration for prod",
       {{"NetCfg.json", NetworkingProd}, {"AdCfg.json", R"({"$type": "AdvertisementConfiguration", "environment": "dev", "Providers": []})"}},
       SceneObjects{},
       "No advertisement configuration for the environment \"prod\"."},
      {"no popup layer root of layer 0", {{"NetCfg.json", NetworkingProd}, {"AdCfg.json", AdvertisementProd}}, SceneObjects{true, {1}},
       "No PopupsLayerRoot with layer 0 in the loaded scenes."},
      {"an unparsable configuration", {{"NetCfg.json", NetworkingProd}, {"AdCfg.json", "{broken"}}, SceneObjects{},
       "The configuration AdCfg.json cannot be read."},
      {"a provider entry that is not a provider",
       {{"NetCfg.json", NetworkingProd}, {"AdCfg.json", R"({"$type": "AdvertisementConfiguration", "environment": "prod", "Providers": ["Simulated"]})"}},
       SceneObjects{}, "The configuration AdCfg.json cannot be read."},
      {"a provider type the factory does not know",
       {{"NetCfg.json", NetworkingProd},
        {"AdCfg.json", R"({"$type": "AdvertisementConfiguration", "environment": "prod", "Providers": [{"AdvertisementProvider": 7}]})"}},
       SceneObjects{}, "Configuration for the 7 privider is not supported. Add it to the AdvertisementAdapterFactory"},
      {"no error popup in the scene", {{"NetCfg.json", NetworkingProd}, {"AdCfg.json", AdvertisementProd}}, SceneObjects{false, {0}},
       "FromInstance needs an instance."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The base's list of unhandled errors and the log both start empty for each row, so that
    // nothing recorded for one failure is carried into the next.
    unhandled.clear();
    engineLog->Clear();
    {
      ProjectFixture fixture(row.configurations, row.objects);
      fixture.Start(engine);
      EXPECT_EQ(Project(), nullptr);
      bool named = false;
      for (const auto& line : engineLog->Texts(platform::engine::LogType::Exception))
        if (line.find(row.error) != std::string::npos) named = true;
      EXPECT_TRUE(named) << row.error;
    }
    if (auto* project = ProjectContextComponent::Instance()) platform::engine::Object::Destroy(&project->gameObject());
    engine.Step();
  }
}

// The duels' designer assets: a missing, unparsable or wrongly typed one
// fails the build with a line naming it (and the field); the shipped ones
// give the states their values.
TEST_F(ProjectContainer, ADuelsAssetThatCannotBeReadFailsTheBuildAndTheShippedOnesAreRead) {
  // One broken asset: the file below the Duels folder, its new text, and the parts that a single
  // exception line must contain.
  struct Row {
    std::string file;
    std::optional<std::string> text;  // none: the file is missing
    std::vector<std::string> named;
  };
  // Three kinds of failure are told apart by the words expected: a missing file, a text that does
  // not parse, and a field of the wrong kind or range. Field rows give the path inside the asset,
  // with dots for nesting and a zero-based index for lists: a bad CounterType in the first fake
  // counter becomes "FakeCounterValues[0].CounterType". The rows also fix how strict the reading
  // is: the number 1 is refused for a flag, and -1 for a count of steps.
  const std::vector<Row> rows = {
      {"MatchmakingStateSettings.json", std::nullopt, {"MatchmakingStateSettings.json", "was not found"}},
      {"MatchmakingStateSettings.json", "{broken", {"MatchmakingStateSettings.json", "does not parse"}},
      {"MatchmakingStateSettings.json", R"({"OpponentSearchTime": {"Min": "soon"}})",
       {"MatchmakingStateSettings", "OpponentSearchTime.Min"}},
      {"LureSelectionStateSettings.json", R"({"ShowTimerImmediately": 1})",
       {"LureSelectionStateSettings", "ShowTimerImmediately"}},
      {"DuelStateSettings.json", R"({"PostDelay": "later"})", {"DuelStateSettings", "PostDelay"}},
      {"DuelResultSettings.json", std::nullopt, {"DuelResultSettings.json", "was not found"}},
      {"DuelResultSettings.json", R"({"BeforeFooterDelay": "later"})", {"DuelResultSettings", "BeforeFooterDelay"}},
      {"DuelPopupSettings.json", std::nullopt, {"DuelPopupSettings.json", "was not found"}},
      {"DuelPopupSettings.json", R"({"TimeToHidePopup": "soon"})", {"DuelPopupSettings", "TimeToHidePopup"}},
      // An invitation that closes at once could never be answered.
      {"DuelPopupSettings.json", R"({"TimeToHidePopup": 0})", {"DuelPopupSettings", "TimeToHidePopup", "positive"}},
      {"DuelsUnlockTestSettings.json", std::nullopt, {"DuelsUnlockTestSettings.json", "was not found"}},
      {"DuelsUnlockTestSettings.json", R"({"UseTestValues": "yes"})", {"DuelsUnlockTestSettings", "UseTestValues"}},
      {"DuelsUnlockTestSettings.json", R"({"FakeCounterValues": [{"CounterType": "Catches", "Value": 1}]})",
       {"DuelsUnlockTestSettings", "FakeCounterValues[0].CounterType"}},
      {"DuelParticipantViewControllerSettings.json", std::nullopt, {"DuelParticipantViewControllerSettings.json", "was not found"}},
      {"DuelParticipantViewControllerSettings.json", R"({"PointsIncreaseProcessSteps": -1})",
       {"DuelParticipantViewControllerSettings", "PointsIncreaseProcessSteps"}},
  };
  // Each row runs in a fresh fixture with a fresh copy of the shipped assets, so exactly one Duels
  // file differs from the shipped set at a time and the rows do not depend on their order.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file + " " + row.text.value_or("missing"));
    ExpectTheBuildToFailNaming(std::filesystem::path("Duels") / row.file, row.text, row.named);
  }
  // After the failing builds, one with the untouched copies must succeed. It comes last, so it
  // would also notice a failed build that leaves something behind which blocks the next one.
  ProjectFixture fixture;
  fixture.Start(engine);
  ASSERT_NE(Project(), nullptr);
  const auto matchmaking = Project()->Resolve<features::duels::MatchmakingStateSettings>();
  // Plain equality is enough for the floats in this test: 2, 4, 5, 10, 1.5 and 0.5 have exact
  // binary forms. A shipped value such as 0.4 would call for EXPECT_FLOAT_EQ if it were read at
  // another precision on the way.
  EXPECT_EQ(matchmaking->OpponentSearchTime.Min, 2.0f);
  EXPECT_EQ(matchmaking->OpponentSearchTime.Max, 4.0f);
  const auto lureSelection = Project()->Resolve<features::duels::LureSelectionStateSettings>();
  EXPECT_FALSE(lureSelection->ShowTimerImmediately);
  EXPECT_EQ(lureSelection->CountdownTimerIntroductionTime, 5.0f);
  EXPECT_EQ(lureSelection->CountdownReductionFraction, 2.0f);
  EXPECT_EQ(lureSelection->CountdownReductionRandomMinimum, 2.0f);
  EXPECT_EQ(lureSelection->SelectedLureOverviewTime, 2.0f);
  EXPECT_EQ(Project()->Resolve<features::duels::DuelStateSettings>()->PostDelay, 1.5f);
  EXPECT_EQ(Project()->Resolve<features::duels::screens::DuelResultSettings>()->BeforeWonTextDelay, 0.5f);
  EXPECT_EQ(Project()->Resolve<features::duels::DuelPopupSettings>()->TimeToHidePopup, 10.0f);
  const auto unlockTest = Project()->Resolve<features::duels::DuelsUnlockTestSettings>();
  EXPECT_FALSE(unlockTest->UseTestValues) << "the shipped client plays on the player's own progress";
  // The two fake counters stay in the shipped file while the flag above is off. Both facts are
  // checked, so neither switching the flag on nor emptying the list goes unnoticed.
  EXPECT_EQ(unlockTest->FakeCounterValues.size(), 2u);
  EXPECT_EQ(Project()->Resolve<ui::DuelParticipantViewControllerSettings>()->DelayBeforeFishesPointsUpdate, 4.0f);
}

// The level-up popup's tuning is the project's designer values, one asset.
TEST_F(ProjectContainer, TheLevelUpPopupSettingsAreTheShippedDesignerValues) {
  ProjectFixture fixture;
  fixture.Start(engine);
  ASSERT_NE(Project(), nullptr);
  const auto settings = Project()->Resolve<features::reward_screens::LevelUpRewardsPopupSettings>();
  ASSERT_NE(settings, nullptr);
  // Resolving a second time must give the same pointer; a binding that made a new object for each
  // request would fail here even though its values were right.
  EXPECT_EQ(settings, Project()->Resolve<features::reward_screens::LevelUpRewardsPopupSettings>());
  EXPECT_EQ(settings->XpParticlesAmount, 5);
  EXPECT_FLOAT_EQ(settings->StartTweenAnimationDelay, 2.5f);
  EXPECT_FLOAT_EQ(settings->spawnBetweenXpParticlesDelay, 0.4f);
  EXPECT_FLOAT_EQ(settings->ProgressFillDuration, 1.5f);
}

// The chest contents icons come from the real provider over the shipped name
// table and atlases; a table that cannot be read fails the build naming it.
TEST_F(ProjectContainer, TheChestInfoSpriteProviderFindsTheIconsOfTheShippedNameTable) {
  // Relative to the resources root, because the helper joins it to the temporary folder of each
  // fixture it makes.
  const auto table = fs::path("Chests") / "ChestInfoSpriteNames.json";
  ExpectTheBuildToFailNaming(table, "{broken", {"ChestInfoSpriteNames.json"});
  // The entry is sound apart from its rarity, which is given as a word. The table must refuse it
  // and point at the entry by its index, so the expected path starts with Elements[0].
  ExpectTheBuildToFailNaming(table, R"({"Elements": [{"IconType": 5, "Rarity": "Rare", "Name": "cards_rare"}]})",
                             {"ChestInfoSpriteNames.json", "Elements[0].Rarity"});
  ExpectTheBuildToFailNaming(table, std::nullopt, {"ChestInfoSpriteNames.json"});

  ProjectFixture fixture;
  fixture.Start(engine);
  ASSERT_NE(Project(), nullptr);
  namespace da = services::dynamic_assets;
  namespace Enums = ::Common::Base::Types::Enums;
  using Id = ::Common::Base::Types::Structs::ItemTypeItemId;
  const auto provider = Project()->Resolve<da::IChestInfoSpriteProvider>();
  EXPECT_EQ(std::dynamic_pointer_cast<da::ChestInfoSpriteProvider>(provider), Project()->Resolve<da::ChestInfoSpriteProvider>());
  struct Row {
    const char* name;
    da::ChestInfoSpriteKey key;
    const char* sprite;
  };
  // The keys show what decides the picture. Reel part 0 appears twice with different results: as
  // the total of rod parts it gives "part_speed", as common rod parts "rod_part_speed_icon". The
  // item id alone is therefore not enough; the icon type counts too. Keys that need no item leave
  // the id at its default.
  const std::vector<Row> rows = {
      {"all lures", {da::ChestInfoIconType::TotalCards, Enums::ItemRarity::None, {}}, "total_cards"},
      {"all rods", {da::ChestInfoIconType::TotalRods, Enums::ItemRarity::None, {}}, "total_rods"},
      {"rare lures", {da::ChestInfoIconType::CardsByRarity, Enums::ItemRarity::Rare, {}}, "cards_rare"},
      {"legendary rods", {da::ChestInfoIconType::RodsByRarity, Enums::ItemRarity::Legendary, {}}, "rods_legendary"},
      {"all reel parts", {da::ChestInfoIconType::TotalRodParts, Enums::ItemRarity::None, Id(Enums::ItemType::ReelRodPart, 0)},
       "part_speed"},
      {"reel parts", {da::ChestInfoIconType::RodParts, Enums::ItemRarity::Common, Id(Enums::ItemType::ReelRodPart, 0)},
       "rod_part_speed_icon"},
      {"hard currency", {da::ChestInfoIconType::Currency, Enums::ItemRarity::None, Id(Enums::ItemType::Currency, 2)}, "hard"},
  };
  // The atlases read in the foreground first and stay loaded, so that the
  // provider's loads finish on the frames below whatever the disk's pace.
  std::vector<platform::assets::AsyncOperationHandle<platform::assets::SpriteAtlas>> held;
  for (const char* atlas : {da::ChestInfoSpriteProvider::ChestInfoIconsAtlas, da::ChestInfoSpriteProvider::CurrenciesAtlas,
                            da::ChestInfoSpriteProvider::RodPartsBigAtlas}) {
    // Every handle is kept in the list, since dropping the last hold on an atlas could unload it
    // before the rows below ask for their sprites.
    held.push_back(platform::assets::Addressables::LoadAssetAsync<platform::assets::SpriteAtlas>(atlas));
    ASSERT_NE(held.back().WaitForCompletion(), nullptr) << atlas;
  }
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The request is asynchronous even with the atlases in memory, so frames are stepped until it
    // completes, within a limit of 10. Completion and success are asserted separately: a failed
    // task is completed too, and its result must not be read.
    auto icon = provider->GetAssetAsync(row.key);
    ASSERT_TRUE(engine.StepUntil([&] { return icon.IsCompleted(); }, 10));
    ASSERT_TRUE(icon.IsCompletedSuccessfully());
    const auto sprite = icon.Result();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), row.sprite);
  }
  // The sprites alone do not settle it: a lookup that logs an error and still ends with the right
  // picture also fails the test.
  EXPECT_TRUE(engineLog->Texts(platform::engine::LogType::Error).empty());
  // One release for each load above, made only after the last row, so that the atlases stay loaded
  // for the whole loop.
  for (auto& handle : held) platform::assets::Addressables::Release(handle);
}

// The fishing states and the scene controller reach one invitation service.
TEST_F(ProjectContainer, TheInvitationServiceIsOneInstanceUnderItselfAndItsFace) {
  ProjectFixture fixture;
  fixture.Start(engine);
  ASSERT_NE(Project(), nullptr);
  const auto service = Project()->Resolve<features::duels::DuelPopupService>();
  ASSERT_NE(service, nullptr);
  // The conversion to the face is done before comparing, so both sides are addresses of the same
  // base part. It is a static cast, so the code compiles only while the service derives from that
  // face.
  EXPECT_EQ(Project()->Resolve<ui::IDuelPopupService>().get(), static_cast<ui::IDuelPopupService*>(service.get()));
}

// The toolkit's designer assets: one line names the file, and the field
// when one is of the wrong kind; the shipped ones set up.
TEST_F(ProjectContainer, AToolkitAssetThatCannotBeReadFailsTheBuildNamingTheFileAndField) {
  // Unlike the rows for the duels' assets, the text is not optional: there is no row for a missing
  // file.
  struct Row {
    std::string file;
    std::string text;
    std::vector<std::string> named;
  };
  // Two rows have well-formed JSON and still must fail: an empty _flyToResourceGroupConfigs list,
  // and "{}" for the claim settings, which has to be reported by the nested field
  // _boostersFlowSettings._flyToPanel. So absent entries are errors here and are not filled with
  // defaults. The "dim" row lacks the boosters section as well, yet its line has to name
  // _targetAlpha.
  const std::vector<Row> rows = {
      {"UiFlyingItemEffectAsset.json", "{broken", {"UiFlyingItemEffectAsset.json", "does not parse"}},
      {"UiFlyingItemEffectAsset.json", R"({"_flyToResourceGroupConfigs": [{"Variant": 0, "Config": {"Delay": "soon"}}]})",
       {"UiFlyingItemEffectAsset.json", "_flyToResourceGroupConfigs[0].Config.Delay"}},
      {"UiFlyingItemEffectAsset.json", R"({"_flyToResourceGroupConfigs": []})", {"_flyToResourceGroupConfigs"}},
      {"RedDotDeltasSettings.json", R"({"DuelButtonRedDotReadyToFishingStateStrategy": [1]})",
       {"RedDotDeltasSettings.json", "DuelButtonRedDotReadyToFishingStateStrategy"}},
      {"RewardsClaimFlowSettings.json", R"({"_commonFlowSettings": {"_targetAlpha": "dim"}})",
       {"RewardsClaimFlowSettings.json", "_commonFlowSettings._targetAlpha"}},
      {"RewardsClaimFlowSettings.json", "{}", {"RewardsClaimFlowSettings.json", "_boostersFlowSettings._flyToPanel"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    ExpectTheBuildToFailNaming(std::filesystem::path("UiToolkit") / row.file, row.text, row.named);
  }
  ProjectFixture fixture;
  fixture.Start(engine);
  ASSERT_NE(Project(), nullptr);
  // Every variant of the shipped asset has its own record.
  namespace sb = services::balancing;
  auto effects = Project()->Resolve<sb::IUiFlyingItemEffectProvider>();
  // The exact numbers are left to the designers; a duration or scale above zero is enough to show
  // that the variant has a usable record.
  EXPECT_GT(effects->GetTailedElementFlyConfig(sb::FlyToResourceGroupEffectVariant::QuestPoints)->Duration(), 0);
  EXPECT_GT(effects->GetLureCardFlyToLureButtonConfig(sb::LureCardFlyToLureButtonEffectVariant::ChestReward)->StartScale(), 0);
  // The claim popups' settings are the shipped file's, behind the facade.
  const auto claims = Project()->Resolve<player_state::IRewardsClaimViewSettingsProvider>();
  EXPECT_EQ(dynamic_cast<const sb::GameBalancingProvider*>(claims.get()), Project()->Resolve<sb::GameBalancingProvider>().get());
  // The facade must hand out the same record that the settings object holds, so a copy with equal
  // values would not do.
  EXPECT_EQ(claims->GetLureCardFlowSettings(), Project()->Resolve<sb::RewardsClaimFlowSettings>()->_lureCardFlowSettings);
  EXPECT_GT(claims->GetLureCardFlowSettings()->FlyToCenter().Duration, 0);
}

TEST_F(ProjectContainer, FirstLayerZeroRootAndFirstConfigurationWin) {
  // Both files are for prod, and their provider counts make the outcome readable: the first has
  // one provider, the second two. One adapter therefore means the first file alone was used; the
  // second alone would give two, both together three. The scene gets roots for the layers 1, 0 and
  // 0, in that order.
  ProjectFixture fixture({{"AdCfg1.json", R"({"$type": "AdvertisementConfiguration", "environment": "prod",
                                               "Providers": [{"AdvertisementProvider": "Mediation"}]})"},
                          {"AdCfg2.json", R"({"$type": "AdvertisementConfiguration", "environment": "prod",
                                               "Providers": [{"AdvertisementProvider": "Test"}, {"AdvertisementProvider": "Test"}]})"},
                          {"NetCfg.json", NetworkingProd}},
                         SceneObjects{true, {1, 0, 0}});
  fixture.Start(engine);
  auto project = Project();
  ASSERT_NE(project, nullptr);
  // The fixture records its roots in the order it makes them, so index 0 is the root of layer 1,
  // index 1 the first of layer 0 and index 2 the second. Both roots of layer 0 have the same name,
  // so the object itself is compared.
  EXPECT_EQ(std::dynamic_pointer_cast<ui::UiRootUiCarcaseModelProvider>(
                project->Resolve<services::location_loading::IUiRootUiCarcaseModelProvider>())
                ->PopupsLayerRoot(),
            fixture.layerRoots.at(1).lock());
  auto adapters = project->ResolveAll<services::ads::IAdsAdapter>();
  ASSERT_EQ(adapters.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<services::ads::MediationAdsAdapter>(adapters.front()), nullptr);
}

// Ends the session twice and checks after each round that a new project with the same contracts
// has replaced the old one, and that the old pool, container and flow model are gone. The second
// round starts from a project that was itself made by a reload.
TEST_F(ProjectContainer, HardReloadTwiceBindsTheSameSetAndLeavesOneInactivePool) {
  ProjectFixture fixture;
  fixture.Start(engine);
  auto first = Project();
  ASSERT_NE(first, nullptr);
  const auto bound = ContractNames(*first);
  // Weak pointers let the test watch the old objects without keeping them alive.
  std::weak_ptr<platform::engine::GameObject> firstPool =
      platform::engine::SharedOf(first->Resolve<platform::engine::Transform>("Pool")->gameObject());
  std::weak_ptr<di::DiContainer> firstContainer = first;
  // The old flow model goes with its container, so nothing of it drives the new screen.
  std::weak_ptr<StartupFlowModel> firstFlow = first->Resolve<StartupFlowModel>();
  // The test's own strong reference has to go before the first reload; while it lived, the weak
  // pointer to the container could not expire.
  first.reset();

  for (int reload = 1; reload <= 2; ++reload) {
    SCOPED_TRACE(reload);
    // The count of scenes built so far. A rebuilt project alone would be no proof, since the old
    // one may still be answering; the wait below also requires that the start-up scene has been
    // built exactly once more.
    const int scenes = fixture.scenesBuilt;
    Project()->Resolve<IGameSessionSystem>()->InvalidateSession(std::make_exception_ptr(std::runtime_error("reload")));
    const bool rebuilt = engine.StepUntil([&] { return fixture.scenesBuilt == scenes + 1 && Project() != nullptr; }, 30);
    ASSERT_TRUE(rebuilt);
    engine.Step(3);
    auto project = Project();
    EXPECT_EQ(ContractNames(*project), bound);
    // The pool passes in either state: freed, or still referenced somewhere but marked as
    // destroyed. The container and the flow model have to be freed outright.
    EXPECT_TRUE(firstPool.expired() || firstPool.lock()->IsDestroyed());
    EXPECT_TRUE(firstContainer.expired());
    EXPECT_TRUE(firstFlow.expired());
    auto pool = project->Resolve<platform::engine::Transform>("Pool");
    EXPECT_FALSE(pool->gameObject().activeSelf());
    // The pool and the two popup layer roots, each of this start-up only.
    EXPECT_EQ(Quellbay::Utils::DetachedObjects::Count(), 3u);
    // The watches move on to this round's objects, so the second round checks what the first
    // reload made. The local project reference ends with the loop body, before the next reload is
    // asked for.
    firstPool = platform::engine::SharedOf(pool->gameObject());
    firstContainer = project;
    firstFlow = project->Resolve<StartupFlowModel>();
  }
}

TEST(UnobservedExceptionsSink, WritesBothLinesForAnyNumberOfInnerErrors) {
  platform::engine::ScopedLogCapture log;
  struct Row {
    std::vector<std::exception_ptr> inner;
    std::string first;
  };
  // The first row mixes a standard and a platform exception, and both messages must appear, with
  // an empty line between them and a line break at the end. The second row has no inner errors:
  // the line then stops after the type name and its trailing space.
  const std::vector<Row> rows = {
      {{std::make_exception_ptr(std::runtime_error("one")), std::make_exception_ptr(platform::InvalidOperationException("two"))},
       "[UnobservedTaskException] TaskScheduler\nUnobservedTaskExceptionEventArgs one\n\ntwo\n"},
      {{}, "[UnobservedTaskException] TaskScheduler\nUnobservedTaskExceptionEventArgs "},
  };
  // Constructing the sink is what connects it to the global event; the rows below raise that event
  // directly, without a task that really failed.
  UnobservedExceptionsSink sink;
  for (const auto& row : rows) {
    log->Clear();
    platform::async::UnobservedTaskExceptionEventArgs args{platform::AggregateException(row.inner)};
    platform::async::UnobservedTaskException()("TaskScheduler", args);
    // The sink must mark the event as observed, and write two error lines in a fixed order: the
    // messages first, then the exception's full text after the sender and a bar.
    EXPECT_TRUE(args.Observed());
    EXPECT_EQ(log->Texts(platform::engine::LogType::Error), (std::vector<std::string>{
                               row.first, "[UnobservedTaskException] TaskScheduler | \n" + args.Exception().ToString()}));
  }
  // Disposing must disconnect the sink. The same event is raised again on an emptied log: nothing
  // may be written, and the event has to stay unobserved.
  sink.Dispose();
  log->Clear();
  platform::async::UnobservedTaskExceptionEventArgs args{platform::AggregateException({})};
  platform::async::UnobservedTaskException()("TaskScheduler", args);
  EXPECT_FALSE(args.Observed());
  EXPECT_TRUE(log->Entries().empty());
}

}  // namespace
}  // namespace game::startup::testing

namespace game::startup {
namespace {

// What ships: one mediation provider for prod, out of debug, serving the seven placements.
TEST(ShippedAdvertisementConfiguration, IsOneMediationProviderOutOfDebugForTheSevenPlacements) {
  // The resources path is shared by the whole process, so it is put back as soon as the
  // configuration has been read, ahead of the assertions, one of which can leave the test early.
  const auto before = platform::engine::ApplicationPaths::resourcesPath();
  platform::engine::ApplicationPaths::SetResourcesPath(ORV_SHIPPED_RESOURCES);
  const auto configuration = FindAdvertisementConfiguration("prod");
  platform::engine::ApplicationPaths::SetResourcesPath(before);
  // An assertion rather than an expectation, because front() on an empty list would be undefined.
  ASSERT_EQ(configuration.Providers.size(), 1u);
  const auto& provider = configuration.Providers.front();
  EXPECT_EQ(provider.AdvertisementProvider, services::ads::AdvertisementProviderType::Mediation);
  EXPECT_FALSE(provider.DebugMode);
  // The factory is given the full list of placements, and the shipped provider must get the same
  // list back, so a placement dropped by the shipped entry would show here.
  EXPECT_EQ(services::ads::AdvertisementAdapterFactory(services::ads::AdvertisementPlacements::GetAllPlacements())
                .FetchPlacements(provider),
            services::ads::AdvertisementPlacements::GetAllPlacements());
}

}  // namespace
}  // namespace game::startup
