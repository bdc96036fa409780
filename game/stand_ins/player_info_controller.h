#pragma once
// The player info widget (avatar and name) until the main screen's own lands:
// the name on its label, the avatar kept as its id.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::stand_ins {

class PlayerInfoController final : public platform::engine::Component {
 public:
  PlayerInfoController() = default;
  PlayerInfoController(const PlayerInfoController& other) : Component(other), _name(other._name) {}
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_name); }

  void SetEssentialData(int32_t avatarId, const std::string& name) {
    _avatarId = avatarId;
    if (_name) _name->SetText(name);
  }
  int32_t AvatarId() const { return _avatarId; }

  std::shared_ptr<platform::ui::Text> _name;

 private:
  int32_t _avatarId = 0;
};

}  // namespace game::stand_ins
