#pragma once
// The cards menu page's presenters: the lures tab's, and the rods tab's root
// presenter with its sub-presenters, each on its sub-view, in binding order.
// The presenters' dependencies are complete here, for the installer that
// binds them.
#include <tuple>

#include "game/features/cards/rods/rod_cards_red_dot_system.h"

#include "game/features/cards_menu/cards_menu_tabs.h"
#include "game/features/cards_menu/item3d/arrows_navigation.h"
#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "game/features/cards_menu/lures/lures_menu_presenter.h"
#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/features/cards_menu/new_area_section.h"
#include "game/features/cards_menu/rods/rod_card_list_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rod_parameters_presenter.h"
#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/rods/rod_score_sections.h"
#include "game/features/cards_menu/rods/rods_root_view.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/toolkit/input_lock.h"
#include "platform/di/di_container.h"

namespace game::features::cards_menu {

// The tab bar's presenter in its own container: its lures toggle activates
// the lures tab's entry of the page.
class RodsTabPresenterInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

struct CardsMenuPresenters {
  using LuresMenuPresenter = cards_menu::LuresMenuPresenter;
  using RodsRootViewPresenter = cards_menu::RodsRootViewPresenter;
  using RodsSubPresenters =
      std::tuple<ui::SubPresenterOn<CardMenuTabsPresenter, CardsMenuTabsView, RodsTabPresenterInstaller>,
                 ui::SubPresenterOn<RodsMenuTabsPresenter, CardsMenuTabsView>,
                 ui::SubPresenterOn<Rod3dItemPresenter, Rod3dItemRender>,
                 ui::SubPresenterOn<RodCardListPresenter, RodCardListView>,
                 ui::SubPresenterOn<RodsInfoSectionPresenter, RodInfoSectionView>,
                 ui::SubPresenterOn<RodParametersPresenter, RodParametersView>,
                 ui::SubPresenterOn<NewAreaSectionPresenter, NewAreaSectionView>,
                 ui::SubPresenterOn<RodTotalScoreSectionPresenter, RodTotalScoreSectionView>,
                 ui::SubPresenterOn<RodBestScoreSectionPresenter, RodBestScoreSectionView>,
                 ui::SubPresenterOn<ArrowNavigationPresenter, ArrowsNavigationView>>;
};

}  // namespace game::features::cards_menu
