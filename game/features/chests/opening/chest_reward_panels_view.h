#pragma once
// The end of a chest opening: every won reward flies into the panel that
// shows what the player now owns, one kind after another. Lure and rod card
// views fly whole and go back to their pools; currencies and boosters turn
// into swarms of small icons; each panel lights up as its rewards land, and
// the panels hide once everything has arrived. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/rewards_claim/card_panels.h"
#include "game/ui/rewards_claim/claim_panel_faces.h"
#include "game/ui/rewards_claim/fly_icon_group.h"
#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "game/ui/rewards_claim/icon_movers.h"
#include "game/ui/rewards_claim/icon_spawners.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"

namespace platform::ui {
class Animator;
}

namespace game::features::chests {

class ChestRewardPanelsView final : public platform::engine::Component {
 public:
  static constexpr float DelayBetweenSwarms = 0.1f;
  using LurePool = platform::di::MemoryPool<ui::LureCardView>;
  using RodPool = platform::di::MemoryPool<ui::RodCardView>;
  using SimpleCardPtr = std::shared_ptr<ui::SimpleCardController>;

  ChestRewardPanelsView() = default;
  ChestRewardPanelsView(const ChestRewardPanelsView& other)
      : Component(other),
        _lurePanel(other._lurePanel),
        _rodPanel(other._rodPanel),
        _currenciesPanel(other._currenciesPanel),
        _boostersPanel(other._boostersPanel) {}

  // Editor-set.
  std::shared_ptr<ui::LureCardPanel> _lurePanel;
  std::shared_ptr<ui::RodCardPanel> _rodPanel;
  std::shared_ptr<ui::ICurrenciesClaimPanel> _currenciesPanel;
  std::shared_ptr<ui::IBoostersClaimPanel> _boostersPanel;

  // From the scene: the booster pictures, the icon pools, the claim settings,
  // the card pools and the application's lifetime.
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Hides the lure panel's lure object.
  void Construct(std::shared_ptr<ui::BoostersIconsSpawner::SpriteSource> boosterSprites, std::shared_ptr<ui::BoostersIconPool> iconPool,
                 std::shared_ptr<ui::CurrenciesIconPool> currenciesIconPool, std::shared_ptr<ui::FlyIconGroupPool> iconGroupPool,
                 const player_state::IRewardsClaimViewSettingsProvider& settings, std::shared_ptr<LurePool> lureCardPool,
                 std::shared_ptr<RodPool> rodCardPool, platform::async::CancellationToken cancellation);

  void UpdateLureCardPanel(const player_state::LureCardPtr& activeLure);
  void UpdateBoostersData(const std::vector<player_state::BoosterDataPtr>& boosters);
  // The whole flight: the panels show, the kinds fly, the panels hide. A
  // cancellation ends it with TaskCanceledException.
  platform::async::Task<> FlyToPanels(std::vector<std::shared_ptr<ui::LureCardView>> lures,
                                      std::vector<std::shared_ptr<ui::RodCardView>> rods, std::vector<SimpleCardPtr> simpleCards,
                                      platform::engine::Vector3 boostersPosition, platform::engine::Vector3 currenciesPosition);
  void HidePanels();
  // Stops the chest model's animator and fades every image of the model
  // (the animator's object and its active children) out.
  void HideBackground(platform::ui::Animator& chestAnimator);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  using Callback = std::function<void()>;
  platform::async::Task<> MoveIcons(platform::engine::Vector3 boostersPosition, platform::engine::Vector3 currenciesPosition);
  void MoveLures(const Callback& done);
  void MoveRods(const Callback& done);
  void MoveRodParts(const Callback& done);
  void MoveBoosters(platform::engine::Vector3 start, const Callback& done);
  void MoveCurrencies(platform::engine::Vector3 start, const Callback& done);
  void RodPanelCounterStep();
  ui::FlyData ToPanel(const std::shared_ptr<platform::engine::GameObject>& target) const;

  std::shared_ptr<ui::BoostersIconsSpawner::SpriteSource> _boosterSpriteProvider;
  std::shared_ptr<ui::BoostersIconPool> _iconPool;
  std::shared_ptr<ui::CurrenciesIconPool> _currenciesIconPool;
  std::shared_ptr<ui::FlyIconGroupPool> _iconGroupPool;
  std::shared_ptr<LurePool> _lureCardFactory;
  std::shared_ptr<RodPool> _rodCardFactory;
  std::shared_ptr<const player_state::IChestFlowSettings> _flowSettings;
  std::shared_ptr<const player_state::IBoosterIconSettings> _boosterIconSettings;
  std::shared_ptr<const player_state::ICurrenciesIconSettings> _currenciesIconSettings;
  platform::async::CancellationToken _cancellation;

  std::vector<SimpleCardPtr> _boosters;
  std::vector<SimpleCardPtr> _currencies;
  std::vector<SimpleCardPtr> _rodParts;
  std::vector<std::shared_ptr<ui::LureCardView>> _lures;
  std::vector<std::shared_ptr<ui::RodCardView>> _rods;
  // The flying objects of each kind, kept for the movers.
  std::vector<ui::UiObject> _lureIcons, _rodIcons, _rodPartIcons;
  int32_t _rodSelectorDestinationTweenCount = 0;
};

}  // namespace game::features::chests
