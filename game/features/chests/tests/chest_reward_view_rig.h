#pragma once
// The chest opening screen of the layout as its tests drive it: animations
// without clips, so that nothing ends but what the test ends; card pools and
// simple card factories that make bare views; the flights stepped once per
// frame; the panels' currencies and boosters faces recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/opening/chest_reward_layout.h"
#include "game/features/chests/opening/chest_reward_panels_view.h"
#include "game/features/chests/opening/chest_reward_view.h"
#include "game/features/chests/opening/turn_rod_into_parts_view.h"
#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/testing/given_claim_view_settings.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/analytics/testing/recording_development_log.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/ui/cards/card_view_factories.h"
#include "game/ui/flying_items/flying_item_runner.h"
#include "game/ui/rewards_claim/fly_icons.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/error_sink.h"
#include "platform/reactive/frame_tick.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::chests::testing {

using ::Common::Base::Types::Structs::ItemValue;
using player_state::ItemRarity;
using player_state::SimpleCardType;

class TestChestFlow final : public player_state::IChestFlowSettings {
 public:
  float HideDelay() const override { return 0.05f; }
  player_state::FlySettings FlyToPanel() const override { return {0.05f, Quellbay::Utils::EasingFunctions::Linear, 0, 1}; }
  float FlyIconsDelay() const override { return 0; }
  float FlyToPanelDelay() const override { return 0.05f; }
  double ShowPanelDuration() const override { return 0.05; }
  float BackgroundFadeDuration() const override { return 0.05f; }
  player_state::DiagonalSpreadSettings FlyToGrid() const override {
    return {{10, 5}, {0.2f, Quellbay::Utils::EasingFunctions::Linear, 0, 0.5f}};
  }
  float FlyToGridDelay() const override { return 0.1f; }
  int32_t GetCurrenciesIconsCount(int32_t) const override { return 1; }
  int32_t GetBoostersIconsCount(int32_t) const override { return 1; }
  float RodCardMovingToCenterDuration() const override { return 0.1f; }
  float DelayBeforeCardsDisappear() const override { return 0; }
  float DelayAfterCardsDisappear() const override { return 0.1f; }
};
class NoIconLooks final : public player_state::IBoosterIconSettings, public player_state::ICurrenciesIconSettings {
 public:
  player_state::MaterialPtr GetHighlightMaterial(player_state::BoosterTypeEnum) const override { return nullptr; }
  player_state::SpritePtr GetCurrenciesSprite(player_state::CurrencyItemType) const override { return nullptr; }
};
class NoBoosterSprites final : public ui::BoostersIconsSpawner::SpriteSource {
 public:
  platform::async::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(services::dynamic_assets::BoosterSpriteKey) override {
    co_return nullptr;
  }
  void Dispose() override {}
};
class QuietCurrenciesPanel final : public ui::ICurrenciesClaimPanel {
 public:
  void ShowPanelFor(const std::vector<ItemValue>&) override {}
  void HidePanel() override {}
  void ToggleIconHighlight(const ItemValue&) override {}
  std::shared_ptr<engine::GameObject> GetTarget(player_state::CurrencyItemType) const override { return target; }
  std::shared_ptr<engine::GameObject> target = engine::GameObject::Create("CurrencyTarget");
};
class QuietBoostersPanel final : public ui::IBoostersClaimPanel {
 public:
  void ShowPanel() override {}
  void HidePanel() override {}
  void UpdateData(const std::vector<player_state::BoosterDataPtr>&) override {}
  std::shared_ptr<engine::GameObject> GetTarget(player_state::BoosterTypeEnum) const override { return target; }
  std::shared_ptr<engine::GameObject> target = engine::GameObject::Create("BoosterTarget");
};

class CountingAudio final : public fishing::FishingGameUiAudioSystem {
 public:
  CountingAudio() : FishingGameUiAudioSystem(nullptr) {}
  void PlayCardFlip() override { ++flips; }
  void PlayChestOpen() override { ++opens; }
  int flips = 0, opens = 0;
};
inline std::shared_ptr<platform::ui::Text> AmountText(engine::GameObject& card) {
  auto text = engine::GameObject::Create("Amount", &card.transform());
  text->AddComponent<engine::RectTransform>();
  return text->AddComponent<platform::ui::Text>();
}

// Bare copies of a card template, named as copies are.
template <class TView>
class BareCards final : public platform::di::IFactory<TView> {
 public:
  explicit BareCards(std::string name) : _name(std::move(name)) {}
  std::shared_ptr<TView> Create() override {
    auto object = engine::GameObject::Create(_name + "(Clone) ");
    object->AddComponent<engine::RectTransform>();
    auto card = object->AddComponent<TView>();
    card->_amountText = AmountText(*object);
    made.push_back(card);
    return card;
  }
  std::vector<std::shared_ptr<TView>> made;

 private:
  std::string _name;
};
template <class TPool, class TView>
std::shared_ptr<TPool> BarePool(const std::string& name) {
  auto pool = std::make_shared<TPool>();
  pool->Configure({}, [name] {
    auto object = engine::GameObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    auto view = object->AddComponent<TView>();
    view->_amountText = AmountText(*object);
    return view;
  });
  return pool;
}

inline player_state::LureCardPtr LureOf(int16_t id, ItemRarity rarity = ItemRarity::Common) {
  return std::make_shared<const player_state::LureCardData>(0, id, rarity, "", "", "", "", true, false, 1, 1, nullptr, 0, "1", "",
                                                            player_state::LureUpgradeInfo{}, player_state::LureStatsRange{},
                                                            player_state::LureHighScoresInfo{}, player_state::LureFishingZoneInfo{});
}

inline ChestCardCompositionPtr Lure(int16_t id, int32_t amount = 1, ItemRarity rarity = ItemRarity::Common) {
  return std::make_shared<ChestCardComposition>(LureOf(id, rarity), amount);
}
inline ChestCardCompositionPtr Rod(int16_t id) {
  return std::make_shared<ChestCardComposition>(player_state::testing::MakeRodCard(id), 1);
}
inline ChestCardCompositionPtr Simple(SimpleCardType type, int32_t id, int32_t amount) {
  return std::make_shared<ChestCardComposition>(player_state::SimpleCardData{type, id, amount}, amount);
}
inline std::vector<ChestCardCompositionPtr> Lures(int count) {
  std::vector<ChestCardCompositionPtr> cards;
  for (int i = 0; i < count; ++i) cards.push_back(Lure(static_cast<int16_t>(i + 1)));
  return cards;
}

// The screen with everything it takes, over the frames of its owner.
class ChestRewardViewRig {
 public:
  using LurePool = ui::BottomPivotCardPool<ui::LureCardView>;
  using RodPool = ui::BottomPivotCardPool<ui::RodCardView>;

  explicit ChestRewardViewRig(engine::FrameDriver& driver) : frames(driver) {
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
    claimSettings.chest = flow;
    claimSettings.boosterIcons = looks;
    claimSettings.currencyIcons = looks;
    ChestRewardLayoutTuning tuning;
    tuning.ChestFallLength = tuning.ChestOpenLength = tuning.ChestMoveLength = tuning.DeckShowLength = tuning.DeckHideLength = 0;
    tuning.ChestModels = {"chest_wooden", "chest_golden"};
    view = BuildChestRewardView(nullptr, tuning);
    root = engine::SharedOf(view->gameObject());
    view->_chestRewardPanelsView->_currenciesPanel = currenciesPanel;
    view->_chestRewardPanelsView->_boostersPanel = boostersPanel;
    Configure(*groups, [] { return engine::GameObject::Create("Group")->AddComponent<ui::FlyIconGroup>(); });
    Configure(*boosterIcons, [] { return engine::GameObject::Create("BoosterIcon")->AddComponent<ui::FlyIcon>(); });
    Configure(*currencyIcons, [] { return engine::GameObject::Create("CurrencyIcon")->AddComponent<ui::FlyIcon>(); });
    view->_chestRewardPanelsView->Construct(std::make_shared<NoBoosterSprites>(), boosterIcons, currencyIcons, groups, claimSettings,
                                            lurePool, rodPool, reset->Token());
    view->_turnRodIntoPartsView->Construct(reset->Token(), claimSettings);
    view->Init(Localisation(), lurePool, rodPool, softCards, hardCards, boosterCards, rodPartCards, runner, audio, haptics,
               std::make_shared<player_state::testing::GivenClaimViewSettings>(claimSettings), dtd->Logger(), reset);
    flights = platform::reactive::FrameTick::Register([runner = runner] { runner->Tick(); });
    view->OnReadyToClaim.Add([this] { ++readyToClaim; });
    view->OnRewardsClaimed.Add([this] { ++claimed; });
    view->OnShowSceneRequested.Add([this] { ++sceneRequests; });
  }
  ~ChestRewardViewRig() {
    if (flights) flights->Dispose();
    frames.Step(2);
    platform::async::SetErrorSink({});
  }
  ChestRewardViewRig(const ChestRewardViewRig&) = delete;
  ChestRewardViewRig& operator=(const ChestRewardViewRig&) = delete;
  template <class TPool, class TMake>
  static void Configure(TPool& pool, TMake make) {
    pool.Configure([make] {
      auto component = make();
      component->gameObject().template AddComponent<engine::RectTransform>();
      return engine::SharedOf(component->gameObject());
    });
  }

  // The screen shows and starts the chest, as the presenter does.
  void Open(std::vector<ChestCardCompositionPtr> cards, std::string chestId = "chest_golden",
            std::optional<RodToPartsData> rodToParts = std::nullopt) {
    root->SetActive(true);
    auto data = std::make_shared<ChestRewardViewData>();
    data->ChestId = std::move(chestId);
    data->Cards = std::move(cards);
    data->RodToParts = std::move(rodToParts);
    view->SetData(data);
  }
  void Tap() { view->_continueButton->Click(); }
  // The animation that the step waits for ends.
  void ChestEnds() { view->ChestAnimator()->gameObject().GetComponent<Quellbay::Utils::AnimationEvents>()->OnComplete(); }
  void MoveEnds() { view->_chestMoveEvents->OnComplete(); }
  void DeckEnds() { view->_cardsEvents->OnComplete(); }
  // Falls, opens and moves aside by the animations alone; the first pack comes in.
  void OpenByAnimations() {
    ChestEnds();
    Tap();
    ChestEnds();
    MoveEnds();
    DeckEnds();
  }
  // Steps until the pack that came in has flipped.
  bool UntilFlipped(size_t flips) {
    return frames.StepUntil([&] { return FlipCount(0) >= flips; }, 10);
  }
  bool UntilReadyToClaim() { return frames.StepUntil([&] { return readyToClaim > 0; }, 200, 0.01f); }
  size_t FlipCount(size_t slot) const {
    const auto& history = view->_cardsInDeckContainers.at(slot).CardVFX->TriggerHistory();
    return static_cast<size_t>(std::count(history.begin(), history.end(), std::string(ChestRewardView::FlipTrigger)));
  }
  size_t DeckTriggers(const std::string& trigger) const {
    const auto& history = view->_cardsAnimator->TriggerHistory();
    return static_cast<size_t>(std::count(history.begin(), history.end(), trigger));
  }
  bool Shown(const std::shared_ptr<engine::Component>& part) const { return part->gameObject().activeSelf(); }
  const std::string& Counter() const { return view->_leftToOpenLabel->text(); }
  std::vector<std::string> HolderNames() const {
    std::vector<std::string> names;
    for (const auto& holder : view->ScrollHolders()) names.push_back(holder->gameObject().name());
    return names;
  }

  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> gameLog = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  engine::ScopedLogCapture engineLog;
  std::vector<std::exception_ptr> unhandled;
  engine::FrameDriver& frames;
  std::shared_ptr<platform::async::CancellationTokenSource> reset = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<TestChestFlow> flow = std::make_shared<TestChestFlow>();
  std::shared_ptr<NoIconLooks> looks = std::make_shared<NoIconLooks>();
  player_state::testing::GivenClaimViewSettings claimSettings;
  std::shared_ptr<LurePool> lurePool = BarePool<LurePool, ui::LureCardView>("LureCard");
  std::shared_ptr<RodPool> rodPool = BarePool<RodPool, ui::RodCardView>("RodCard");
  std::shared_ptr<BareCards<ui::CurrencyCardController>> softCards =
      std::make_shared<BareCards<ui::CurrencyCardController>>("SoftCurrencyCard");
  std::shared_ptr<BareCards<ui::CurrencyCardController>> hardCards =
      std::make_shared<BareCards<ui::CurrencyCardController>>("HardCurrencyCard");
  std::shared_ptr<BareCards<ui::BoosterCardController>> boosterCards = std::make_shared<BareCards<ui::BoosterCardController>>("BoosterCard");
  std::shared_ptr<BareCards<ui::RodPartCardController>> rodPartCards = std::make_shared<BareCards<ui::RodPartCardController>>("RodPartCard");
  std::shared_ptr<ui::FlyingItemRunner> runner = std::make_shared<ui::FlyingItemRunner>();
  std::shared_ptr<CountingAudio> audio = std::make_shared<CountingAudio>();
  std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> haptics =
      std::make_shared<services::app_services::testing::RecordingVibrationSystem>();
  std::shared_ptr<services::analytics::testing::RecordingDevelopmentLog> dtd = std::make_shared<services::analytics::testing::RecordingDevelopmentLog>();
  std::shared_ptr<QuietCurrenciesPanel> currenciesPanel = std::make_shared<QuietCurrenciesPanel>();
  std::shared_ptr<QuietBoostersPanel> boostersPanel = std::make_shared<QuietBoostersPanel>();
  std::shared_ptr<ui::FlyIconGroupPool> groups = std::make_shared<ui::FlyIconGroupPool>();
  std::shared_ptr<ui::BoostersIconPool> boosterIcons = std::make_shared<ui::BoostersIconPool>();
  std::shared_ptr<ui::CurrenciesIconPool> currencyIcons = std::make_shared<ui::CurrenciesIconPool>();
  std::shared_ptr<ChestRewardView> view;
  std::shared_ptr<engine::GameObject> root;
  platform::DisposablePtr flights;
  int readyToClaim = 0, claimed = 0, sceneRequests = 0;
};

namespace detail {
struct OwnFrames {
  engine::FrameDriver ownFrames;
};
}  // namespace detail

class ChestRewardViewTest : public ::testing::Test, private detail::OwnFrames, public ChestRewardViewRig {
 protected:
  ChestRewardViewTest() : ChestRewardViewRig(ownFrames) {}
};

}  // namespace game::features::chests::testing
