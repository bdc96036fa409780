// The flight of a chest's rewards into the panels: which panels show, the
// swarms of currency and booster icons, the panels lighting up as rewards
// land, and the end of the flight even when nothing or no icon flies.
#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/testing/given_claim_view_settings.h"
#include "game/features/chests/opening/chest_reward_panels_view.h"
#include "game/ui/rewards_claim/fly_icons.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::chests {
namespace {

namespace engine = platform::engine;
using ::Common::Base::Types::Structs::ItemValue;
using engine::GameObject;
using player_state::BoosterTypeEnum;
using player_state::CurrencyItemType;
using player_state::SimpleCardType;
using Log = std::vector<std::string>;

// Time moves in steps of 10 ms, so a moment in a flight can be checked no more finely than that.
constexpr float kFrame = 0.01f;

// Several of these write to one shared log, so a test can check the order across panels. The log
// pointer starts null and must be set before the first show or hide.
class Shower final : public ui::ParameterlessPanelShower {
 public:
  void ShowPanel() override { log->push_back(name + " shown"); }
  void HidePanel() override { log->push_back(name + " hidden"); }
  Log* log = nullptr;
  std::string name;
};
class Highlighter final : public ui::ParameterlessPanelHighlighter {
 public:
  // Calls are counted whatever the flag says, so lit is the number of times the panel was told to
  // change its highlight.
  void ToggleHighlight(bool) override { ++lit; }
  int lit = 0;
};
class LureUpdater final : public ui::PanelUpdater<player_state::LureCardPtr> {
 public:
  void UpdateData(const player_state::LureCardPtr&) override {}
};
class RarityHighlighter final : public ui::PanelHighlighter<player_state::ItemRarity> {
 public:
  void ToggleHighlight(const player_state::ItemRarity&, bool) override {}
};

// The highlights list keeps one reward id per call, which lets a test count the icons that landed
// and see whose they were.
class CurrenciesPanel final : public ui::ICurrenciesClaimPanel {
 public:
  // The target is declared further down but is already built here, since members are initialised
  // before the constructor's body runs. It gets a RectTransform because icons fly to it.
  explicit CurrenciesPanel(Log& log) : _log(log) { target->AddComponent<engine::RectTransform>(); }
  void ShowPanelFor(const std::vector<ItemValue>& rewards) override { _log.push_back("currencies shown " + std::to_string(rewards.size())); }
  void HidePanel() override { _log.push_back("currencies hidden"); }
  void ToggleIconHighlight(const ItemValue& reward) override { highlights.push_back(reward.Id); }
  std::shared_ptr<GameObject> GetTarget(CurrencyItemType) const override { return target; }
  std::vector<int16_t> highlights;
  std::shared_ptr<GameObject> target = GameObject::Create("CurrencyTarget");

 private:
  Log& _log;
};
class BoostersPanel final : public ui::IBoostersClaimPanel {
 public:
  explicit BoostersPanel(Log& log) : _log(log) { target->AddComponent<engine::RectTransform>(); }
  void ShowPanel() override { _log.push_back("boosters shown"); }
  void HidePanel() override { _log.push_back("boosters hidden"); }
  void UpdateData(const std::vector<player_state::BoosterDataPtr>&) override {}
  std::shared_ptr<GameObject> GetTarget(BoosterTypeEnum) const override { return target; }
  std::shared_ptr<GameObject> target = GameObject::Create("BoosterTarget");

 private:
  Log& _log;
};

// The tests derive their expected times from these values. A flight of nothing lasts the 0.5 s of
// ShowPanelDuration plus the 0.3 s of HideDelay, and the background fades in 0.4 s.
class ChestFlow final : public player_state::IChestFlowSettings {
 public:
  float HideDelay() const override { return 0.3f; }
  player_state::FlySettings FlyToPanel() const override { return {0.2f, Quellbay::Utils::EasingFunctions::Linear, 0.05f, 1}; }
  float FlyIconsDelay() const override { return 0; }
  float FlyToPanelDelay() const override { return 0.2f; }
  double ShowPanelDuration() const override { return 0.5; }
  float BackgroundFadeDuration() const override { return 0.4f; }
  player_state::DiagonalSpreadSettings FlyToGrid() const override { return {}; }
  float FlyToGridDelay() const override { return 0; }
  // By default there is one icon per unit, so an amount of 3 sends 3 icons. Setting currencyIcons
  // to 0 or more fixes the count whatever the amount is.
  int32_t GetCurrenciesIconsCount(int32_t amount) const override { return currencyIcons >= 0 ? currencyIcons : amount; }
  int32_t GetBoostersIconsCount(int32_t) const override { return 1; }
  float RodCardMovingToCenterDuration() const override { return 0; }
  float DelayBeforeCardsDisappear() const override { return 0; }
  float DelayAfterCardsDisappear() const override { return 0; }
  int32_t currencyIcons = -1;
};
class IconLooks final : public player_state::IBoosterIconSettings, public player_state::ICurrenciesIconSettings {
 public:
  player_state::MaterialPtr GetHighlightMaterial(BoosterTypeEnum) const override { return nullptr; }
  player_state::SpritePtr GetCurrenciesSprite(CurrencyItemType) const override { return nullptr; }
};
// The chest flow's timings and the icons' looks.
struct Settings {
  Settings() {
    // The settings share these objects with the fixture, so a test can still change flow after the
    // view has been constructed.
    given.chest = flow;
    given.boosterIcons = looks;
    given.currencyIcons = looks;
  }
  std::shared_ptr<ChestFlow> flow = std::make_shared<ChestFlow>();
  std::shared_ptr<IconLooks> looks = std::make_shared<IconLooks>();
  player_state::testing::GivenClaimViewSettings given;
};
// Booster pictures that are there at once.
class BoosterSprites final : public ui::BoostersIconsSpawner::SpriteSource {
 public:
  platform::async::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(services::dynamic_assets::BoosterSpriteKey) override {
    co_return nullptr;
  }
  void Dispose() override {}
};

// The view is wired up by hand: panels and pools are put in place first, and Construct comes last.
// Tests then start a flight with FlyToPanels and step the engine by hand, so all times are game
// time and not real time.
class ChestRewardPanelsTest : public ui::testing::UiTest {
 protected:
  ChestRewardPanelsTest() {
    auto root = GameObject::Create("Panels");
    root->AddComponent<engine::RectTransform>();
    view = root->AddComponent<ChestRewardPanelsView>();
    view->_lurePanel = CardPanel<ui::LureCardPanel>("lure", lureGlow);
    // The lure panel has two showers on the same object, the one made by CardPanel and this one
    // for the whole lure object. Their different names keep them apart in the log.
    auto lureObject = view->_lurePanel->gameObject().AddComponent<Shower>();
    lureObject->log = &log;
    lureObject->name = "lure object";
    view->_lurePanel->_objectShower = lureObject;
    view->_lurePanel->_updater = view->_lurePanel->gameObject().AddComponent<LureUpdater>();
    view->_lurePanel->_imageHighlighter = view->_lurePanel->gameObject().AddComponent<RarityHighlighter>();
    view->_rodPanel = CardPanel<ui::RodCardPanel>("rod", rodGlow);
    view->_currenciesPanel = currencies;
    view->_boostersPanel = boosters;
    // The pools are given their factories before the view receives them, so it can draw icons from
    // its first flight on.
    Configure(*groups, [] { return GameObject::Create("Group")->AddComponent<ui::FlyIconGroup>(); });
    Configure(*boosterIcons, [] { return GameObject::Create("BoosterIcon")->AddComponent<ui::FlyIcon>(); });
    Configure(*currencyIcons, [] { return GameObject::Create("CurrencyIcon")->AddComponent<ui::FlyIcon>(); });
    view->Construct(std::make_shared<BoosterSprites>(), boosterIcons, currencyIcons, groups, settings.given, nullptr, nullptr, {});
  }
  // Builds what the lure and rod panels have in common: a logging shower, a counting highlighter
  // and a target to fly to. The highlighter is handed back through glow, because the tests read
  // its count later.
  template <class TPanel>
  std::shared_ptr<TPanel> CardPanel(const std::string& name, std::shared_ptr<Highlighter>& glow) {
    auto object = GameObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    auto panel = object->AddComponent<TPanel>();
    auto shower = object->AddComponent<Shower>();
    shower->log = &log;
    shower->name = name;
    panel->_shower = shower;
    glow = object->AddComponent<Highlighter>();
    panel->_highlighter = glow;
    auto targets = object->AddComponent<ui::CardPanelTargetHolder>();
    targets->_panelTarget = GameObject::Create(name + "Target");
    targets->_panelTarget->AddComponent<engine::RectTransform>();
    panel->_targetHolder = targets;
    return panel;
  }
  template <class TPool, class TMake>
  static void Configure(TPool& pool, TMake make) {
    pool.Configure([make] {
      auto component = make();
      // The word template is required because the type of component depends on TMake; without it
      // the compiler would read the angle bracket as a comparison.
      component->gameObject().template AddComponent<engine::RectTransform>();
      return engine::SharedOf(component->gameObject());
    });
  }
  ChestRewardPanelsView::SimpleCardPtr Simple(SimpleCardType type, int32_t id, int32_t amount) {
    auto object = GameObject::Create("Card");
    object->AddComponent<engine::RectTransform>();
    auto card = object->AddComponent<ui::SimpleCardController>();
    // The order is type, id, amount. The id is what the currencies panel records on a highlight,
    // and the amount decides how many currency icons fly.
    card->Data = {type, id, amount};
    return card;
  }
  // Runs the flight to its end; the seconds it took.
  double Fly(std::vector<ChestRewardPanelsView::SimpleCardPtr> cards) {
    const auto start = engine::Time::time();
    auto flight = view->FlyToPanels({}, {}, std::move(cards), {}, {});
    // The limit is 1000 frames of 0.01 s, 10 s of game time, so a flight that never ends fails
    // here and does not hang. EXPECT is used because the ASSERT macros cannot stand in a function
    // that returns a value.
    EXPECT_TRUE(engine.StepUntil([&] { return flight.IsCompleted(); }, 1000, kFrame));
    EXPECT_FALSE(flight.IsFaulted());
    return engine::Time::time() - start;
  }
  // The quotient of two floats may come out just under a whole number, and rounding keeps that
  // from losing a frame: 0.75 s is 75 frames.
  void StepFor(float seconds) { engine.Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

  Settings settings;
  std::shared_ptr<CurrenciesPanel> currencies = std::make_shared<CurrenciesPanel>(log);
  std::shared_ptr<BoostersPanel> boosters = std::make_shared<BoostersPanel>(log);
  std::shared_ptr<ui::FlyIconGroupPool> groups = std::make_shared<ui::FlyIconGroupPool>();
  std::shared_ptr<ui::BoostersIconPool> boosterIcons = std::make_shared<ui::BoostersIconPool>();
  std::shared_ptr<ui::CurrenciesIconPool> currencyIcons = std::make_shared<ui::CurrenciesIconPool>();
  std::shared_ptr<Highlighter> lureGlow, rodGlow;
  std::shared_ptr<ChestRewardPanelsView> view;
};

TEST_F(ChestRewardPanelsTest, SoftCurrencyAloneShowsOnlyItsPanelAndLightsItAsEachIconLands) {
  EXPECT_THAT(log, ::testing::Contains("lure object hidden")) << "the lure object is hidden once built";
  // Building the view has already logged the hiding of the lure object, and the exact list below
  // must start from nothing.
  log.clear();
  Fly({Simple(SimpleCardType::SoftCurrency, 1, 3)});
  // One panel is shown, yet all four are hidden at the end. Hiding does not depend on whether a
  // panel was shown, so it must be harmless for a hidden one.
  EXPECT_THAT(log, ::testing::ElementsAre("currencies shown 1", "lure hidden", "rod hidden", "currencies hidden", "boosters hidden"));
  // Three units give three icons, and each landing lights the panel once with the currency's id 1.
  EXPECT_THAT(currencies->highlights, ::testing::ElementsAre(1, 1, 1));
  EXPECT_EQ(currencyIcons->NumActive(), 0u) << "every icon went back as it landed";
}

TEST_F(ChestRewardPanelsTest, AFlightWithNothingToFlyEndsAfterThePanelsPauseAndTheHideDelay) {
  log.clear();
  // The two pauses add up to 0.5 + 0.3 = 0.8 s, with three frames, 0.03 s, of tolerance for the
  // steps at which waits are noticed.
  EXPECT_NEAR(Fly({}), 0.8, kFrame * 3);
  EXPECT_THAT(log, ::testing::ElementsAre("lure hidden", "rod hidden", "currencies hidden", "boosters hidden"));
}

// The end of a flight is tied to icons landing, so a swarm without icons has no landing to wait
// for and must count as finished at once. Otherwise Fly would run into its frame limit.
TEST_F(ChestRewardPanelsTest, AnAmountThatGivesNoIconStillEndsTheFlight) {
  settings.flow->currencyIcons = 0;
  Fly({Simple(SimpleCardType::SoftCurrency, 1, 3), Simple(SimpleCardType::HardCurrency, 2, 5)});
  EXPECT_TRUE(currencies->highlights.empty());
}

// Currency icons return to their pool as they land, but booster icons are kept until the last
// swarm is down. Here that means both are still out after the first landing.
TEST_F(ChestRewardPanelsTest, TheBoosterIconsGoBackOnlyOnceEveryBoosterSwarmHasLanded) {
  auto flight = view->FlyToPanels({}, {}, {Simple(SimpleCardType::Booster, 1, 1), Simple(SimpleCardType::Booster, 2, 1)}, {}, {});
  // Panels 0.5 s, first swarm lands 0.2 s later, the second 0.1 s after it.
  StepFor(0.75f);
  // At 0.75 s the first swarm has landed, at 0.7 s, and the second is due at 0.8 s. Two active
  // icons therefore include one that has already arrived.
  EXPECT_EQ(boosterIcons->NumActive(), 2u);
  ASSERT_TRUE(engine.StepUntil([&] { return flight.IsCompleted(); }, 1000, kFrame));
  EXPECT_EQ(boosterIcons->NumActive(), 0u);
}

// With one kind of card for the rod panel the first arrival counts, so two parts light it twice.
// The next test mixes rods and parts, which moves the start to the second arrival.
TEST_F(ChestRewardPanelsTest, RodPartsAloneLightTheRodPanelFromTheFirstArrival) {
  Fly({Simple(SimpleCardType::RodPart, 11, 2), Simple(SimpleCardType::RodPart, 12, 4)});
  EXPECT_EQ(rodGlow->lit, 2);
  EXPECT_EQ(lureGlow->lit, 0);
}

TEST_F(ChestRewardPanelsTest, RodCardsAndRodPartsLightTheRodPanelFromTheSecondArrival) {
  auto rodObject = GameObject::Create("Rod");
  rodObject->AddComponent<engine::RectTransform>();
  auto rod = rodObject->AddComponent<ui::RodCardView>();
  // Rod cards go in the second list and simple cards in the third, so this flight brings one rod
  // and two parts to the same panel.
  auto flight = view->FlyToPanels({}, {rod}, {Simple(SimpleCardType::RodPart, 11, 2), Simple(SimpleCardType::RodPart, 12, 4)}, {}, {});
  ASSERT_TRUE(engine.StepUntil([&] { return flight.IsCompleted(); }, 1000, kFrame));
  // Counting from the first arrival would give 3 here, and leaving out the rod card altogether
  // would also give 2. The order of landing is what the number stands for.
  EXPECT_EQ(rodGlow->lit, 2) << "three cards land, the first lights nothing";
}

// The fade covers the animator's own object and its active children. Which children take part is
// decided by whether they are active, so the spare has to be switched off before HideBackground is
// called.
TEST_F(ChestRewardPanelsTest, HidingTheBackgroundStopsTheChestAndFadesItsShownImagesOut) {
  auto chest = GameObject::Create("Chest");
  auto animator = chest->AddComponent<platform::ui::Animator>();
  auto body = chest->AddComponent<platform::ui::Image>();
  auto lid = GameObject::Create("Lid", &chest->transform())->AddComponent<platform::ui::Image>();
  auto hidden = GameObject::Create("Spare", &chest->transform());
  auto spare = hidden->AddComponent<platform::ui::Image>();
  hidden->SetActive(false);
  view->HideBackground(*animator);
  EXPECT_FALSE(animator->enabled());
  StepFor(0.2f);
  // Halfway through the 0.4 s fade the alpha is about one half. The tolerance of 0.06 allows for a
  // couple of frames, each worth 0.025.
  EXPECT_NEAR(lid->color().a, 0.5f, 0.06f);
  // This brings the total to 0.45 s, a little past the end of the fade, so the alpha can be
  // compared with 0 exactly.
  StepFor(0.25f);
  EXPECT_FLOAT_EQ(body->color().a, 0);
  EXPECT_FLOAT_EQ(lid->color().a, 0);
  EXPECT_FLOAT_EQ(spare->color().a, 1) << "an inactive child keeps its look";
}

}  // namespace
}  // namespace game::features::chests
