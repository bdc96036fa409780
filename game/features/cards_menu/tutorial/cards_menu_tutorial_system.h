#pragma once
// Keeps the rods side's lesson state current and records the lessons on
// the server: both completions follow the player's tutorial-flags item, and
// the part-upgrade lesson is ready while the equipped rod has a part upgrade
// the player can pay for (pole, then reel, then line, then handle).
#include <memory>
#include <vector>

#include "game/networking/custom_request_handler_provider.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "shared_model/protocol/request_and_response/collection_records.h"

namespace game::player_state {
class IEquippedRodCardsData;
class UserInventory;
}  // namespace game::player_state
namespace game::features::cards {
class UpgradeableRodsData;
}

namespace game::features::cards_menu {

class CardsMenuTutorialData;

class CardsMenuTutorialSystem final : public platform::IDisposable {
 public:
  static constexpr const char* PassFailedLine = "[CardsMenuTutorialModel] Error:Passing upgrade rod parts tutorial failed";

  using Dependencies = platform::di::Deps<player_state::UserInventory, player_state::IEquippedRodCardsData, cards::UpgradeableRodsData,
                                          CardsMenuTutorialData, networking::ICustomRequestResultHandlerProvider>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  CardsMenuTutorialSystem(std::shared_ptr<player_state::UserInventory> userInventory,
                          std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                          std::shared_ptr<cards::UpgradeableRodsData> upgradeableRodsData, std::shared_ptr<CardsMenuTutorialData> data,
                          std::shared_ptr<networking::ICustomRequestResultHandlerProvider> requestHandlerProvider);
  ~CardsMenuTutorialSystem() override;

  void PassUpgradeRodPartTutorialFirstStep();
  // The flag is written locally at once, then sent; the task fails with the
  // request.
  platform::async::Task<void> PassRodChangeTutorialAsync();
  // Sent only: the lesson counts as passed once the server's delta sets it.
  void PassRodPartUpgradeTutorialAsync();
  void Dispose() override;

 private:
  using PassRequest = ::Common::Protocol::RequestAndResponse::TutorialPassRequest;
  using PassResponse = ::Common::Protocol::RequestAndResponse::TutorialPassResponse;

  void EvaluateReadiness();
  using PassHandler = networking::ResultHandlerPtr<PassRequest, PassResponse, networking::VoidResult>;
  // Hold the handler, not the system: a scene change may end the system first.
  static platform::async::Task<void> Pass(PassHandler handler, ::Common::Base::Types::Enums::TutorialPassingType type);
  static platform::async::Task<void> PassLogged(PassHandler handler);

  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRodCardsData;
  std::shared_ptr<cards::UpgradeableRodsData> _upgradeableRodsData;
  std::shared_ptr<CardsMenuTutorialData> _data;
  PassHandler _passHandler;
  // The inventory views live as long as their subscriptions.
  std::vector<std::shared_ptr<const void>> _views;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::cards_menu
