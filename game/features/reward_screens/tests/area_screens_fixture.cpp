/*
 * Puts together, by hand and in dependency order, the objects that the area screen tests share.
 * Build starts with the store and inventory, adds the services on top, then gives each popup a
 * view and a presenter. Views are made and provided before the selector's presenter is
 * initialised, and created game objects go into the shared objects list. TearDown releases the
 * presenters first and leaves the rest to the base fixture.
 */
#include "game/features/reward_screens/tests/area_screens_fixture.h"

#include <memory>
#include <utility>

#include "game/features/cards/boosters/boosters_settings.h"
#include "game/features/cards/boosters/networking_boosters_handler.h"
#include "game/networking/feature_network_handlers.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "platform/engine/game_object.h"

namespace game::features::reward_screens::testing {

AreaScreensTest::AreaScreensTest() = default;
AreaScreensTest::~AreaScreensTest() = default;

void AreaScreensTest::TearDown() {
  presenter.reset();
  rewardsPresenter.reset();
  AreaStoreTest::TearDown();
}

void AreaScreensTest::Build(const std::vector<Area>& areas, std::vector<ResourcesItemDTO> items) {
  // Comes first because the services below take the inventory. The items are moved, so they are
  // spent after this line.
  BuildStore(areas, std::move(items));
  playerState = std::make_shared<ps::PlayerStateModel>(inventory, nullptr, nullptr);
  boosters = std::make_shared<cards::BoostersService>(
      std::make_shared<cards::BoostersSettings>(std::vector<Type>{Type::Weight, Type::Chance, Type::Speed, Type::Sonar, Type::Luck}),
      inventory, std::make_shared<cards::NetworkingBoostersHandler>(net.network), appEvents_, session, [] {
        return std::vector<cards::BoosterRow>{{1, Type::Weight, "Weight"}, {2, Type::Chance, "Chance"}, {3, Type::Speed, "Speed"},
                                              {4, Type::Sonar, "Sonar"}, {5, Type::Luck, "Luck"}};
      });
  // The empty list means that the server data holds no booster records at the start.
  boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{});
  dependencies = std::make_shared<ll::LocationDependeciesLoader>(playerState, itemConsts, scenes,
                                                                 std::make_shared<FishPaths>(), appEvents_,
                                                                 std::make_shared<NoGenericPopups>());
  hubObject = platform::engine::GameObject::Create("Hub");
  // Switched off before the controller is added, so the hub's controller is not placed on an
  // active object.
  hubObject->SetActive(false);
  objects.push_back(hubObject);
  hub = hubObject->AddComponent<fishing::FishingGameInterfaceController>();

  view = BuildAreaSelectorLayout();
  objects.push_back(platform::engine::SharedOf(view->gameObject()));
  view->Construct(localisation, inventory);
  // The service hands out this very view for the selector's id, so tests can look at the popup
  // through the view member.
  rig.popups.Provide(ui::QuellbayPopups::AreaSelector, view);
  auto genericObject = platform::engine::Instantiate(*ui::MakeGenericPopupTemplate());
  objects.push_back(genericObject);
  generic = genericObject->GetComponent<ui::GenericPopupController>();
  rig.popups.Provide(ui::QuellbayPopups::Generic, generic);

  // One data object goes to both the model and the presenter, so a selection written by one is
  // seen by the other.
  data = std::make_shared<AreaSelectorData>();
  model = std::make_shared<AreaSelectorModel>(playerState, data);
  presenter = std::make_shared<AreaSelectorPresenter>(
      localisation, dependencies, loader, playerState, inventory, facade,
      std::make_shared<networking::LocationNetworkOperations>(net.network), progress, rig.service, boosters, model, nullptr, hub,
      screens, luresEntry, data, selectorEntry, selectorEntryData, nullptr, cardMenu);
  // Must follow the Provide calls above, so that the selector's view can already be had from the
  // popup service.
  presenter->Initialize();

  areaRewardsData = std::make_shared<ps::AreaRewardsData>(inventory, facade);
  areaRewards = std::make_shared<ps::AreaRewardsSystem>(areaRewardsData, rewardEntry, net.network);
  // Filled only after the rewards system has been built over the same data object.
  areaRewardsData->InitialiseRewards();
  rewardsView = BuildNewAreaRewardsLayout();
  objects.push_back(platform::engine::SharedOf(rewardsView->gameObject()));
  // The three null arguments are dependencies that these tests do without.
  rewardsPresenter = std::make_shared<NewAreaRewardsPopupPresenter>(areaRewards, localisation, nullptr, nullptr, nullptr, rewardEntry,
                                                                    selectorEntry, rewardEntryData);
  // Drops what the set-up itself logged, so Errors() reports only what happens after Build.
  gameLog->Clear();
}

}  // namespace game::features::reward_screens::testing
