/*
 * Supplies fake services and a rig that together stand the chest reward screen up without its
 * scene: the fakes answer with constants, count calls or keep what they made, and the rig holds
 * them so that a test can read them after acting. A test calls Open, pushes the reveal on with
 * taps, animation ends and frames, and waits with the Until methods for steps that need further
 * frames. The frame driver is held by reference, so its owner has to outlive the rig.
 */
#pragma once
// The chest opening screen of the layout as its tests drive it: animations
// without clips, so that nothing ends but what the test ends; card pools and
// simple card factories that make bare views; the flights stepped once per
// frame; the panels' currencies and boosters faces recorded. Built in
// chest_reward_view_rig.cpp, so that the tests' units compile only what they
// reach.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/opening/chest_reward_view.h"
#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/testing/given_claim_view_settings.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/analytics/testing/recording_development_log.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/ui/cards/card_view_factories.h"
#include "game/ui/flying_items/flying_item_runner.h"
#include "game/ui/rewards_claim/claim_panel_faces.h"
#include "game/ui/rewards_claim/fly_icons.h"
#include "game/ui/rewards_claim/icon_spawners.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/disposable.h"
#include "platform/ui/widgets.h"

namespace game::features::chests::testing {

using ::Common::Base::Types::Structs::ItemValue;
using player_state::ItemRarity;
using player_state::SimpleCardType;

// Constants throughout, short enough for a claim to end well within the 4 s that the claim tests
// allow (400 frames of 0.01 s), yet mostly above zero, so that the steps still span frames and can
// be interrupted.
class TestChestFlow final : public player_state::IChestFlowSettings {
 public:
  float HideDelay() const override { return 0.05f; }
  player_state::FlySettings FlyToPanel() const override { return {0.05f, Quellbay::Utils::EasingFunctions::Linear, 0, 1}; }
  float FlyIconsDelay() const override { return 0; }
  float FlyToPanelDelay() const override { return 0.05f; }
  double ShowPanelDuration() const override { return 0.05; }
  float BackgroundFadeDuration() const override { return 0.05f; }
  // {10, 5} is the step between neighbours in a group: card k comes to rest at its target plus
  // (10k, 5k), the third card at (20, 10). The last 0.5f is the scale the cards end with.
  // GridPlace and the lure order test repeat these numbers and have to change with them.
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
  platform::async::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(services::dynamic_assets::BoosterSpriteKey) override;
  void Dispose() override {}
};
class QuietCurrenciesPanel final : public ui::ICurrenciesClaimPanel {
 public:
  void ShowPanelFor(const std::vector<ItemValue>&) override {}
  void HidePanel() override {}
  void ToggleIconHighlight(const ItemValue&) override {}
  // Every currency type gets the same object, made together with the panel, so icons of different
  // currencies all fly to one place.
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
  // The base gets a null argument; just the two overridden sounds are counted here, and the counts
  // run on over every chest that a test opens.
  CountingAudio() : FishingGameUiAudioSystem(nullptr) {}
  void PlayCardFlip() override { ++flips; }
  void PlayChestOpen() override { ++opens; }
  int flips = 0, opens = 0;
};
std::shared_ptr<platform::ui::Text> AmountText(engine::GameObject& card);

// Bare copies of a card template, named as copies are.
template <class TView>
class BareCards final : public platform::di::IFactory<TView> {
 public:
  explicit BareCards(std::string name) : _name(std::move(name)) {}
  std::shared_ptr<TView> Create() override {
    // The name carries a copy mark on purpose: the screen is expected to strip it, and
    // EveryShownAmountFollowsADoubling checks that "SoftCurrencyCard" is left.
    auto object = engine::GameObject::Create(_name + "(Clone) ");
    object->AddComponent<engine::RectTransform>();
    auto card = object->AddComponent<TView>();
    card->_amountText = AmountText(*object);
    // The shared pointer kept here leaves each view readable after the screen has let go of it,
    // until the factory itself goes.
    made.push_back(card);
    return card;
  }
  std::vector<std::shared_ptr<TView>> made;

 private:
  std::string _name;
};
player_state::LureCardPtr LureOf(int16_t id, ItemRarity rarity = ItemRarity::Common);
ChestCardCompositionPtr Lure(int16_t id, int32_t amount = 1, ItemRarity rarity = ItemRarity::Common);
ChestCardCompositionPtr Rod(int16_t id);
ChestCardCompositionPtr Simple(SimpleCardType type, int32_t id, int32_t amount);
std::vector<ChestCardCompositionPtr> Lures(int count);

// The screen with everything it takes, over the frames of its owner.
class ChestRewardViewRig {
 public:
  using LurePool = ui::BottomPivotCardPool<ui::LureCardView>;
  using RodPool = ui::BottomPivotCardPool<ui::RodCardView>;

  explicit ChestRewardViewRig(engine::FrameDriver& driver);
  ~ChestRewardViewRig();
  ChestRewardViewRig(const ChestRewardViewRig&) = delete;
  ChestRewardViewRig& operator=(const ChestRewardViewRig&) = delete;

  // The screen shows and starts the chest, as the presenter does.
  void Open(std::vector<ChestCardCompositionPtr> cards, std::string chestId = "chest_golden",
            std::optional<RodToPartsData> rodToParts = std::nullopt);
  void Tap();
  // The animation that the step waits for ends.
  void ChestEnds();
  // Each of these ends stands for one animator: the chest model, its move aside, the deck of
  // cards. Calling one whose step a tap has already run is allowed and must do nothing, which the
  // tests of late ends rely on.
  void MoveEnds();
  void DeckEnds();
  // Falls, opens and moves aside by the animations alone; the first pack comes in.
  void OpenByAnimations();
  // Steps until the pack that came in has flipped.
  bool UntilFlipped(size_t flips);
  bool UntilReadyToClaim();
  // Counted per deck slot, not per card: of twelve cards the second pack fills slots 0 to 3 only,
  // so slot 4 stays at one flip.
  size_t FlipCount(size_t slot) const;
  size_t DeckTriggers(const std::string& trigger) const;
  bool Shown(const std::shared_ptr<engine::Component>& part) const;
  const std::string& Counter() const;
  std::vector<std::string> HolderNames() const;

  // Members are released in reverse order of declaration: the flights, the root and the view go
  // first, while the pools, the log captures and these preferences still stand. Keep new members
  // that the view uses above it.
  platform::storage::ScopedPreferences preferences;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> gameLog;
  engine::ScopedLogCapture engineLog;
  std::vector<std::exception_ptr> unhandled;
  engine::FrameDriver& frames;
  std::shared_ptr<platform::async::CancellationTokenSource> reset;
  std::shared_ptr<TestChestFlow> flow;
  std::shared_ptr<NoIconLooks> looks;
  player_state::testing::GivenClaimViewSettings claimSettings;
  std::shared_ptr<LurePool> lurePool;
  std::shared_ptr<RodPool> rodPool;
  std::shared_ptr<BareCards<ui::CurrencyCardController>> softCards;
  std::shared_ptr<BareCards<ui::CurrencyCardController>> hardCards;
  std::shared_ptr<BareCards<ui::BoosterCardController>> boosterCards;
  std::shared_ptr<BareCards<ui::RodPartCardController>> rodPartCards;
  std::shared_ptr<ui::FlyingItemRunner> runner;
  std::shared_ptr<CountingAudio> audio;
  std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> haptics;
  std::shared_ptr<services::analytics::testing::RecordingDevelopmentLog> dtd;
  std::shared_ptr<QuietCurrenciesPanel> currenciesPanel;
  std::shared_ptr<QuietBoostersPanel> boostersPanel;
  std::shared_ptr<ui::FlyIconGroupPool> groups;
  std::shared_ptr<ui::BoostersIconPool> boosterIcons;
  std::shared_ptr<ui::CurrenciesIconPool> currencyIcons;
  std::shared_ptr<ChestRewardView> view;
  std::shared_ptr<engine::GameObject> root;
  platform::DisposablePtr flights;
  // The counts run on over all chests opened on one rig. A test that opens several sets
  // readyToClaim back to 0 before the next Open, so that the earlier chest's signal is not taken
  // for the new one's.
  int readyToClaim = 0, claimed = 0, sceneRequests = 0;
};

namespace detail {
// Bases are built in the order they are listed and destroyed in reverse. Holding the driver in a
// base of its own lets it exist before the rig takes a reference to it and outlive the rig; as a
// plain member of the fixture it would come too late and go too early.
struct OwnFrames {
  engine::FrameDriver ownFrames;
};
}  // namespace detail

// OwnFrames has to stay ahead of ChestRewardViewRig in this list. It is a private base, so tests
// reach the driver through the rig's `frames`.
class ChestRewardViewTest : public ::testing::Test, private detail::OwnFrames, public ChestRewardViewRig {
 protected:
  ChestRewardViewTest() : ChestRewardViewRig(ownFrames) {}
};

}  // namespace game::features::chests::testing
