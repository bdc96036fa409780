#pragma once
// A compact screen of one lure card: its best catch, the price and the
// experience of its next level, an upgrade button and a back button. The
// first press of either makes the screen busy until the card is cleared or
// the upgrade is reported failed; a reported upgrade shows the new card,
// plays the effects, flies the experience icon to the level bar and hides.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/cards/lure_card_data.h"
#include "game/ui/model_view_controllers.h"
#include "platform/system/event.h"

namespace platform::ui {
class Button;
class Canvas;
class ParticleSystem;
class Text;
}  // namespace platform::ui
namespace game::player_state {
class ICardsUpgradeSystem;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class BaseCardView;
class IStarsListController;
class ResourcesModelViewController;
class VisualItemMover;
}  // namespace game::ui
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::features::cards_menu {

class UpgradeButtonController;

struct LureStatModel {
  std::string Value;
  // Empty: no next value shown.
  std::string NextValue;
};

class LureStat : public ui::SimpleModelViewController<LureStatModel> {
 public:
  LureStat() = default;
  LureStat(const LureStat& other);

  // Editor-set.
  std::shared_ptr<platform::ui::Text> _valueText;
  std::shared_ptr<platform::ui::Text> _nextValueText;

  using SimpleModelViewController::UpdateModel;
  void UpdateModel(LureStatModel model) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class ExpLureStat final : public LureStat {
 public:
  ExpLureStat() = default;
  ExpLureStat(const ExpLureStat& other) = default;
};

struct LureStatsViewModel {
  player_state::LureCardPtr Card;
};

// The weight, health and probability rows keep what the template shows; the
// experience row names the next level's experience when it can be bought.
class LureStatsModelViewController final : public ui::SimpleModelViewController<LureStatsViewModel> {
 public:
  LureStatsModelViewController() = default;
  LureStatsModelViewController(const LureStatsModelViewController& other);

  // Editor-set.
  std::shared_ptr<LureStat> _weight;
  std::shared_ptr<LureStat> _health;
  std::shared_ptr<ExpLureStat> _experience;
  std::shared_ptr<LureStat> _probability;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem);

  using SimpleModelViewController::UpdateModel;
  void UpdateModel(LureStatsViewModel viewModel) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
};

class LureUpgradeScreen final : public ui::ModelViewController<player_state::LureCardPtr> {
 public:
  static constexpr float DefaultHideDelayAfterUpgrade = 0.5f;
  // The best stars are shown out of this many, whatever the game's limit.
  static constexpr int32_t BestStarsShown = 10;

  LureUpgradeScreen() = default;
  // A copy keeps the editor values only.
  LureUpgradeScreen(const LureUpgradeScreen& other);

  // Editor-set; the stars row and the icon mover may be absent.
  std::shared_ptr<platform::ui::Button> _backButton;
  std::shared_ptr<platform::ui::Button> _upgradeButton;
  std::shared_ptr<UpgradeButtonController> _upgradeButtonView;
  std::shared_ptr<ui::BaseCardView> _cardView;
  std::shared_ptr<LureStatsModelViewController> _statsBlock;
  std::shared_ptr<ui::VisualItemMover> _expIconMover;
  std::shared_ptr<ui::IStarsListController> _starsList;
  std::shared_ptr<platform::ui::Text> _starsText;
  std::shared_ptr<platform::ui::Text> _bestPointsText;
  std::vector<std::shared_ptr<platform::ui::ParticleSystem>> _upgradeEffects;
  std::shared_ptr<platform::ui::Canvas> _canvas;
  float hideDelayAfterUpgrade = DefaultHideDelayAfterUpgrade;

  platform::Event<> BackButtonClicked;
  platform::Event<const player_state::LureCardPtr&> UpgradeButtonClicked;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::ResourcesModelViewController> resourcesController,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                 std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem);

  using BaseViewController::Hide;
  void Show() override;
  void Hide(bool skipAnimation) override;

  // The upgrade of the shown card succeeded with `card`.
  void OnUpgraded(player_state::LureCardPtr card);
  void OnUpgradeFailed() { _isBusy = false; }
  // Runs `action` unless the screen is busy, which it then becomes.
  void ProcessInput(const std::function<void()>& action);
  bool IsBusy() const { return _isBusy; }

 protected:
  void OnDataAssigned() override;
  void OnDataCleared() override { _isBusy = false; }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnBackButton();
  void OnUpgradeButton();
  void OnExperienceArrived();
  // The icon and the delay may outlive the screen.
  std::weak_ptr<LureUpgradeScreen> Weak();

  std::shared_ptr<ui::ResourcesModelViewController> _resourcesController;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  bool _isBusy = false;
};

}  // namespace game::features::cards_menu
