#pragma once
// When each red-dot strategy shows and hides its badges. Hub badges live
// while the fishing machine is in ReadyToFishing; cards-menu badges while
// their tab is open; the area badge follows whichever screen shows an
// area-selector button.
#include <memory>
#include <vector>

#include "game/ui/red_dots/red_dot_strategy_targets.h"
#include "game/ui/hub_faces.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_manager.h"
#include "game/ui/view_entries.h"
#include "platform/async/cancellation.h"
#include "platform/system/disposable.h"

namespace game::state_machine {
class FishingGameStateMachine;
}

namespace game::ui {

class MainGameScreenPageData;

// Adds the strategy's Entry and Exit to ReadyToFishing for the scene's life.
// Created while the machine is already there, it shows nothing until the
// next entry.
class ReadyToFishingRedDotConfigurator {
 public:
  ReadyToFishingRedDotConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine,
                                   std::shared_ptr<RedDotStateStrategy> strategy);
  virtual ~ReadyToFishingRedDotConfigurator() = default;

 private:
  std::shared_ptr<RedDotStateStrategy> _strategy;
};

#define ORV_HUB_RED_DOT_CONFIGURATOR(Name)                                      \
  class Name final : public ReadyToFishingRedDotConfigurator {                  \
   public:                                                                      \
    using ReadyToFishingRedDotConfigurator::ReadyToFishingRedDotConfigurator;   \
  };
ORV_HUB_RED_DOT_CONFIGURATOR(PriorityRedDotMainScreenConfigurator)
ORV_HUB_RED_DOT_CONFIGURATOR(AnyUpgradableLureRedDotMainScreenConfigurator)
ORV_HUB_RED_DOT_CONFIGURATOR(FreeOfferRedDotMainScreenConfigurator)
ORV_HUB_RED_DOT_CONFIGURATOR(DuelButtonRedDotMainScreenConfigurator)
ORV_HUB_RED_DOT_CONFIGURATOR(CollectionsButtonRedDotMainScreenConfigurator)
ORV_HUB_RED_DOT_CONFIGURATOR(ChestPanelRedDotMainScreenConfigurator)
ORV_HUB_RED_DOT_CONFIGURATOR(FreeChestRedDotMainScreenConfigurator)
ORV_HUB_RED_DOT_CONFIGURATOR(QuestEventsButtonRedDotMainScreenConfigurator)
#undef ORV_HUB_RED_DOT_CONFIGURATOR

// Enters the strategy when its tab opens and exits it when the tab closes;
// a repeated open or close changes nothing.
class CardsMenuRedDotConfigurator : public platform::IDisposable {
 public:
  ~CardsMenuRedDotConfigurator() override;
  void Dispose() override;

 protected:
  template <class TEntry>
  CardsMenuRedDotConfigurator(const TEntry& tabState, std::shared_ptr<RedDotStateStrategy> strategy)
      : _strategy(std::move(strategy)) {
    _subscription = tabState.State().Subscribe([this](const auto& state) { OnEnabled(state.Enabled); });
  }

 private:
  void OnEnabled(bool enabled);

  std::shared_ptr<RedDotStateStrategy> _strategy;
  bool _entered = false;
  platform::DisposablePtr _subscription;
};

class LureCardsRedDotLureMenuConfigurator final : public CardsMenuRedDotConfigurator {
 public:
  LureCardsRedDotLureMenuConfigurator(std::shared_ptr<LuresMenuViewEntryData> tab, std::shared_ptr<RedDotStateStrategy> strategy)
      : CardsMenuRedDotConfigurator(*tab, std::move(strategy)) {}
};

class RodCardsRedDotLureMenuConfigurator final : public CardsMenuRedDotConfigurator {
 public:
  RodCardsRedDotLureMenuConfigurator(std::shared_ptr<RodsMenuViewEntryData> tab, std::shared_ptr<RedDotStateStrategy> strategy)
      : CardsMenuRedDotConfigurator(*tab, std::move(strategy)) {}
};

// Moves the one area badge between the hub's, the lures tab's and the rods
// tab's area-selector buttons. A tab's badge waits for the tab's popup to
// show (cancelled with the application or with this configurator) and is
// placed only if the tab is still open then.
class AvailableNewLocationRedDotMainScreenConfigurator final : public platform::IDisposable {
 public:
  AvailableNewLocationRedDotMainScreenConfigurator(std::shared_ptr<IRectTargetRedDotStrategy> strategy,
                                                   std::shared_ptr<IFishingHubButtonRects> hub,
                                                   std::shared_ptr<MainGameScreenPageData> mainPage,
                                                   std::shared_ptr<LuresMenuViewEntryData> luresTab,
                                                   std::shared_ptr<RodsMenuViewEntryData> rodsTab,
                                                   std::shared_ptr<IPopupEventsManager<QuellbayPopups>> popupService,
                                                   std::shared_ptr<platform::async::CancellationTokenSource> appLifetime);
  ~AvailableNewLocationRedDotMainScreenConfigurator() override;
  void Dispose() override;

 private:
  void OnMainPage(bool enabled);
  void OnTab(bool enabled, bool lures);
  void ExitIfEntered();

  std::shared_ptr<IRectTargetRedDotStrategy> _strategy;
  std::shared_ptr<IFishingHubButtonRects> _hub;
  std::shared_ptr<MainGameScreenPageData> _mainPage;
  std::shared_ptr<LuresMenuViewEntryData> _luresTab;
  std::shared_ptr<RodsMenuViewEntryData> _rodsTab;
  std::shared_ptr<IPopupEventsManager<QuellbayPopups>> _popupService;
  std::shared_ptr<platform::async::CancellationTokenSource> _waits;
  bool _entered = false;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::ui
