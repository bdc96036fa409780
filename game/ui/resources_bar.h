#pragma once
// The top resources bar, as the hub, the menus and the reward screens hold
// it: the main screen's ResourcesModelViewController with its player-info
// widgets, level bars and stars bar.
#include "game/ui/main_screen/resources_model_view_controller.h"
