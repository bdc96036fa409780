#pragma once
// The currencies and boosters panels as the claim popups and the chest
// opening lay them out, each under `parent` with its parts wired. The
// currencies panel's target holder is left without a resources bar: the
// scene that owns the bar hands it over.
#include <initializer_list>
#include <memory>

#include "game/ui/rewards_claim/boosters_panel.h"
#include "game/ui/rewards_claim/currencies_panel.h"
#include "platform/engine/value_types.h"

namespace platform::ui {
class Animator;
}

namespace game::ui {

struct CurrenciesPanelLayout {
  // The length of a currency icon's pulse.
  float PulseClipLength = 0.4f;
  platform::engine::Vector2 SoftCurrencyLayout{-160, 0};
  platform::engine::Vector2 HardCurrencyLayout{160, 0};
};

struct BoostersPanelLayout {
  platform::engine::Vector2 Position{0, -560};
  // Between the centres of neighbouring slots, the row centred.
  float SlotSpacing = 150;
};

std::shared_ptr<CurrenciesPanel> BuildCurrenciesPanel(platform::engine::GameObject& parent, const CurrenciesPanelLayout& layout);
// The slots are injected with the scene's booster pictures and table.
std::shared_ptr<BoostersPanel> BuildBoostersPanel(platform::engine::GameObject& parent, const BoostersPanelLayout& layout);

// An animator on `object` that starts at rest and plays each trigger's clip,
// `length` seconds long, once.
std::shared_ptr<platform::ui::Animator> TriggeredAnimator(platform::engine::GameObject& object,
                                                          std::initializer_list<const char*> triggers, float length);

}  // namespace game::ui
