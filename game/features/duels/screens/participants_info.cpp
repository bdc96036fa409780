/*
 * Shows the two sides of a duel, each as a widget with an avatar and a name. AddParticipantsInfo
 * builds the object tree and wires both widgets, injection supplies the duel state through
 * Construct, and Show copies the current participants into the widgets before the base class shows
 * the view. Injection has to come before Show for the widgets to be filled.
 */
#include "game/features/duels/screens/participants_info.h"

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/main_screen/player_info_controller.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

// Leaves out _duelStateModel, so a copy starts without duel state until Construct runs on it. The
// widget pointers still refer to the source's widgets until OnCloned remaps them.
ParticipantsInfo::ParticipantsInfo(const ParticipantsInfo& other)
    : BaseViewController(other), _playerInfo(other._playerInfo), _opponentInfo(other._opponentInfo) {}

void ParticipantsInfo::OnCloned(const platform::engine::CloneMap& map) {
  BaseViewController::OnCloned(map);
  map.Remap(_playerInfo);
  map.Remap(_opponentInfo);
}

void ParticipantsInfo::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &ParticipantsInfo::Construct, container, arguments);
}

namespace {

// The cast gives null for a null model as well as for another participant type, and in both cases
// the widget keeps what it showed before.
void ShowParticipant(ui::PlayerInfoController* widget, const std::shared_ptr<player_state::IDuelParticipantModel>& model) {
  const auto participant = std::dynamic_pointer_cast<BaseDuelParticipantModel>(model);
  if (widget && participant) widget->SetEssentialData(participant->AvatarId(), participant->Name());
}

std::shared_ptr<ui::PlayerInfoController> AddPlayerInfo(platform::engine::GameObject& parent, const char* name) {
  auto object = fishing::layouts::Child(parent, name);
  auto widget = object->AddComponent<ui::PlayerInfoController>();
  widget->_nameText = fishing::layouts::Part<platform::ui::Text>(*object, "Name");
  widget->_avatar = fishing::layouts::Part<platform::ui::Image>(*object, "Avatar");
  return widget;
}

}  // namespace

void ParticipantsInfo::Show() {
  if (_duelStateModel) {
    ShowParticipant(_playerInfo.get(), _duelStateModel->PlayerModel);
    ShowParticipant(_opponentInfo.get(), _duelStateModel->OpponentModel);
  }
  // Runs even without duel state, so the view still appears with its widgets unfilled.
  BaseViewController::Show();
}

std::shared_ptr<ParticipantsInfo> AddParticipantsInfo(platform::engine::GameObject& parent) {
  auto root = fishing::layouts::Child(parent, "ParticipantsInfo");
  auto info = root->AddComponent<ParticipantsInfo>();
  info->_playerInfo = AddPlayerInfo(*root, "PlayerInfo");
  info->_opponentInfo = AddPlayerInfo(*root, "OpponentInfo");
  return info;
}

}  // namespace game::features::duels
