#pragma once
// The maskable part of a soft mask on a graphic, headless: only whether it
// is enabled matters here. Kept apart from the mask itself.
#include "platform/engine/game_object.h"

namespace platform::ui {

class SoftMaskable final : public engine::Component {};

}  // namespace platform::ui
