/*
 * Feeds the lesson data from the player's state. The constructor subscribes to the inventory, the
 * equipped rod and the lesson's completion; changes of parts, soft currency, rod or completion
 * lead to EvaluateReadiness, while the tutorial flags item sets the two completion values. The
 * Pass methods go the other way and report a lesson to the server through one shared request
 * handler. The callbacks hold a bare this, so Dispose must cut them before the object goes.
 */
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_system.h"

#include <exception>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"
#include "game/player_state/user_inventory.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::features::cards_menu {

namespace {
using platform::async::Task;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using PassingType = ::Common::Base::Types::Enums::TutorialPassingType;
using Code = ::Common::Protocol::CustomErrorCode;
using player_state::PersonalItemType;

// Inventory types whose changes can alter which upgrade is affordable; the equipped-rod callback
// also uses them to ask whether there are any parts yet.
constexpr ItemType kPartTypes[] = {ItemType::PoleRodPart, ItemType::ReelRodPart, ItemType::HandleRodPart, ItemType::LineRodPart};

// Every bit of the lesson must be set, not just one: for a lesson value of 6, flags 7 pass but
// flags 5 do not, since 5 & 6 is 4.
bool Passed(int32_t flags, PassingType lesson) {
  const auto bits = static_cast<int32_t>(lesson);
  return (flags & bits) == bits;
}
}  // namespace

CardsMenuTutorialSystem::CardsMenuTutorialSystem(std::shared_ptr<player_state::UserInventory> userInventory,
                                                 std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                                                 std::shared_ptr<cards::UpgradeableRodsData> upgradeableRodsData,
                                                 std::shared_ptr<CardsMenuTutorialData> data,
                                                 std::shared_ptr<networking::ICustomRequestResultHandlerProvider> requestHandlerProvider)
    : _userInventory(std::move(userInventory)),
      _equippedRodCardsData(std::move(equippedRodCardsData)),
      _upgradeableRodsData(std::move(upgradeableRodsData)),
      _data(std::move(data)),
      _passHandler(requestHandlerProvider->VoidRequestHandler<PassRequest, PassResponse>([](const auto& o) { return o.TutorialPassOp; },
                                                                                          {Code::TutorialPassFailed})) {
  // The step and part start over first: reset after the subscriptions, the
  // part would no longer match a lesson already ready at construction.
  _data->UpgradeRodPartStep.SetValue(0);
  _data->SetUpgradeRodPartParameter(RodParameterType::Power);
  // Stores the view beside its subscription; the move into _views comes last because Subscribe
  // still needs the view.
  auto follow = [this](std::shared_ptr<player_state::ItemValueView> view, auto onValue) {
    _subscriptions.push_back(view->Subscribe(std::move(onValue)));
    _views.push_back(std::move(view));
  };
  for (const auto type : kPartTypes) follow(_userInventory->GetReactiveType(type), [this](const player_state::ItemValue&) { EvaluateReadiness(); });
  follow(_userInventory->GetReactive({ItemType::Currency, static_cast<int16_t>(player_state::CurrencyItemType::Soft)}),
         [this](const player_state::ItemValue&) { EvaluateReadiness(); });
  _subscriptions.push_back(_data->UpgradeRodPartTutorialCompleted().Subscribe([this](bool) { EvaluateReadiness(); }));
  // A rod change is evaluated only if some part type has an entry in the inventory; otherwise
  // readiness stays as it was. One evaluation covers all parts, hence the return at the first hit.
  _subscriptions.push_back(_equippedRodCardsData->EquippedRod().Subscribe([this](const player_state::RodCardPtr&) {
    for (const auto type : kPartTypes)
      if (_userInventory->GetReactiveTypeDictionary(type)->Count() > 0) {
        EvaluateReadiness();
        return;
      }
  }));
  const auto flagsId = player_state::UserInventory::PersonalId(PersonalItemType::TutorialProgress);
  follow(_userInventory->GetReactive(flagsId), [this](const player_state::ItemValue& flags) {
    _data->ChangeRodCompleted.SetValue(Passed(flags.Value, PassingType::SelectorRodPopUp));
  });
  follow(_userInventory->GetReactive(flagsId), [this](const player_state::ItemValue& flags) {
    _data->UpgradeRodPartCompleted.SetValue(Passed(flags.Value, PassingType::UpgradeRodParts));
  });
}

CardsMenuTutorialSystem::~CardsMenuTutorialSystem() { Dispose(); }

// Ends each call in one of two outcomes: ready with the first affordable part, or not ready. It
// works from current values and not from the event, so the subscriptions can call it in any order.
void CardsMenuTutorialSystem::EvaluateReadiness() {
  const auto rod = _equippedRodCardsData->EquippedRod().Value();
  if (_data->UpgradeRodPartTutorialCompleted().Value() || !rod) {
    _data->SetUpgradeRodPartTutorialNotReady();
    return;
  }
  // The order the lesson prefers when several parts are affordable.
  for (const auto type : {RodParameterType::Power, RodParameterType::Speed, RodParameterType::Combo, RodParameterType::BoosterBonus}) {
    const auto next = rod->GetNextUpgrade(type);
    // A part without a next upgrade is passed over. With Power unaffordable and both Speed and
    // Combo affordable, Speed is chosen.
    if (next && _upgradeableRodsData->CanPurchaseRodPartUpgrade(&player_state::PartData(*next))) {
      _data->SetUpgradeRodPartReadyForParameterType(type);
      return;
    }
  }
  _data->SetUpgradeRodPartTutorialNotReady();
}

void CardsMenuTutorialSystem::PassUpgradeRodPartTutorialFirstStep() { _data->UpgradeRodPartStep.SetValue(1); }

Task<void> CardsMenuTutorialSystem::PassRodChangeTutorialAsync() {
  const auto flagsId = player_state::UserInventory::PersonalId(PersonalItemType::TutorialProgress);
  int32_t flags = 0;
  // A missing item counts as no lesson passed. The OR below keeps lessons already recorded: flags
  // 1 with a lesson value of 4 become 5.
  if (!_userInventory->TryGetItemAmount(flagsId, flags)) flags = 0;
  _userInventory->UpdateItemCount(flagsId, flags | static_cast<int32_t>(PassingType::SelectorRodPopUp));
  return Pass(_passHandler, PassingType::SelectorRodPopUp);
}

// Nobody awaits this task, so PassLogged has to turn a failed request into a log line itself.
void CardsMenuTutorialSystem::PassRodPartUpgradeTutorialAsync() { PassLogged(_passHandler).Forget(); }

Task<void> CardsMenuTutorialSystem::Pass(PassHandler handler, PassingType type) {
  PassRequest request;
  request.TutorialPassingType = type;
  co_await handler->HandleResultAsync(std::move(request));
}

Task<void> CardsMenuTutorialSystem::PassLogged(PassHandler handler) {
  bool failed = false;
  try {
    auto pass = Pass(std::move(handler), PassingType::UpgradeRodParts);
    co_await pass;
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) platform::engine::EngineLog::LogError(PassFailedLine);
}

// The destructor runs this too; a second call finds both lists empty and does nothing.
void CardsMenuTutorialSystem::Dispose() {
  for (auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
  _subscriptions.clear();
  _views.clear();
}

}  // namespace game::features::cards_menu
