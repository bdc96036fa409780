#pragma once
// The rods side's real lesson state and system over the scene's inventory,
// their passes sent through the request pipeline to a scripted exchange
// that answers each TutorialPass at once.
#include <memory>
#include <vector>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_system.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/networking/testing/scripted_network.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/user_inventory.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::tutorial::testing {

// Starts with a null rod, meaning nothing is equipped, and a test changes it by setting the public
// property.
class SettableEquippedRod final : public player_state::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<player_state::RodCardPtr>& EquippedRod() const override { return rod; }
  platform::reactive::ReactiveProperty<player_state::RodCardPtr> rod{nullptr};
};

// The current location starts at 1 and the previous one is fixed at 0. The instance goes straight
// into areaRods, so the struct below keeps no handle to it.
class AreaOne final : public player_state::ILocationsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return location; }
  int16_t PreviousLocation() const override { return 0; }
  platform::reactive::ReactiveProperty<int16_t> location{1};
};

// Members are initialised in the order of their declaration, not of the constructor's list: log
// before scripted, viewData before popups, both before provider, and rodCards before areaRods
// before upgradeable. Moving one above something it is built from would read an unbuilt member.
struct RodsLessonsState {
  using PassRequest = ::Common::Protocol::RequestAndResponse::TutorialPassRequest;

  // The system is made on first use, over what the inventory holds then.
  explicit RodsLessonsState(std::shared_ptr<player_state::UserInventory> inventory, std::shared_ptr<features::cards_menu::RodsMenuData> rods)
      : inventory(std::move(inventory)),
        menuRods(std::move(rods)),
        upgradeable(std::make_shared<features::cards::UpgradeableRodsData>(areaRods, this->inventory)),
        data(std::make_shared<features::cards_menu::CardsMenuTutorialData>(menuRods)) {}

  // Later calls return the same instance, so a test that needs a certain inventory or equipped rod
  // at creation must set it before the first call.
  std::shared_ptr<features::cards_menu::CardsMenuTutorialSystem> System() {
    if (!system)
      system = std::make_shared<features::cards_menu::CardsMenuTutorialSystem>(inventory, equipped, upgradeable, data, provider);
    return system;
  }
  // The passing types of the TutorialPass requests sent so far.
  std::vector<int> Passes() {
    std::vector<int> sent;
    // Walks the whole request history, so the result grows over a test and keeps the order of
    // sending. Requests of other kinds are skipped.
    for (const auto& request : scripted.Requests())
      if (const auto* pass = request.TryGet<PassRequest>()) sent.push_back(static_cast<int>(pass->TutorialPassingType));
    return sent;
  }
  // Replies have to be queued before the requests that use them are sent.
  void AnswerPasses(int count) {
    for (int i = 0; i < count; ++i) scripted.Push(networking::testing::ScriptedNetwork::Ok(::Common::Protocol::RequestAndResponse::TutorialPassResponse{}));
  }

  // Shared by the scripted network and the game session, which puts the events of both in one
  // sequence.
  std::shared_ptr<networking::testing::EventLog> log = std::make_shared<networking::testing::EventLog>();
  networking::testing::ScriptedNetwork scripted{log};
  std::shared_ptr<networking::BadConnectionViewEntryData> viewData = std::make_shared<networking::BadConnectionViewEntryData>();
  std::shared_ptr<networking::NetworkingErrorHandlingService> popups = std::make_shared<networking::NetworkingErrorHandlingService>(
      std::make_shared<networking::testing::FixedLocalisation>(), std::make_shared<networking::BadConnectionViewEntrySystem>(viewData),
      viewData);
  std::shared_ptr<networking::CustomRequestResultHandlerProvider> provider = std::make_shared<networking::CustomRequestResultHandlerProvider>(
      scripted.Network(), popups, std::make_shared<networking::testing::LoggingGameSession>(log));

  // The constructor's parameter has the same name and is moved into this member, so upgradeable is
  // built from this->inventory; the bare name would give it a null pointer.
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<features::cards_menu::RodsMenuData> menuRods;
  std::shared_ptr<SettableEquippedRod> equipped = std::make_shared<SettableEquippedRod>();
  std::shared_ptr<features::cards::RodCardsData> rodCards = std::make_shared<features::cards::RodCardsData>();
  std::shared_ptr<features::cards::LocationRodCardsData> areaRods =
      std::make_shared<features::cards::LocationRodCardsData>(rodCards, std::make_shared<AreaOne>());
  std::shared_ptr<features::cards::UpgradeableRodsData> upgradeable;
  std::shared_ptr<features::cards_menu::CardsMenuTutorialData> data;
  // Null until System is first called.
  std::shared_ptr<features::cards_menu::CardsMenuTutorialSystem> system;
};

}  // namespace game::tutorial::testing
