/*
 * Follows a duel by polling. Each frame Watch accepts a shown invitation, looks up the duel's
 * state machine and model in the active scene's container, and prints a line when the state or the
 * settled scores change. PressButton runs beside it and opens a duel from the hub, at most once
 * per watch. The members remember what was already said or pressed, which is what turns checks
 * repeated every frame into single lines and single clicks.
 */
#include "apps/client/duel_watch.h"
#include "apps/client/screen_checks.h"

#include <fmt/format.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/screens/countdown_controller.h"
#include "game/features/duels/screens/duel_popup.h"
#include "game/features/duels/screens/duel_interface_controller.h"
#include "game/features/duels/screens/duel_scores.h"
#include "game/features/duels/screens/opponent_status_panel.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/duel_faces.h"
#include "game/ui/points_vfx_controller.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/serializer/enum_decl.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace client {

namespace sm = game::state_machine;
namespace fd = game::features::duels;
using ButtonType = ::Common::Base::Types::Enums::ButtonType;
template <class T>
using Provider = Quellbay::Utils::ICrossSceneProvider<T>;

namespace {

template <class E>
std::string LowerName(E value) {
  std::string name(Orvendal::EnumName(value).value_or("none"));
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char may hold.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string StatusName(fd::BotStatus status) {
  switch (status) {
    case fd::BotStatus::Thinks: return "thinks";
    case fd::BotStatus::Casting: return "casting";
    case fd::BotStatus::Fishing: return "fishing";
    case fd::BotStatus::Caught: return "caught";
    case fd::BotStatus::Escaped: return "escaped";
    case fd::BotStatus::Surrendered: return "surrendered";
  }
  // Reached by a status that has no case above, so the line still prints.
  return "?";
}


// A label that is not shown reads as empty text, which the callers drop or print as "-".
std::string TextOf(const std::shared_ptr<platform::ui::Text>& label) { return Shown(label.get()) ? label->text() : std::string(); }

// "caught Perch (+80)": what the bot's status panel shows now.
std::string StatusText(const fd::screens::OpponentStatusController& panel) {
  // The first shown content decides the text and later ones are not looked at; with none shown the
  // result is "-".
  for (const auto& [status, content] : panel._contents) {
    if (!Shown(content.get())) continue;
    std::string text = StatusName(status);
    // Empty parts are dropped, so a catch whose points label is hidden reads "caught Perch" with
    // no empty brackets after it.
    const auto add = [&text](const std::string& part, bool inBrackets = false) {
      if (part.empty()) return;
      text += inBrackets ? " (" + part + ")" : " " + part;
    };
    if (const auto caught = std::dynamic_pointer_cast<fd::screens::CaughtStatusContent>(content)) {
      add(TextOf(caught->_fishName));
      add(TextOf(caught->_points), true);
    } else if (const auto fishing = std::dynamic_pointer_cast<fd::screens::FishingStatusContent>(content)) {
      add(TextOf(fishing->_fishName));
    } else if (const auto cast = std::dynamic_pointer_cast<fd::screens::CastStatusContent>(content)) {
      add(TextOf(cast->_castResult));
    }
    return text;
  }
  return "-";
}

// The interface of the duel being played, as the scene shows it.
std::shared_ptr<fd::DuelInterfaceController> ShownInterface(platform::di::DiContainer& c) {
  const auto canvas = c.TryResolve<platform::ui::Canvas>();
  if (!canvas) return nullptr;
  for (auto& hud : canvas->gameObject().GetComponentsInChildren<fd::DuelInterfaceController>(false))
    if (Shown(hud.get())) return hud;
  return nullptr;
}

// The winner comes from the model, not from comparing the two totals. A win at 120 to 80 with a
// rank reward of 15 and a chest with Id 2 gives "duel result: won 120-80, +15 rank, chest to slot
// 2"; the sign is printed for gains too, and a loss of 15 reads "-15 rank".
std::string ResultLine(const game::player_state::DuelStateModel& duel) {
  const int32_t mine = duel.PlayerModel->TotalPointsProperty().Value();
  const int32_t theirs = duel.OpponentModel->TotalPointsProperty().Value();
  std::string line = fmt::format("duel result: {} {}-{}", duel.LocalPlayerWon() ? "won" : "lost", mine, theirs);
  using ::Common::Base::Types::Enums::ItemType;
  constexpr int16_t kRankItem = 11;
  for (const auto& reward : duel.FinishData.Rewards)
    if (reward.Type == ItemType::Personal && reward.Id == kRankItem) line += fmt::format(", {:+d} rank", reward.Value);
  line += duel.FinishData.Chest ? fmt::format(", chest to slot {}", duel.FinishData.Chest->Id) : std::string(", no chest");
  return line;
}

}  // namespace

void DuelWatch::Watch() {
  if (player_.Exit()) return;
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (!scene || !scene->HasRun() || !scene->Container()) return;
  auto& c = *scene->Container();
  // Handled before the duel lookup, because the return below would otherwise skip an invitation
  // shown while the container has no duel machine or model.
  AcceptInvitation(c);
  const auto machine = c.TryResolve<sm::DuelStateMachine>();
  const auto duel = c.TryResolve<game::player_state::DuelStateModel>();
  if (!machine || !duel) return;
  const std::string state = sm::ToString(machine->State());
  // Lines tied to a state are printed on the first frame that sees it. A state entered and left
  // between two calls is not noticed.
  if (state != lastState_) {
    lastState_ = state;
    // Rearms the result line for the new duel; until then a second won or lost state prints
    // nothing.
    if (state == "Prepare") resultSaid_ = false;
    if (state == "LuresSelection") {
      // An opponent that is not a bot model gives a null here, and the line then shows "?" for
      // name and difficulty and 0 for rank.
      const auto bot = std::dynamic_pointer_cast<fd::BotDuelParticipantModel>(duel->OpponentModel);
      player_.Line(fmt::format("duel: {} vs {} (rank {}, {})", Orvendal::EnumName(duel->DuelType).value_or("None"),
                               bot ? bot->Name() : std::string("?"), bot ? bot->Rank() : 0,
                               bot ? Orvendal::EnumName(bot->Difficulty()).value_or("?") : "?"));
    }
    if (state == "Duel") {
      // Without this, a duel whose first settled scores equal the last ones printed for the
      // previous duel, say "you 0 | bot 0", would open with no scores line.
      lastScores_.clear();
      player_.Line(fmt::format("duel lure: lure {}", duel->PlayerModel->SelectedLureId().Value()));
    }
    // The result is known once the screen has been claimed: the machine
    // then moves on by it.
    if ((state == "DuelWon" || state == "DuelLost") && !std::exchange(resultSaid_, true)) player_.Line(ResultLine(*duel));
  }
  if (state != "Duel") return;
  const auto hud = ShownInterface(c);
  if (!hud) return;
  const auto scores = std::dynamic_pointer_cast<fd::screens::BaseScores>(hud->_scores);
  if (!scores || !scores->_playerScore || !scores->_opponentScore) return;
  // A count-up still running is not a score the player can read yet.
  if (scores->_playerScore->Counting() || scores->_opponentScore->Counting()) return;
  // Only the scores are compared. The clock and the bot's status are read after the comparison, so
  // a passing second or a new status alone prints nothing.
  const std::string shown = fmt::format("you {} | bot {}", scores->_playerScore->ShownValue(), scores->_opponentScore->ShownValue());
  if (shown == lastScores_) return;
  lastScores_ = shown;
  const auto status = std::dynamic_pointer_cast<fd::screens::OpponentStatusController>(hud->_opponentStatusController);
  const std::string time = hud->_duelCountdown ? TextOf(hud->_duelCountdown->_timeText) : std::string();
  player_.Line(fmt::format("  {} {}   bot: {}", time.empty() ? "-" : time, shown, status ? StatusText(*status) : "-"));
}

void DuelWatch::AcceptInvitation(platform::di::DiContainer& c) {
  const auto canvas = c.TryResolve<platform::ui::Canvas>();
  if (!canvas) return;
  for (auto& popup : canvas->gameObject().GetComponentsInChildren<fd::screens::DuelPopup>(false)) {
    if (!Shown(popup.get())) continue;
    const auto& ok = popup->_okButton;
    // Returning here keeps accepted_ as it is while the popup stays in view, so one showing gets
    // one click. A button that cannot be pressed yet is looked at again next frame.
    if (accepted_ || !Shown(ok.get()) || !ok->IsInteractable()) return;
    accepted_ = true;
    player_.Line("duel: the player accepts the invitation");
    ok->Click();
    return;
  }
  // Reached only when no popup is shown, which marks the end of a showing and lets the next
  // invitation be accepted.
  accepted_ = false;
}

// Each return before pressed_ is set leaves the press open to a later frame; once it is set, this
// watch presses no more.
bool DuelWatch::PressButton() {
  if (!duel_ || pressed_ || player_.Exit()) return false;
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (!scene || !scene->HasRun() || !scene->Container()) return false;
  auto& c = *scene->Container();
  const auto machineProvider = c.TryResolve<Provider<sm::FishingGameStateMachine>>();
  const auto hubProvider = c.TryResolve<Provider<game::fishing::FishingGameInterfaceController>>();
  const auto flowProvider = c.TryResolve<Provider<game::ui::IDuelFlowManager>>();
  // A provider can be found while its instance is still null. Both cases end as a null pointer,
  // caught by the one check below.
  const auto machine = machineProvider ? machineProvider->Instance() : nullptr;
  const auto hub = hubProvider ? hubProvider->Instance() : nullptr;
  const auto flow = flowProvider ? flowProvider->Instance() : nullptr;
  const auto inventory = c.TryResolve<game::player_state::UserInventory>();
  const auto balancing = c.TryResolve<game::services::balancing::GameBalancingProvider>();
  const auto unlocks = c.TryResolve<game::ui::IDuelUnlockStates>();
  if (!machine || !hub || !inventory || !flow || !balancing || !unlocks) return false;
  if (machine->State() != sm::FishingGameStates::ReadyToFishing || flow->IsInDuelStates().Value()) return false;
  // The tutorial's duel comes first, whichever button it asks for.
  if (inventory->GetDuelsCount() == 0) return false;
  // The button that carries a duel type is decided by the balancing. If the main button's type is
  // the wanted one, the main button is used; any other answer selects the secondary one. The
  // unlock state and the widget below must both follow this choice.
  const ButtonType buttonType =
      balancing->GetDuelTypeByPriority(ButtonType::MainButton) == *duel_ ? ButtonType::MainButton : ButtonType::SecondaryButton;
  const auto tracker = unlocks->GetUnlockState(buttonType);
  if (!tracker || !tracker->IsUnlocked()) {
    // The flag is never cleared, so the locked line appears once however many visits find the
    // button locked. Returning false tells the caller that nothing was pressed.
    if (!std::exchange(saidLocked_, true)) player_.Line("duel: " + LowerName(*duel_) + " locked");
    return false;
  }
  const auto& button = buttonType == ButtonType::MainButton ? hub->_duelsButton : hub->_masterDuelsButton;
  if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
  pressed_ = true;
  player_.Line("duel: the player presses the " + LowerName(*duel_) + " duel button");
  button->Click();
  return true;
}

}  // namespace client
