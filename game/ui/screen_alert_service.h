#pragma once
// The full-screen warning alert: activating shows it and raises the alert,
// deactivating lowers it; the alert object hides itself once its animation
// has gone back to rest. The fight's tension alarms switch it; the service
// itself is built with the app's screen alerts above the fishing round.
#include "game/networking/activatable.h"

namespace game::ui {

class IScreenAlertService : public networking::IActivatable {};

}  // namespace game::ui
