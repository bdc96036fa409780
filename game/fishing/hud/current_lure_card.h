#pragma once
// The animated card of the lure equipped in the location: each time it
// starts to show, its presenter fills it with the equipped lure.
#include <memory>
#include <string_view>

#include "game/ui/hub_faces.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/disposable.h"
#include "platform/ui/animator.h"

namespace Quellbay::Utils {
class SortingOrderOverrider;
}
namespace game::player_state {
class IEquippedLureCardsData;
class LureCardData;
}  // namespace game::player_state

namespace game::fishing {

class CurrentLureCardView : public ui::BaseViewController,
                            public ui::ILureCardView,
                            public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* ShowState = "Show";
  static constexpr const char* HideState = "Hide";

  // Editor-set.
  std::shared_ptr<ui::ILureCardView> _lureCardView;
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<Quellbay::Utils::SortingOrderOverrider> _sortingOrderOverrider;
  const std::shared_ptr<Quellbay::Utils::SortingOrderOverrider>& SortingOrderOverrider() const {
    return _sortingOrderOverrider;
  }

  void SetData(std::shared_ptr<const player_state::LureCardData> card) override;
  // The end event of the hide animation.
  void OnHideAnimationEnd();
  void OnAnimationEvent(std::string_view functionName) override {
    if (functionName == "OnHideAnimationEnd") OnHideAnimationEnd();
  }

 protected:
  void StartShowAnimation() override;
  void StartHideAnimation(bool skipAnimation) override;
  // A copy (a popup layout's own card) plays and draws with its own parts.
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class CurrentLureCardPresenter final {
 public:
  using Dependencies = platform::di::Deps<CurrentLureCardView, player_state::IEquippedLureCardsData>;
  CurrentLureCardPresenter(std::shared_ptr<CurrentLureCardView> view,
                           std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData);
  ~CurrentLureCardPresenter();

 private:
  std::shared_ptr<CurrentLureCardView> _view;
  std::shared_ptr<player_state::IEquippedLureCardsData> _equippedLureCardsData;
  platform::DisposablePtr _startShow;
};

class CurrentLureCardInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<CurrentLureCardView> _currentLureCardView;
  void InstallBindings() override;
};

}  // namespace game::fishing
