#pragma once
// Stand-ins for the cards menu subsystem, which replaces them with
// its menu models, fader and analytics record. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class ILuresMenuModel {
 public:
  virtual ~ILuresMenuModel() = default;
};
class CardMenuAnalyticsData final {};
class ICardsFader {
 public:
  virtual ~ICardsFader() = default;
};
class CardsFader final : public ICardsFader {
 public:
  using Interfaces = platform::di::Contracts<ICardsFader>;
};
class CardsFaderSettings final {};
}  // namespace game::stand_ins
