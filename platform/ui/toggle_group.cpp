/*
 * Listens to a set of toggles from waking until destruction and, when one turns on, switches the
 * others off.
 */
#include "platform/ui/toggle_group.h"

#include <utility>

namespace platform::ui {

ToggleGroup::~ToggleGroup() { Release(); }

void ToggleGroup::Awake() {
  Release();
  for (const auto& toggle : toggles) {
    if (!toggle) continue;
    const Toggle* own = toggle.get();
    subscriptions_.push_back(toggle->onValueChanged.Add([this, own](bool on) {
      // Only turning on is acted upon, so the SetIsOn(false) calls made in TurnedOn don't start
      // another round.
      if (on) TurnedOn(*own);
    }));
  }
}

void ToggleGroup::OnDestroy() { Release(); }

void ToggleGroup::TurnedOn(const Toggle& chosen) {
  for (const auto& toggle : toggles)
    if (toggle && toggle.get() != &chosen) toggle->SetIsOn(false);
}

void ToggleGroup::Release() {
  for (const auto& subscription : std::exchange(subscriptions_, {})) subscription->Dispose();
}

}  // namespace platform::ui
