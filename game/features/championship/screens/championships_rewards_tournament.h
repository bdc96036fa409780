#pragma once
// The championship rewards popup: the player's points, place and avatar, the
// reward's picture and amount, and the claim button. The claim asks the
// server for the rewards, plays the matching presentation (the chest
// opening, a claim flow, or a flight to the hub), closes the popup and goes
// back to the main page.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/features/championship/championship_records.h"
#include "game/ui/presenters.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/event.h"

namespace platform::engine {
class GameObject;
class RectTransform;
class Sprite;
}  // namespace platform::engine
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui
namespace Quellbay::Utils {
template <class T>
class ICrossSceneProvider;
}
namespace game::player_state {
class IChestRewardModel;
class IChestRewardModelEvents;
class IRewardsClaimSystem;
class IUserInventoryReader;
}  // namespace game::player_state
namespace game::services::balancing {
class IChestBalancingProvider;
}
namespace game::services::dynamic_assets {
class ChestSpriteProvider;
class ItemSpriteProvider;
}  // namespace game::services::dynamic_assets
namespace game::ui {
class IAvatarProvider;
class IUiItemsFlyMechanicsService;
class ScreenDataLayer;
}  // namespace game::ui

namespace game::features::championship {

class IChampionshipData;
class IChampionshipRewardsSystem;

class ChampionshipsRewardsTournamentView final : public ui::BaseAsyncView {
 public:
  using SpritePtr = std::shared_ptr<platform::engine::Sprite>;

  ChampionshipsRewardsTournamentView() = default;
  ChampionshipsRewardsTournamentView(const ChampionshipsRewardsTournamentView& other);

  platform::Event<> OnClaim;

  bool InputLocked() const;
  // The claim button is interactable exactly while unlocked.
  void SetInputLocked(bool value);
  void SetPointsAndPlace(int32_t points, int32_t place);
  void SetAvatar(SpritePtr sprite);
  void SetRewardSprite(SpritePtr sprite, SpritePtr reflection);
  // Where reward flights start.
  std::shared_ptr<platform::engine::RectTransform> GetRewardImage();
  void SetAmount(std::optional<int32_t> amount);

  // Editor-set.
  std::shared_ptr<platform::ui::Text> _placeText;
  std::shared_ptr<platform::ui::Text> _pointsText;
  std::shared_ptr<platform::ui::Button> _claimButton;
  std::shared_ptr<platform::ui::Image> _rewardImage;
  std::shared_ptr<platform::ui::Image> _rewardReflection;
  std::shared_ptr<platform::ui::Image> _avatarImage;
  std::shared_ptr<platform::ui::Text> _amountText;

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::DisposablePtr _claimSubscription;
};

class ChampionshipsRewardsTournamentPresenter final : public ui::BasePresenter<ChampionshipsRewardsTournamentView> {
 public:
  using FlyMechanicsProvider = Quellbay::Utils::ICrossSceneProvider<ui::IUiItemsFlyMechanicsService>;
  using Dependencies =
      platform::di::Deps<IChampionshipData, player_state::IUserInventoryReader, ui::IAvatarProvider,
                         services::dynamic_assets::ItemSpriteProvider, services::dynamic_assets::ChestSpriteProvider,
                         player_state::IChestRewardModel, player_state::IChestRewardModelEvents, ui::ScreenDataLayer,
                         FlyMechanicsProvider, IChampionshipRewardsSystem, services::balancing::IChestBalancingProvider,
                         player_state::IRewardsClaimSystem, platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<ui::IPresenter, platform::IDisposable>;

  static constexpr int64_t ClaimLockMilliseconds = 1500;
  static constexpr int64_t ChestHideDelayMilliseconds = 500;

  ChampionshipsRewardsTournamentPresenter(
      std::shared_ptr<IChampionshipData> championshipData, std::shared_ptr<player_state::IUserInventoryReader> inventory,
      std::shared_ptr<ui::IAvatarProvider> avatarProvider, std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> itemSprites,
      std::shared_ptr<services::dynamic_assets::ChestSpriteProvider> chestSprites,
      std::shared_ptr<player_state::IChestRewardModel> chestRewardModel,
      std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents,
      std::shared_ptr<ui::ScreenDataLayer> screenDataLayer, std::shared_ptr<FlyMechanicsProvider> flyMechanics,
      std::shared_ptr<IChampionshipRewardsSystem> rewardsSystem,
      std::shared_ptr<services::balancing::IChestBalancingProvider> chestBalancing,
      std::shared_ptr<player_state::IRewardsClaimSystem> rewardsClaimSystem,
      std::shared_ptr<platform::async::CancellationTokenSource> applicationToken);
  ~ChampionshipsRewardsTournamentPresenter() override;

  // True for a result with a reward; otherwise an error line and a non-fatal report.
  static bool ValidateResult(const std::optional<ChampionshipResult>& result);
  // The claim as the button starts it; its failure is the task's.
  platform::async::Task<> ClaimHandler();

 protected:
  void SetView(const std::shared_ptr<ChampionshipsRewardsTournamentView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<ChampionshipsRewardsTournamentView>& view) override;

 private:
  platform::async::Task<> UnlockClaimAfterDelay(std::weak_ptr<ChampionshipsRewardsTournamentView> view, uint64_t showing);
  platform::async::Task<> LoadRewardPicture(std::weak_ptr<ChampionshipsRewardsTournamentView> view, ItemValue reward);
  platform::async::Task<> PresentClaim(std::shared_ptr<ChampionshipsRewardsTournamentView> view, ItemValue predicted,
                                       std::vector<ItemValue> granted);
  void CloseToMainPage(ChampionshipsRewardsTournamentView& view);

  std::shared_ptr<IChampionshipData> _championshipData;
  std::shared_ptr<player_state::IUserInventoryReader> _inventory;
  std::shared_ptr<ui::IAvatarProvider> _avatarProvider;
  std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> _itemSprites;
  std::shared_ptr<services::dynamic_assets::ChestSpriteProvider> _chestSprites;
  std::shared_ptr<player_state::IChestRewardModel> _chestRewardModel;
  std::shared_ptr<player_state::IChestRewardModelEvents> _chestRewardModelEvents;
  std::shared_ptr<ui::ScreenDataLayer> _screenDataLayer;
  std::shared_ptr<FlyMechanicsProvider> _flyMechanics;
  std::shared_ptr<IChampionshipRewardsSystem> _rewardsSystem;
  std::shared_ptr<services::balancing::IChestBalancingProvider> _chestBalancing;
  std::shared_ptr<player_state::IRewardsClaimSystem> _rewardsClaimSystem;
  std::shared_ptr<platform::async::CancellationTokenSource> _applicationToken;
  // Cleared when the presenter goes, so its running steps stop touching it.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  platform::DisposablePtr _claimSubscription;
  std::optional<ItemValue> _reward;
  uint64_t _showing = 0;
};

// The popup object's installer: binds its view, the sub-views provider and
// the view as the popup's own, then injects the popup's objects.
class ChampionshipsRewardsTournamentViewInstaller final : public platform::engine::MonoInstaller {
 public:
  ChampionshipsRewardsTournamentViewInstaller() = default;
  ChampionshipsRewardsTournamentViewInstaller(const ChampionshipsRewardsTournamentViewInstaller&) = default;

  void InstallBindings() override;

  // Editor-set.
  std::shared_ptr<ChampionshipsRewardsTournamentView> _baseView;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

inline constexpr const char* ChampionshipRewardPopupTournamentName = "ChampionshipRewardPopupTournament";

// The popup with its default widgets and installer, on an inactive root.
std::shared_ptr<platform::engine::GameObject> BuildChampionshipsRewardsTournamentLayout();
// Under the popup's catalogue address.
void RegisterChampionshipsRewardsTournamentTemplate();

}  // namespace game::features::championship
