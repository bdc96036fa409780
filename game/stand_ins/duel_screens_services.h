#pragma once
// Stand-ins for the duel screens subsystem, which replaces them with
// its settings assets and result screen. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include <memory>

#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// The daily challenge badge of the won and lost duel result screens.
class DailyChallengeBadgeView : public platform::engine::Component {};
// The duel result screen.
class IDuelResultScreenView {
 public:
  virtual ~IDuelResultScreenView() = default;
  virtual std::shared_ptr<stand_ins::DailyChallengeBadgeView> DailyChallengeBadgeView() const = 0;
};

// The result screen until the duel screens exist: only its badge, on an
// object of its own.
class DuelResultScreenView final : public IDuelResultScreenView {
 public:
  DuelResultScreenView() {
    auto object = platform::engine::GameObject::Create("DailyChallengeBadge");
    object->AddComponent<platform::engine::RectTransform>();
    _badge = object->AddComponent<stand_ins::DailyChallengeBadgeView>();
  }
  std::shared_ptr<stand_ins::DailyChallengeBadgeView> DailyChallengeBadgeView() const override { return _badge; }

 private:
  std::shared_ptr<stand_ins::DailyChallengeBadgeView> _badge;
};

class DuelResultSettings final {};
class DuelParticipantViewControllerSettings final {};
}  // namespace game::stand_ins
