// The fishing screen's booster panel and its scene mechanics over the real
// boosters service (its server answers scripted), and the boosters strip.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_scene_mechanics.h"
#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/cards/boosters/boosters_status_view.h"
#include "game/features/cards/tests/boosters_fixture.h"
#include "game/features/cards/tests/cards_fixture.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/stand_ins/duels_services.h"
#include "game/fishing/radar/radar_result.h"
#include "game/state_machine/fishing_model.h"
#include "platform/engine/transform.h"

namespace game::features::cards::testing {
namespace {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
namespace si = game::stand_ins;
using Type = BoosterTypeEnum;
using Code = ::Common::Protocol::CustomErrorCode;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// The five rows, or all but Luck's.
json WithBoosterRows(bool withLuck) {
  json tables = CardTables();
  tables["BoosterGSI"] = Rows({{"1", {{"Type", "Weight"}, {"EffectValue", 1.2}}},
                               {"2", {{"Type", "Chance"}, {"EffectValue", 1.1}}},
                               {"3", {{"Type", "Speed"}, {"EffectValue", 1.25}}},
                               {"4", {{"Type", "Sonar"}, {"EffectValue", 1.0}}},
                               {"5", {{"Type", "Luck"}, {"EffectValue", 1.3}}}});
  if (!withLuck) tables["BoosterGSI"]["rows"].erase(std::size_t{4});
  return tables;
}

// Answers the casts as scripted and records them.
class ScriptedFishingModel final : public state_machine::IFishingModel, public state_machine::IFishingModelProvider {
 public:
  platform::async::Task<player_state::FishRadarStats> CastSonarAsync(bool isNextFish, float probability,
                                                                     bool) override {
    calls.push_back("sonar " + std::to_string(isNextFish) + " " + std::to_string(probability));
    if (failure) throw OperationException("refused", *failure);
    co_return player_state::FishRadarStats{7, 420};
  }
  platform::async::Task<player_state::FishStats> CastRodAsync(bool resetSonar, bool) override {
    calls.push_back("cast " + std::to_string(resetSonar));
    if (failure) throw OperationException("refused", *failure);
    co_return player_state::FishStats{};
  }
  platform::async::Task<> CastRodRetryAsync(bool) override { co_return; }
  platform::async::Task<player_state::FishRewards> PullRodAsync(bool, bool) override {
    co_return player_state::FishRewards{};
  }
  std::shared_ptr<state_machine::IFishingModel> GetFishingModel() override { return self.lock(); }
  std::shared_ptr<state_machine::IFishingModel> GetFishingModel(state_machine::ModelType) override {
    return self.lock();
  }

  std::weak_ptr<ScriptedFishingModel> self;
  std::optional<int16_t> failure;
  std::vector<std::string> calls;
};

// The lure panel's sonar area, as the mechanics drive it.
class RecordingLurePanel final : public fishing::hud::CurrentLureInformationController {
 public:
  void UpdateBoosters() override { calls.push_back("UpdateBoosters"); }
  void CheckForSonar() override { calls.push_back("CheckForSonar"); }
  void SetSonarAreaActive(bool active) override { calls.push_back("SonarArea " + std::to_string(active)); }
  void HideNextFishButton() override { calls.push_back("HideNextFishButton"); }
  std::vector<std::string> calls;
};

class RecordingPreloads final : public ::game::fishing::FishPrefabManager {
 public:
  platform::async::Task<> Preload(int16_t fishId) override {
    preloaded.push_back(fishId);
    return platform::async::Task<>::CompletedTask();
  }
  std::vector<int16_t> preloaded;
};

std::shared_ptr<BoosterSlotViewController> MakeSlot(const char* name, engine::Transform* parent) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  auto slot = object->AddComponent<BoosterSlotViewController>();
  slot->_icon = object->AddComponent<platform::ui::Image>();
  slot->_button = object->AddComponent<platform::ui::Button>();
  slot->_amountText = engine::GameObject::Create("Amount", &object->transform())->AddComponent<platform::ui::Text>();
  slot->_plus = engine::GameObject::Create("Plus", &object->transform());
  auto glow = engine::GameObject::Create("Glow", &object->transform())->AddComponent<platform::ui::Animator>();
  slot->_glow = glow;
  return slot;
}

class BoosterSlotsTest : public CardsTest {
 protected:
  void Make(const std::vector<ResourcesItemDTO>& items, bool withLuck = true) {
    Build(items, WithBoosterRows(withLuck));
    service = std::make_shared<BoostersService>(std::make_shared<BoostersSettings>(), inventory, handler, appEvents_,
                                                session, [withLuck] {
                                                  auto rows = FiveRows();
                                                  if (!withLuck) rows.pop_back();
                                                  return rows;
                                                });
    service->Setup(std::vector<BoosterDTO>{});
    auto panelObject = engine::GameObject::Create("Panel");
    panel = panelObject->AddComponent<BoostersSlotsViewController>();
    panel->_canvasGroup = panelObject->AddComponent<platform::ui::CanvasGroup>();
    panel->_weight = MakeSlot("Weight", &panelObject->transform());
    panel->_chance = MakeSlot("Chance", &panelObject->transform());
    panel->_speed = MakeSlot("Speed", &panelObject->transform());
    panel->_sonar = MakeSlot("Sonar", &panelObject->transform());
    panel->_luck = MakeSlot("Luck", &panelObject->transform());
    // Injected as the scene injects them: the slots then hear their buttons.
    container->Bind<da::BoosterSpriteProvider>().FromInstance(sprites);
    container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
    container->Bind<services::balancing::GameBalancingProvider>().FromInstance(facade);
    for (const auto& slot : {panel->_weight, panel->_chance, panel->_speed, panel->_sonar, panel->_luck}) {
      platform::di::detail::Arguments none;
      slot->Inject(*container, none);
    }
    panel->Construct(service);
    shopRequests = panel->PlusButtonClicked.Add([this](ShopItemType category) { shop.push_back(category); });

    lurePanel = engine::GameObject::Create("LurePanel")->AddComponent<RecordingLurePanel>();
    fishing = std::make_shared<ScriptedFishingModel>();
    fishing->self = fishing;
    state = std::make_shared<player_state::FishingStateModel>(
        inventory, std::make_shared<player_state::SettableEquippedRodCardsData>(),
        std::make_shared<player_state::testing::FakeGameRulesBalancing>(),
        std::make_shared<player_state::testing::FakeFishingResultBalancingProvider>(),
        std::make_shared<player_state::TensionData>(), std::make_shared<player_state::CustomFishBestFishIds>());
    radar->SetProbabilityResult({0.5f, ::game::fishing::radar::RadarResultType::Nice});
    sceneObject = engine::GameObject::Create("Scene")->AddComponent<::game::fishing::SceneMonoController>();
    mechanics = std::make_shared<BoostersSceneMechanics>(service, panel, lurePanel, radar, lure, inventory, preloads,
                                                         state, duels, fishing, sceneObject);
    Frames(1);
  }
  void TearDown() override {
    if (shopRequests) shopRequests->Dispose();
    mechanics.reset();
    service.reset();
    CardsTest::TearDown();
  }
  void SetAmount(int16_t id, int32_t amount) { Respond(Changed({{ItemType::Boosters, id, amount}})); }
  // Taps the slot and lets its request run.
  void Tap(const std::shared_ptr<BoosterSlotViewController>& slot) {
    slot->_button->Click();
    Frames(3);
  }
  bool Locked() const { return !panel->_canvasGroup->interactable(); }
  void Seconds(float seconds) { net.engine.Step(static_cast<int>(std::lround(seconds * 60)), 1.0f / 60); }
  // The operation failures that reached the error sink; the slots' pictures,
  // which have no atlases here, may fault on their own.
  int OperationFailures() const {
    int count = 0;
    for (const auto& error : unhandled) {
      try {
        std::rethrow_exception(error);
      } catch (const OperationException&) {
        ++count;
      } catch (...) {
      }
    }
    return count;
  }

  std::shared_ptr<ScriptedBoostersHandler> handler = std::make_shared<ScriptedBoostersHandler>();
  std::shared_ptr<networking::testing::CountingGameSession> session =
      std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<da::BoosterSpriteProvider> sprites =
      std::make_shared<da::BoosterSpriteProvider>(std::make_shared<da::LowercaseSpriteAtlasRepositoryLoader>());
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("slots");
  std::shared_ptr<BoostersService> service;
  std::shared_ptr<BoostersSlotsViewController> panel;
  std::shared_ptr<RecordingLurePanel> lurePanel;
  std::shared_ptr<ScriptedFishingModel> fishing;
  std::shared_ptr<player_state::FishingStateModel> state;
  std::shared_ptr<::game::fishing::radar::RadarResultData> radar = std::make_shared<::game::fishing::radar::RadarResultData>();
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> lure =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<RecordingPreloads> preloads = std::make_shared<RecordingPreloads>();
  std::shared_ptr<si::DuelFlowManager> duels = std::make_shared<si::DuelFlowManager>();
  std::shared_ptr<::game::fishing::SceneMonoController> sceneObject;
  std::shared_ptr<BoostersSceneMechanics> mechanics;
  platform::DisposablePtr shopRequests;
  std::vector<ShopItemType> shop;
};

TEST_F(BoosterSlotsTest, TheSlotsShowTheServicesRecordsAndFollowTheirUpdates) {
  Make({{ItemType::Boosters, 1, 2}});
  EXPECT_EQ(panel->_weight->_amountText->text(), "2");
  EXPECT_TRUE(panel->_weight->_amountText->gameObject().activeSelf());
  EXPECT_FALSE(panel->_weight->_plus->activeSelf());
  EXPECT_FALSE(panel->_chance->_amountText->gameObject().activeSelf()) << "none owned: no amount";
  EXPECT_TRUE(panel->_chance->_plus->activeSelf()) << "none owned: the plus sign";

  SetAmount(1, 0);
  EXPECT_TRUE(panel->_weight->_plus->activeSelf());
  EXPECT_EQ(panel->GetSlotRect(Type::Speed), panel->_speed->gameObject().GetComponent<engine::RectTransform>().get());
}

TEST_F(BoosterSlotsTest, ABoosterTheTableHasNoRowOfLeavesThePanelWorking) {
  Make({{ItemType::Boosters, 1, 1}}, false);
  EXPECT_FALSE(service->Boosters().contains(Type::Luck));
  EXPECT_EQ(panel->_weight->_amountText->text(), "1");
  Tap(panel->_weight);
  EXPECT_EQ(handler->sent, (Strings{"on 1"}));
  EXPECT_TRUE(service->CheckBoosterActivated(Type::Weight));
}

TEST_F(BoosterSlotsTest, ATapWithNoneOwnedOpensTheShopAndSendsNothing) {
  Make({});
  Tap(panel->_weight);
  EXPECT_EQ(shop, (std::vector<ShopItemType>{ShopItemType::Boosters}));
  EXPECT_TRUE(handler->sent.empty());
  EXPECT_FALSE(Locked());
}

TEST_F(BoosterSlotsTest, ATapSwitchesTheBoosterAndTheGlowFollows) {
  Make({{ItemType::Boosters, 3, 2}});
  Tap(panel->_speed);
  EXPECT_EQ(handler->sent, (Strings{"on 3"}));
  EXPECT_TRUE(service->CheckBoosterActivated(Type::Speed));
  EXPECT_TRUE(panel->_speed->IsActivated());
  EXPECT_EQ(panel->_speed->_glow->TriggerHistory().back(), "Show");
  EXPECT_FALSE(Locked());

  Tap(panel->_speed);
  EXPECT_EQ(handler->sent, (Strings{"on 3", "off 3"})) << "a tap on an active booster switches it off";
  EXPECT_FALSE(service->CheckBoosterActivated(Type::Speed));
  EXPECT_EQ(panel->_speed->_glow->TriggerHistory().back(), "Hide");
}

TEST_F(BoosterSlotsTest, ChanceNeedsALureOrADuel) {
  Make({{ItemType::Boosters, 2, 1}});
  lure->Lure.SetValue(player_state::testing::MakeLureCard(0));
  bool lockedDuringTap = false;
  const auto watch =
      service->OnBoosterUpdated.Add([&](const BoosterData&) { lockedDuringTap = lockedDuringTap || Locked(); });
  Tap(panel->_chance);
  EXPECT_TRUE(handler->sent.empty()) << "a Chance booster without a lure outside a duel stays off";
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(service->CheckBoosterActivated(Type::Chance));

  duels->IsInDuelStates.SetValue(true);
  Tap(panel->_chance);
  EXPECT_EQ(handler->sent, (Strings{"on 2"}));
  EXPECT_TRUE(service->CheckBoosterActivated(Type::Chance));
  EXPECT_TRUE(lockedDuringTap) << "the panel is locked while the request runs";
  watch->Dispose();
}

TEST_F(BoosterSlotsTest, AFailedSwitchLeavesThePanelOpen) {
  Make({{ItemType::Boosters, 1, 1}});
  handler->outcomes = {std::nullopt};
  Tap(panel->_weight);
  EXPECT_EQ(handler->sent, (Strings{"on 1"}));
  EXPECT_FALSE(Locked()) << "an uncoded failure reloads nothing, so the panel must open again";
  EXPECT_EQ(session->invalidated, 0);
  EXPECT_EQ(OperationFailures(), 1) << "the failure itself still reaches the error sink";
}

TEST_F(BoosterSlotsTest, NextFishCastsForRealOnceNoSonarIsLeft) {
  Make({});
  state->FishData.ItemId = 5;
  lurePanel->calls.clear();
  lurePanel->OnNextFishButtonClick();
  Frames(3);
  EXPECT_EQ(lurePanel->calls, (Strings{"SonarArea 0"}));
  EXPECT_EQ(fishing->calls, (Strings{"cast 1"})) << "cast with the sonar reset";
  EXPECT_EQ(preloads->preloaded, (std::vector<int16_t>{5}));

  // Refused because no sonar is on: the next-fish button goes.
  fishing->failure = static_cast<int16_t>(Code::SonarIsNotActivated);
  lurePanel->calls.clear();
  lurePanel->OnNextFishButtonClick();
  Frames(3);
  EXPECT_EQ(lurePanel->calls, (Strings{"SonarArea 0", "HideNextFishButton"}));
  EXPECT_EQ(preloads->preloaded.size(), 1u);
}

TEST_F(BoosterSlotsTest, NextFishWithSonarLeftAsksForTheRadarsNextFish) {
  Make({{ItemType::Boosters, 4, 2}});
  lurePanel->calls.clear();
  lurePanel->OnNextFishButtonClick();
  Frames(3);
  EXPECT_EQ(fishing->calls, (Strings{"sonar 1 0.500000"}));
  EXPECT_EQ(state->FishData.ItemId, 7);
  EXPECT_EQ(state->FishData.Points, 420);
  EXPECT_FALSE(state->SonarCastIsInProgress);
  EXPECT_EQ(lurePanel->calls, (Strings{"UpdateBoosters", "CheckForSonar"}));
}

TEST_F(BoosterSlotsTest, TheSonarCodesOfAFailedCast) {
  Make({{ItemType::Boosters, 4, 2}});
  service->Setup(std::vector<BoosterDTO>{{4, 100}});
  struct Case {
    const char* what;
    Code code;
    Strings panelCalls;
    Strings sent;
  };
  // The last case switches the active sonar off.
  const Case cases[] = {
      {"not activated", Code::SonarIsNotActivated, {"HideNextFishButton"}, {}},
      {"another code", Code::CantSpendItem, {}, {}},
      {"not empty", Code::SonarIsNotEmpty, {}, {"off 4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    handler->sent.clear();
    lurePanel->calls.clear();
    fishing->failure = static_cast<int16_t>(c.code);
    lurePanel->OnNextFishButtonClick();
    Frames(3);
    EXPECT_EQ(lurePanel->calls, c.panelCalls);
    EXPECT_EQ(handler->sent, c.sent);
    EXPECT_FALSE(state->SonarCastIsInProgress) << "cleared however the request ends";
  }
  EXPECT_FALSE(service->CheckBoosterActivated(Type::Sonar));
  EXPECT_EQ(OperationFailures(), 0) << "the sonar codes are handled";
}

TEST_F(BoosterSlotsTest, CancelFishingEndsTheRoundOnlyWhenTheServerAgrees) {
  Make({});
  int canceled = 0;
  const auto watch = mechanics->OnFishingCanceled.Add([&] { ++canceled; });
  lurePanel->OnCancelFishingButtonClick();
  Frames(3);
  EXPECT_EQ(handler->sent, (Strings{"cancel"}));
  EXPECT_TRUE(state->SonarCancelRequested);
  EXPECT_FALSE(state->SonarCancelIsInProgress);
  EXPECT_EQ(canceled, 1);

  handler->outcomes = {std::nullopt};
  lurePanel->OnCancelFishingButtonClick();
  Frames(3);
  EXPECT_FALSE(state->SonarCancelIsInProgress) << "cleared however the request ends";
  EXPECT_EQ(canceled, 1);
  watch->Dispose();
}

TEST_F(BoosterSlotsTest, TheScenesEndStopsTheMechanics) {
  Make({{ItemType::Boosters, 1, 1}});
  engine::Object::DestroyImmediate(&sceneObject->gameObject());
  lurePanel->OnCancelFishingButtonClick();
  Frames(2);
  EXPECT_TRUE(handler->sent.empty());
  SetAmount(1, 3);
  EXPECT_EQ(panel->_weight->_amountText->text(), "1") << "the panel no longer follows the service";
}

class BoostersStripTest : public BoosterSlotsTest {
 protected:
  void MakeStrip() {
    auto object = engine::GameObject::Create("Strip");
    object->AddComponent<engine::RectTransform>();
    strip = object->AddComponent<BoostersStatusView>();
    strip->_animator = object->AddComponent<platform::ui::Animator>();
    strip->_weight = MakeSlot("Weight", &object->transform());
    strip->_chances = MakeSlot("Chance", &object->transform());
    strip->_sonar = MakeSlot("Sonar", &object->transform());
    strip->_speed = MakeSlot("Speed", &object->transform());
    strip->_luck = MakeSlot("Luck", &object->transform());
    strip->_animDuration = 1.0f;
    for (const auto& slot : {strip->_weight, strip->_chances, strip->_sonar, strip->_speed, strip->_luck})
      slot->Construct(sprites, localisation, facade);
    iconTemplate = engine::GameObject::Create("Icon")->AddComponent<platform::ui::Image>();
    iconTemplate->gameObject().AddComponent<engine::RectTransform>();
    pool = std::make_shared<BoosterIconPool>();
    pool->Configure({0, 5, platform::di::PoolExpandMethods::OneAtATime}, [this] {
      auto copy = engine::Instantiate(*iconTemplate);
      copy->gameObject().SetActive(false);
      return copy;
    });
    strip->Construct(sprites, pool);
    presenter = std::make_shared<BoostersStatusPresenter>(strip, service);
  }

  std::shared_ptr<BoostersStatusView> strip;
  std::shared_ptr<platform::ui::Image> iconTemplate;
  std::shared_ptr<BoosterIconPool> pool;
  std::shared_ptr<BoostersStatusPresenter> presenter;
};

TEST_F(BoostersStripTest, TheStripShowsTheAmountsOfTheMomentItWasShown) {
  Make({{ItemType::Boosters, 1, 2}});
  MakeStrip();
  strip->Show();
  EXPECT_TRUE(strip->_animator->GetBool("Shown"));
  EXPECT_EQ(strip->_weight->_amountText->text(), "2");
  SetAmount(1, 5);
  EXPECT_EQ(strip->_weight->_amountText->text(), "2") << "not updated while shown";

  strip->Hide();
  EXPECT_FALSE(strip->_animator->GetBool("Shown"));
  EXPECT_TRUE(strip->IsAnimating()) << "the hide waits for its animation's end";
  strip->OnAnimationEvent(BoostersStatusView::HideAnimationEnd);
  EXPECT_FALSE(strip->IsAnimating());
  EXPECT_FALSE(strip->gameObject().activeSelf());
  strip->Show();
  EXPECT_EQ(strip->_weight->_amountText->text(), "5");
}

TEST_F(BoostersStripTest, OverlappingFlightsKeepTheAnimationFlagUntilTheLastLands) {
  Make({});
  MakeStrip();
  strip->Show();
  auto origin = engine::GameObject::Create("Reward")->AddComponent<engine::RectTransform>();
  strip->_speed->gameObject().GetComponent<engine::RectTransform>()->SetPosition({100, 50, 0});
  strip->ReceiveBoostersAnimationAsync(origin, Type::Speed).Forget();
  EXPECT_TRUE(strip->AnimInProgress());
  Seconds(0.1f);
  strip->ReceiveBoostersAnimationAsync(origin, Type::Weight).Forget();
  // The first lands 0.5 s (wait) + 1 s (flight) after its start.
  Seconds(1.45f);
  EXPECT_EQ(pool->NumActive(), 1u);
  EXPECT_TRUE(strip->AnimInProgress()) << "the second icon is still flying";
  Seconds(0.2f);
  EXPECT_EQ(pool->NumActive(), 0u);
  EXPECT_FALSE(strip->AnimInProgress());
}

}  // namespace
}  // namespace game::features::cards::testing
