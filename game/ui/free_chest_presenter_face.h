#pragma once
// What the fishing screen's hub uses of the main screen's free chest: the
// button's click, whether the chest may be opened now, and when that changes.
// The chests feature implements it, so the hub includes no feature.
#include "platform/async/task.h"
#include "platform/system/event.h"

namespace game::ui {

class IFreeChestPresenter {
 public:
  virtual ~IFreeChestPresenter() = default;
  // Opens the chest when its time is up, else shows its details popup; with
  // `throwException` false a failure is only logged.
  virtual platform::async::Task<> ShowFreeChestWindow(bool throwException = true) = 0;
  virtual bool IsChestReadyToOpen() const = 0;
  // Raised only when IsChestReadyToOpen takes a new value.
  virtual platform::Event<>& OnIsChestReadyToOpenChanged() = 0;
};

}  // namespace game::ui
