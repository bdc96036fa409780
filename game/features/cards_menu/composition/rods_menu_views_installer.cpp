/*
 * Checks the popup's views, binds them in its container and requests their injection. Each view
 * goes in twice: by its type, for classes that take it directly, and as a sub-view entry, for the
 * presenters. When the popup is cloned, the view fields are remapped to the clone's objects, so
 * the bindings made there concern its own views.
 */
#include "game/features/cards_menu/composition/rods_menu_views_installer.h"

#include <optional>
#include <string>
#include <typeindex>

#include "game/features/cards_menu/cards_menu_tabs.h"
#include "game/features/cards_menu/item3d/arrows_navigation.h"
#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "game/features/cards_menu/new_area_section.h"
#include "game/features/cards_menu/rods/rod_card_list_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/rods/rod_score_sections.h"
#include "game/features/cards_menu/rods/rods_root_view.h"
#include "game/ui/mvpd_static_extensions.h"
#include "platform/engine/inject_after_install.h"
#include "platform/system/exceptions.h"

namespace game::features::cards_menu {

namespace {

namespace engine = platform::engine;
using Mvpd = ui::MvpdStaticExtensions;

// Turns a forgotten field into an error at install time that names it, for example
// "RodsMenuViewsInstaller has no _newAreaSectionView."
template <class T>
const std::shared_ptr<T>& Filled(const std::shared_ptr<T>& view, const char* name) {
  if (!view) throw platform::InvalidOperationException(std::string("RodsMenuViewsInstaller has no ") + name + ".");
  return view;
}

template <class T>
void BindView(platform::di::DiContainer& container, const std::shared_ptr<T>& view, const char* name) {
  container.Bind<T>().FromInstance(Filled(view, name));
}

// The key is the pointer's declared type, not the object's runtime type, so it has to be the same
// view type that the presenter's SubPresenterOn names.
template <class T>
void BindEntryByType(platform::di::DiContainer& container, const std::shared_ptr<T>& view) {
  Mvpd::BindSubViewInfo(container, view, std::nullopt, std::nullopt, std::type_index(typeid(T)));
}

}  // namespace

// The plain bindings come first and reject empty fields, so the entries further down are made from
// views known to exist.
void RodsMenuViewsInstaller::InstallBindings() {
  auto& container = Container();
  BindView(container, _rodsRootView, "_rodsRootView");
  BindView(container, _cardsMenuTabsView, "_cardsMenuTabsView");
  BindView(container, _rod3dItemRender, "_rod3dItemRender");
  BindView(container, _rodCardListView, "_rodCardListView");
  // Limited to the tab bar: other classes that ask for a CardsMenuTabType do not get this value.
  container.Bind<CardsMenuTabType>()
      .FromInstance(std::make_shared<CardsMenuTabType>(CardsMenuTabType::RodsTab))
      .WhenInjectedInto<CardsMenuTabsView>();
  BindView(container, _rodInfoSectionView, "_rodInfoSectionView");
  BindView(container, _rodParametersView, "_rodParametersView");
  BindView(container, _newAreaSectionView, "_newAreaSectionView");
  BindView(container, _rodBestScoreSectionView, "_rodBestScoreSectionView");
  BindView(container, _rodTotalScoreSectionView, "_rodTotalScoreSectionView");
  BindView(container, _arrowsNavigationView, "_arrowsNavigationView");

  Mvpd::BindsSubViewsProvider(container);
  // The root view is entered under a popup value and without a type; the entries below do the
  // reverse.
  Mvpd::BindSubViewInfo(container, _rodsRootView, ui::QuellbayPopups::Generic, std::nullopt, std::nullopt);
  BindEntryByType(container, _cardsMenuTabsView);
  BindEntryByType(container, _rod3dItemRender);
  BindEntryByType(container, _rodCardListView);
  BindEntryByType(container, _rodInfoSectionView);
  BindEntryByType(container, _rodParametersView);
  BindEntryByType(container, _newAreaSectionView);
  BindEntryByType(container, _rodBestScoreSectionView);
  BindEntryByType(container, _rodTotalScoreSectionView);
  BindEntryByType(container, _arrowsNavigationView);

  // The views take their services from the popup's container once every
  // binding of it is in.
  engine::InjectObjectAfterInstall(container, gameObject(), "RodsMenuViewsInstaller");
}

// The copy constructor copies the pointers, so a clone's fields start out on the source's views. A
// view field added to the class needs its line here as well as its binding and entry above.
void RodsMenuViewsInstaller::OnCloned(const engine::CloneMap& map) {
  MonoInstaller::OnCloned(map);
  map.Remap(_rodsRootView);
  map.Remap(_cardsMenuTabsView);
  map.Remap(_rod3dItemRender);
  map.Remap(_rodCardListView);
  map.Remap(_rodInfoSectionView);
  map.Remap(_rodParametersView);
  map.Remap(_newAreaSectionView);
  map.Remap(_rodBestScoreSectionView);
  map.Remap(_rodTotalScoreSectionView);
  map.Remap(_arrowsNavigationView);
}

}  // namespace game::features::cards_menu
