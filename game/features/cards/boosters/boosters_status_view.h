#pragma once
// The boosters strip shown over other screens when boosters are received:
// the five slots with the amounts of the moment it was shown, and an icon
// that flies from the reward into its booster's slot. Its caller shows it,
// waits while AnimInProgress and hides it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/cards/boosters_faces.h"
#include "game/ui/view_controllers.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/disposable.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::services::dynamic_assets {
class BoosterSpriteProvider;
}

namespace game::features::cards {

class BoosterSlotViewController;

// Copies of the installer's icon template, switched off while idle and
// destroyed when the pool is emptied.
class BoosterIconPool final : public platform::di::MemoryPool<platform::ui::Image> {
 protected:
  void OnSpawned(platform::ui::Image& icon) override { icon.gameObject().SetActive(true); }
  void OnDespawned(platform::ui::Image& icon) override { icon.gameObject().SetActive(false); }
  void OnDestroyed(platform::ui::Image& icon) override;
};

class BoostersStatusView final : public ui::BaseViewController, public platform::ui::IAnimationEventReceiver {
 public:
  using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;
  static constexpr const char* ShownParameter = "Shown";
  // The clip event at the end of the hide animation.
  static constexpr const char* HideAnimationEnd = "OnHideAnimationEnd";

  // Set in the layout.
  std::shared_ptr<BoosterSlotViewController> _weight, _chances, _sonar, _speed, _luck;
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;
  std::shared_ptr<Quellbay::Utils::SortingOrderOverrider> _sortingOrderOverrider;
  std::shared_ptr<platform::ui::Animator> _animator;
  float _delayBeforeBoosterFly = 0.5f;
  float _animDuration = 0.5f;
  platform::engine::AnimationCurve _scaleCurve = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> boosterSpriteProvider,
                 std::shared_ptr<BoosterIconPool> iconPool);

  bool AnimInProgress() const { return _animInProgress; }
  const std::shared_ptr<Quellbay::Utils::SortingOrderOverrider>& SortingOrderOverrider() const {
    return _sortingOrderOverrider;
  }

  // Fire and forget: flies the booster's icon from `origin` into its slot.
  platform::async::Task<> ReceiveBoostersAnimationAsync(std::shared_ptr<platform::engine::RectTransform> origin,
                                                        BoosterTypeEnum type);
  // A type without a slot is ignored.
  void UpdateBoosterData(const player_state::BoosterData& data);
  // Null for a type without a slot.
  std::shared_ptr<platform::engine::RectTransform> GetBoosterSlotRectTransform(BoosterTypeEnum type) const;
  void LockInput();
  void UnLockInput();

  void OnAnimationEvent(std::string_view functionName) override;

 protected:
  void StartShowAnimation() override;
  void StartHideAnimation(bool skipAnimation) override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<BoosterSlotViewController> Slot(BoosterTypeEnum type) const;
  void OnHideAnimationEnded();

  std::shared_ptr<services::dynamic_assets::BoosterSpriteProvider> _boosterSpriteProvider;
  std::shared_ptr<BoosterIconPool> _iconPool;
  bool _animInProgress = false;
  bool _waitingForHideEnd = false;
};

// Fills the strip with the service's records each time it starts to show.
class BoostersStatusPresenter final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<BoostersStatusView, player_state::IBoostersService>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  BoostersStatusPresenter(std::shared_ptr<BoostersStatusView> view,
                          std::shared_ptr<player_state::IBoostersService> boostersService);
  ~BoostersStatusPresenter() override { Dispose(); }
  void Dispose() override;

 private:
  std::shared_ptr<BoostersStatusView> _view;
  std::shared_ptr<player_state::IBoostersService> _boostersService;
  platform::DisposablePtr _startShow;
};

class BoostersStatusInstaller final : public platform::engine::MonoInstaller {
 public:
  static constexpr std::size_t IconPoolSize = 5;

  // Set in the layout.
  std::shared_ptr<BoostersStatusView> _boostersStatusView;
  std::shared_ptr<platform::ui::Image> _iconTemplate;

  void InstallBindings() override;
};

}  // namespace game::features::cards
