#pragma once
// The rods tab's left and right arrows, shown while the tab is in hidden
// mode, stepping to the previous or next rod without wrapping.
#include <memory>

#include "game/ui/presenters.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

class RodsMenuVData;
class RodsMenuVSystem;

class ArrowsNavigationView final : public ui::BaseAsyncView {
 public:
  ArrowsNavigationView() = default;
  // A copy (Instantiate) starts with no listeners.
  ArrowsNavigationView(const ArrowsNavigationView& other)
      : BaseAsyncView(other), _buttonLeft(other._buttonLeft), _buttonRight(other._buttonRight) {}

  platform::Event<> OnLeft;
  platform::Event<> OnRight;

  void Awake() override;

  // Editor-set.
  std::shared_ptr<platform::ui::Button> _buttonLeft;
  std::shared_ptr<platform::ui::Button> _buttonRight;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    BaseAsyncView::OnCloned(map);
    map.Remap(_buttonLeft);
    map.Remap(_buttonRight);
  }
};

class ArrowNavigationPresenter final : public ui::BasePresenter<ArrowsNavigationView> {
 public:
  using Dependencies = platform::di::Deps<RodsMenuVSystem, RodsMenuVData>;
  ArrowNavigationPresenter(std::shared_ptr<RodsMenuVSystem> vSystem, std::shared_ptr<RodsMenuVData> vData)
      : _vSystem(std::move(vSystem)), _vData(std::move(vData)) {}

 protected:
  void SetView(const std::shared_ptr<ArrowsNavigationView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<ArrowsNavigationView>& view) override;

 private:
  const std::shared_ptr<RodsMenuVSystem> _vSystem;
  const std::shared_ptr<RodsMenuVData> _vData;
  platform::DisposablePtr _left;
  platform::DisposablePtr _right;
};

}  // namespace game::features::cards_menu
