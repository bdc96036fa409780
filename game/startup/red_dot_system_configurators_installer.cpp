/*
 * Registers the strategies behind the location scene's red dots and the configurators that tie
 * them to a game state, a menu tab or the main screen's pages. Installing only records factories;
 * a strategy is built when its configurator first resolves it. The configurators bound here are
 * NonLazy because nothing in this code asks for them by type, so without it their dots would stay
 * unconnected. Strategies and configurators are single instances, so a strategy reached under two
 * types is still one object.
 */
#include "game/startup/red_dot_system_configurators_installer.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include <type_traits>

#include "game/fishing/hub/card_menu_red_dot_strategies.h"
#include "game/fishing/hub/collections_button_face.h"
#include "game/fishing/hub/hub_red_dot_strategies.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/rod_cards_red_dots.h"
#include "game/player_state/chest_records.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/free_chest_presenter_face.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/features/quest_events/presenters/quest_chapters_red_dot_configurator.h"
#include "game/ui/quest_events_button_face.h"
#include "game/player_state/shop_items.h"
#include "game/fishing/shop_faces.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "libs/game_utils/app_events_data.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/cards/card_list_faces.h"
#include "game/ui/page_data.h"
#include "game/ui/popup_service.h"
#include "game/ui/red_dots/red_dot_configurators.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"
#include "platform/async/cancellation.h"
#include "game/player_state/user_inventory.h"

namespace game::startup {

namespace di = platform::di;
namespace gf = game::fishing;

namespace {

// Shorthand for the factories below. It resolves when a factory runs, not when the binding is
// made, so the services a strategy needs may be bound after this installer has run, as long as
// they are there by the time the configurators are created.
template <class T>
std::shared_ptr<T> R(di::InjectContext& context) {
  return context.Container->Resolve<T>();
}

// A hub strategy with its offset, and its configurator on ReadyToFishing.
template <class TConfigurator, class TStrategy, class Make>
void BindHub(di::DiContainer& container, bool disposable, Make make) {
  // With true the strategy is bound as IDisposable too, on the same single instance, so code that
  // collects the container's disposables finds it. With false it is known by its own type alone.
  // Pass true for a strategy that has something to release.
  if (disposable)
    container.Bind<TStrategy, platform::IDisposable>().template To<TStrategy>().FromMethod(make).AsSingle();
  else
    container.Bind<TStrategy>().FromMethod(make).AsSingle();
  // The configurator itself is bound by its own type only, whatever the flag says. Creating it
  // resolves TStrategy, which is how the strategy comes into being without a NonLazy of its own.
  container.Bind<TConfigurator>()
      .FromMethod([](di::InjectContext& c) {
        return std::make_shared<TConfigurator>(R<state_machine::FishingGameStateMachine>(c), R<TStrategy>(c));
      })
      .AsSingle()
      .NonLazy();
}

// A cards tab's strategy and its configurator on the tab's view entry, both
// disposed with the scene.
template <class TConfigurator, class TEntry, class Make>
void BindCardsMenu(di::DiContainer& container, Make make) {
  using TStrategy = typename std::invoke_result_t<Make, di::InjectContext&>::element_type;
  // TStrategy is the element type of the shared_ptr that make returns, so the lambda decides what
  // gets bound. It must return a pointer to the concrete strategy; returning a base pointer would
  // bind the base type, and the configurator would then resolve that.
  container.Bind<TStrategy, platform::IDisposable>().template To<TStrategy>().FromMethod(make).AsSingle();
  // TEntry takes the place the state machine has in BindHub: the tab's view entry is what the
  // configurator works with here.
  container.Bind<TConfigurator, platform::IDisposable>()
      .template To<TConfigurator>()
      .FromMethod([](di::InjectContext& c) { return std::make_shared<TConfigurator>(R<TEntry>(c), R<TStrategy>(c)); })
      .AsSingle()
      .NonLazy();
}

}  // namespace

void RedDotSystemConfiguratorsInstaller::InstallBindings() {
  auto& container = Container();
  using Deltas = ui::RedDotDeltasSettings;
  // This strategy takes the priority service alone, with no view and no offsets, unlike the hub
  // strategies that follow.
  BindHub<ui::PriorityRedDotMainScreenConfigurator, gf::PriorityRedDotReadyToFishingStateStrategy>(
      container, false, [](di::InjectContext& c) {
        return std::make_shared<gf::PriorityRedDotReadyToFishingStateStrategy>(R<ui::IRedDotPriorityService>(c));
      });
  // This one and the free offer strategy below are the two hub strategies bound as disposable; the
  // other six pass false.
  BindHub<ui::AnyUpgradableLureRedDotMainScreenConfigurator, gf::AnyUpgradableLureRedDotReadyToFishingStateStrategy>(
      container, true, [](di::InjectContext& c) {
        // The hub strategies that use offsets receive the whole settings object and pick their own
        // value from it, while the two card tab strategies are handed one field.
        return std::make_shared<gf::AnyUpgradableLureRedDotReadyToFishingStateStrategy>(
            R<ui::IRedDotService>(c), R<ui::IRedDotPriorityService>(c), R<player_state::IUpgradeableLocationLureCardsData>(c),
            R<fishing::FishingGameInterfaceController>(c), R<Deltas>(c));
      });
  BindHub<ui::FreeOfferRedDotMainScreenConfigurator, gf::FreeOfferRedDotReadyToFishingStateStrategy>(
      container, true, [](di::InjectContext& c) {
        // Two sources feed this dot, the shop model and the ads currencies data, so both must be
        // resolvable in the scene's container.
        return std::make_shared<gf::FreeOfferRedDotReadyToFishingStateStrategy>(
            R<ui::IRedDotService>(c), R<ui::IRedDotPriorityService>(c), R<player_state::IShopModel>(c), R<fishing::IBuyAdsCurrenciesData>(c),
            R<fishing::FishingGameInterfaceController>(c), R<Deltas>(c));
      });
  BindHub<ui::DuelButtonRedDotMainScreenConfigurator, gf::DuelButtonRedDotReadyToFishingStateStrategy>(
      container, false, [](di::InjectContext& c) {
        // Uses the same chests service as the chest panel strategy below, but with the game
        // interface controller as its view instead of the slots panel. A change to the chests
        // service can therefore affect both dots.
        return std::make_shared<gf::DuelButtonRedDotReadyToFishingStateStrategy>(
            R<ui::IRedDotService>(c), R<ui::IRedDotPriorityService>(c), R<player_state::IChestsService>(c),
            R<fishing::FishingGameInterfaceController>(c), R<Deltas>(c));
      });
  BindHub<ui::CollectionsButtonRedDotMainScreenConfigurator, gf::CollectionsButtonRedDotReadyToFishingStateStrategy>(
      container, false, [](di::InjectContext& c) {
        // No model is passed in: apart from the two red dot services, this strategy has only the
        // button's view and the offsets.
        return std::make_shared<gf::CollectionsButtonRedDotReadyToFishingStateStrategy>(
            R<ui::IRedDotService>(c), R<ui::IRedDotPriorityService>(c), R<gf::ICollectionsButtonView>(c), R<Deltas>(c));
      });
  BindHub<ui::ChestPanelRedDotMainScreenConfigurator, gf::ChestPanelRedDotReadyToFishingStateStrategy>(
      container, false, [](di::InjectContext& c) {
        return std::make_shared<gf::ChestPanelRedDotReadyToFishingStateStrategy>(
            R<ui::IRedDotService>(c), R<ui::IRedDotPriorityService>(c), R<player_state::IChestsService>(c),
            R<ui::IChestsSlotsPanel>(c), R<Deltas>(c));
      });

  // The rods tab has no offset of its own: it takes the lures tab's.
  BindCardsMenu<ui::LureCardsRedDotLureMenuConfigurator, ui::LuresMenuViewEntryData>(
      container, [](di::InjectContext& c) {
        // Takes its offset field when the strategy is created. The rods tab below reads the same
        // field, so changing that setting affects both tabs. What differs between the two is the
        // last argument: the card upgrade system here, the rod cards' red dot system there.
        return std::make_shared<gf::LureCardsRedDotCardMenuStateStrategy>(
            R<ui::IRedDotService>(c), R<Deltas>(c)->LureCardsRedDotLureMenuStateStrategy, R<AppEventsData>(c),
            R<ui::ICardsMenuPopups>(c), R<player_state::ICardsUpgradeSystem>(c));
      });
  BindCardsMenu<ui::RodCardsRedDotLureMenuConfigurator, ui::RodsMenuViewEntryData>(
      container, [](di::InjectContext& c) {
        return std::make_shared<gf::RodCardsRedDotCardMenuStateStrategy>(
            R<ui::IRedDotService>(c), R<Deltas>(c)->LureCardsRedDotLureMenuStateStrategy, R<AppEventsData>(c),
            R<ui::ICardsMenuPopups>(c), R<player_state::IRodCardsRedDotSystem>(c));
      });

  BindHub<ui::FreeChestRedDotMainScreenConfigurator, gf::FreeChestRedDotReadyToFishingStateStrategy>(
      container, false, [](di::InjectContext& c) {
        return std::make_shared<gf::FreeChestRedDotReadyToFishingStateStrategy>(
            R<ui::IRedDotService>(c), R<ui::IRedDotPriorityService>(c), R<ui::IFreeChestPresenter>(c),
            R<ui::FreeChestTimerButtonView>(c), R<Deltas>(c));
      });

  // Bound by hand because its configurator needs more than the two arguments that BindHub and
  // BindCardsMenu supply. The strategy stays lazy and is created when the configurator below
  // resolves it.
  container.Bind<gf::AvailableNewLocationRedDotStrategy, platform::IDisposable>()
      .To<gf::AvailableNewLocationRedDotStrategy>()
      .FromMethod([](di::InjectContext& c) {
        return std::make_shared<gf::AvailableNewLocationRedDotStrategy>(R<ui::IRedDotService>(c), R<ui::IRedDotPriorityService>(c),
                                                                        R<player_state::UserInventory>(c), R<AppEventsData>(c),
                                                                        R<Deltas>(c));
      })
      .AsSingle();
  // Besides the strategy it takes the main screen's page data, both card tabs' entries, the popup
  // events and the scene's cancellation source. Both this and its strategy are bound as
  // IDisposable, so neither is missed when the container's disposables are released.
  container.Bind<ui::AvailableNewLocationRedDotMainScreenConfigurator, platform::IDisposable>()
      .To<ui::AvailableNewLocationRedDotMainScreenConfigurator>()
      .FromMethod([](di::InjectContext& c) {
        return std::make_shared<ui::AvailableNewLocationRedDotMainScreenConfigurator>(
            R<gf::AvailableNewLocationRedDotStrategy>(c), R<fishing::FishingGameInterfaceController>(c),
            R<ui::MainGameScreenPageData>(c), R<ui::LuresMenuViewEntryData>(c), R<ui::RodsMenuViewEntryData>(c),
            R<ui::IPopupEventsManager<ui::QuellbayPopups>>(c), R<platform::async::CancellationTokenSource>(c));
      })
      .AsSingle()
      .NonLazy();

  BindHub<ui::QuestEventsButtonRedDotMainScreenConfigurator, gf::QuestEventsButtonRedDotReadyToFishingStateStrategy>(
      container, false, [](di::InjectContext& c) {
        return std::make_shared<gf::QuestEventsButtonRedDotReadyToFishingStateStrategy>(
            R<ui::IRedDotService>(c), R<ui::IRedDotPriorityService>(c), R<ui::IQuestEventsButtonView>(c), R<Deltas>(c));
      });

  // The quest events screen's chapter tabs, over the screen's views and
  // chapter presenter that its installer binds in this container.
  features::quest_events::BindQuestChaptersRedDots(container);
}

}  // namespace game::startup
