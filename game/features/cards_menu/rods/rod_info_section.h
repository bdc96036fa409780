#pragma once
// The rods tab's info section: the selected rod's name, rarity tag, lock
// mark and favourite star. In hidden mode it slides down to a marker so that
// the rod and its statistics are in view, and back up when hidden mode ends.
#include <memory>
#include <string>

#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/animations/animation_managers.h"
#include "game/ui/presenters.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::ui {
class IRarityTag;
}

namespace game::features::cards_menu {

class RodsMenuVData;
class RodsMenuVSystem;

// The section's "Hidden" and "Shown" slides, besides the base fades: local Y
// only, from where the section stands to the marker's local Y, or back to
// where it stood before any of them.
class RodInfoSectionAnimationManager final : public ui::GenericMonoAnimationManager {
 public:
  static constexpr float SlideDuration = 0.4f;
  static constexpr float SlideCancelSeconds = 10;

  RodInfoSectionAnimationManager() = default;
  RodInfoSectionAnimationManager(const RodInfoSectionAnimationManager& other)
      : GenericMonoAnimationManager(other), _hiddenPosition(other._hiddenPosition) {}

  // Editor-set: where the section rests in hidden mode.
  std::shared_ptr<platform::engine::Transform> _hiddenPosition;

 protected:
  void AddAnimations() override;
  void OnCloned(const platform::engine::CloneMap& map) override {
    GenericMonoAnimationManager::OnCloned(map);
    map.Remap(_hiddenPosition);
  }
};

class RodInfoSectionView final : public ui::BaseAsyncView {
 public:
  RodInfoSectionView() = default;
  // A copy (Instantiate) keeps the elements and starts without listeners.
  RodInfoSectionView(const RodInfoSectionView& other);

  // Editor-set.
  std::shared_ptr<platform::ui::Toggle> _favoriteToggle;
  std::shared_ptr<platform::engine::GameObject> _lockedImage;
  std::shared_ptr<platform::ui::Text> _rodName;
  std::shared_ptr<ui::IRarityTag> _rarityTag;
  std::shared_ptr<RodInfoSectionAnimationManager> _animationManager;

  // The star's new state, on every change the player makes.
  platform::Event<bool> OnFavoritePress;

  // The rod's name; its rectangle takes the text's preferred size plus one
  // each way. (SetName is the component's own, the object's name.)
  void SetRodName(const std::string& name);
  void SetItemRarity(player_state::ItemRarity rarity);
  void SetLocked(bool locked);
  // Raises no OnFavoritePress.
  void SetFavorite(bool favorite);
  // A locked rod or a running request takes the star away altogether.
  void SetFavoriteInteractable(bool interactable);
  // "Hidden" or "Shown" as the view's current animation.
  void ToggleHiddenState(bool hidden);

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void FavoriteChanged(bool value) { OnFavoritePress(value); }
};

class RodsInfoSectionPresenter final : public ui::BasePresenter<RodInfoSectionView> {
 public:
  using Dependencies = platform::di::Deps<RodsMenuVData, RodsMenuVSystem>;
  RodsInfoSectionPresenter(std::shared_ptr<RodsMenuVData> vData, std::shared_ptr<RodsMenuVSystem> vSystem)
      : _vData(std::move(vData)), _vSystem(std::move(vSystem)) {}
  ~RodsInfoSectionPresenter() override;

 protected:
  void SetView(const std::shared_ptr<RodInfoSectionView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<RodInfoSectionView>& view) override;

 private:
  static void Refresh(RodInfoSectionView& view, const player_state::RodCardData& rod);

  const std::shared_ptr<RodsMenuVData> _vData;
  const std::shared_ptr<RodsMenuVSystem> _vSystem;
  platform::DisposablePtr _favoritePress;
};

}  // namespace game::features::cards_menu
