#pragma once
// The views of the settings and profile popups as their presenters drive
// them: each control raises an event, the presenter answers with a model.
#include "game/ui/system_popups/profile_screen.h"
#include "game/ui/system_popups/settings_popup.h"
