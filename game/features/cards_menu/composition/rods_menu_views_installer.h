#pragma once
// The rods popup's own installer: binds the popup's views into the popup's
// container, the rods tab type for the tab bar, and the sub-view entries by
// which the presenters find their views; then injects the popup's views
// from that container.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::features::cards_menu {

class ArrowsNavigationView;
class CardsMenuTabsView;
class NewAreaSectionView;
class Rod3dItemRender;
class RodBestScoreSectionView;
class RodCardListView;
class RodInfoSectionView;
class RodParametersView;
class RodsRootView;
class RodTotalScoreSectionView;

class RodsMenuViewsInstaller final : public platform::engine::MonoInstaller {
 public:
  RodsMenuViewsInstaller() = default;
  RodsMenuViewsInstaller(const RodsMenuViewsInstaller&) = default;

  // Editor-set.
  std::shared_ptr<RodsRootView> _rodsRootView;
  std::shared_ptr<CardsMenuTabsView> _cardsMenuTabsView;
  std::shared_ptr<Rod3dItemRender> _rod3dItemRender;
  std::shared_ptr<RodCardListView> _rodCardListView;
  std::shared_ptr<RodInfoSectionView> _rodInfoSectionView;
  std::shared_ptr<RodParametersView> _rodParametersView;
  std::shared_ptr<NewAreaSectionView> _newAreaSectionView;
  std::shared_ptr<RodBestScoreSectionView> _rodBestScoreSectionView;
  std::shared_ptr<RodTotalScoreSectionView> _rodTotalScoreSectionView;
  std::shared_ptr<ArrowsNavigationView> _arrowsNavigationView;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::cards_menu
