#pragma once
// What the menu pages use of subsystems not built yet, as small adapters
// for the composition root: the shop's requested
// category, the menus' requested items, the duel entry and unlock states,
// the main duel type from the balancing, and the presenters and sub-views
// of the cards menu and the championship screens (the cards menu's tab bar
// and new-area section are real). Each goes when its subsystem lands.
#include <memory>
#include <optional>
#include <tuple>

#include "game/features/cards_menu/cards_menu_tabs.h"
#include "game/features/cards_menu/item3d/arrows_navigation.h"
#include "game/features/cards_menu/lures/lures_menu_presenter.h"
#include "game/features/cards_menu/new_area_section.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/startup/popup_stand_ins.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"

namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::startup {

namespace qe = game::features::quest_events;
using features::cards_menu::ArrowNavigationPresenter;
using features::cards_menu::ArrowsNavigationView;
using features::cards_menu::CardMenuTabsPresenter;
using features::cards_menu::CardsMenuTabsView;
using features::cards_menu::NewAreaSectionPresenter;
using features::cards_menu::NewAreaSectionView;
using features::cards_menu::RodsMenuTabsPresenter;

class ShopModelAdapter final : public ui::IShopModel {
 public:
  ui::ShopCategory InitialCategory() const override { return _initialCategory; }
  void SetInitialCategory(ui::ShopCategory category) override { _initialCategory = category; }

 private:
  ui::ShopCategory _initialCategory;
};

// Duels stay locked until their subsystem lands.
class DuelsAdapter final : public qe::IDuelFlowManager, public qe::IDuelUnlockStates {
 public:
  using Interfaces = platform::di::Contracts<qe::IDuelFlowManager, qe::IDuelUnlockStates>;
  void RequestBeginDuel() override {}
  platform::async::Task<void> BeginDuelWheneverPossible(qe::DuelType, stand_ins::DuelStartSource) override {
    return platform::async::Task<void>::CompletedTask();
  }
  // Every button's tracker reads locked, so a duel button never starts one.
  std::shared_ptr<qe::IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType) override {
    return _locked;
  }

 private:
  struct Locked final : qe::IDuelUnlockStateTracker {
    bool IsUnlocked() const override { return false; }
  };
  std::shared_ptr<qe::IDuelUnlockStateTracker> _locked = std::make_shared<Locked>();
};

class MainDuelTypeAdapter final : public qe::IMainDuelTypeProvider {
 public:
  using Dependencies = platform::di::Deps<services::balancing::GameBalancingProvider>;
  explicit MainDuelTypeAdapter(std::shared_ptr<services::balancing::GameBalancingProvider> balancing)
      : _balancing(std::move(balancing)) {}
  qe::DuelType MainDuelType() const override;

 private:
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
};

// A presenter that binds its view and does nothing with it.
template <class TView>
class InertPresenter : public ui::BasePresenter<TView> {
 protected:
  void SetView(const std::shared_ptr<TView>&) override {}
  void ViewUnsubscribe(const std::shared_ptr<TView>&) override {}
};

#define ORV_STAND_IN_SUB_VIEW(Name)                    \
  class Name final : public ui::BaseViewController { \
  };
ORV_STAND_IN_SUB_VIEW(Rod3dItemRender)
ORV_STAND_IN_SUB_VIEW(RodCardListView)
ORV_STAND_IN_SUB_VIEW(RodInfoSectionView)
ORV_STAND_IN_SUB_VIEW(RodParametersView)
ORV_STAND_IN_SUB_VIEW(RodTotalScoreSectionView)
ORV_STAND_IN_SUB_VIEW(RodBestScoreSectionView)
ORV_STAND_IN_SUB_VIEW(ChampionshipMultiTargetsView)
ORV_STAND_IN_SUB_VIEW(ChampionshipPlayersView)
ORV_STAND_IN_SUB_VIEW(ChampionshipTabsView)
ORV_STAND_IN_SUB_VIEW(CompetitionTimerView)
ORV_STAND_IN_SUB_VIEW(ChampionshipBannerView)
#undef ORV_STAND_IN_SUB_VIEW

#define ORV_STAND_IN_PRESENTER(Name, View) \
  class Name final : public InertPresenter<View> {};
ORV_STAND_IN_PRESENTER(RodsRootViewPresenter, RodsRootView)
ORV_STAND_IN_PRESENTER(Rod3dItemPresenter, Rod3dItemRender)
ORV_STAND_IN_PRESENTER(RodCardListPresenter, RodCardListView)
ORV_STAND_IN_PRESENTER(RodsInfoSectionPresenter, RodInfoSectionView)
ORV_STAND_IN_PRESENTER(RodParametersPresenter, RodParametersView)
ORV_STAND_IN_PRESENTER(RodTotalScoreSectionPresenter, RodTotalScoreSectionView)
ORV_STAND_IN_PRESENTER(RodBestScoreSectionPresenter, RodBestScoreSectionView)
ORV_STAND_IN_PRESENTER(ChampionshipsRootPresenter, ChampionshipsView)
ORV_STAND_IN_PRESENTER(ChampionshipMultiTargetsPresenter, ChampionshipMultiTargetsView)
ORV_STAND_IN_PRESENTER(ChampionshipPlayersPresenter, ChampionshipPlayersView)
ORV_STAND_IN_PRESENTER(ChampionshipTabsPresenter, ChampionshipTabsView)
ORV_STAND_IN_PRESENTER(CompetitionTimerPresenter, CompetitionTimerView)
ORV_STAND_IN_PRESENTER(ChampionshipsRewardsTournamentPresenter, ChampionshipsRewardsTournamentView)
ORV_STAND_IN_PRESENTER(ChampionshipBannerPresenter, ChampionshipBannerView)
ORV_STAND_IN_PRESENTER(ChampionshipBannerRedDotPresenter, ChampionshipBannerView)
#undef ORV_STAND_IN_PRESENTER

// The rods tab presenter's own binding: its lures toggle switches to the
// lures tab.
class RodsTabPresenterInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

struct CardsMenuPresenters {
  using LuresMenuPresenter = features::cards_menu::LuresMenuPresenter;
  using RodsRootViewPresenter = startup::RodsRootViewPresenter;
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

struct ChampionshipPresenters {
  using RootPresenter = ChampionshipsRootPresenter;
  using SubPresenters = std::tuple<ui::SubPresenterOn<ChampionshipMultiTargetsPresenter, ChampionshipMultiTargetsView>,
                                   ui::SubPresenterOn<ChampionshipPlayersPresenter, ChampionshipPlayersView>,
                                   ui::SubPresenterOn<ChampionshipTabsPresenter, ChampionshipTabsView>,
                                   ui::SubPresenterOn<CompetitionTimerPresenter, CompetitionTimerView>>;
  using RewardsTournamentPresenter = ChampionshipsRewardsTournamentPresenter;
  using BannerPresenter = ChampionshipBannerPresenter;
  using BannerRedDotPresenter = ChampionshipBannerRedDotPresenter;
};

}  // namespace game::startup
