#pragma once
// What the location load and the asset factories call of subsystems that are
// not built yet, answered over today's stand-ins (the popup service, the
// interface builder, the screens state, the cards'
// sprite keys), and of the landed ones it reaches through small interfaces
// (the balancing facade, the item facts). Bound with the asset services.
#include <memory>

#include "game/stand_ins/bad_connection_view_entry.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"

namespace game::startup {

// The asset loads' generic popups, for whoever draws or answers them; at
// most one is shown at a time.
class AssetPopups {
 public:
  using Dependencies = platform::di::Deps<>;
  platform::reactive::ReactiveProperty<std::shared_ptr<stand_ins::GenericPopupModel>> Shown;
};

namespace bindings {
// The asset factories, the location loading and the adapters they need.
void BindLocationLoading(platform::di::DiContainer& container);
}  // namespace bindings

}  // namespace game::startup
