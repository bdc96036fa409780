/*
 * Holds the non-template parts of the popup helpers. The templates in the header build on them:
 * WaitForPopupOfTypeAsync registers a listener that fills a shared slot, and WaitForStored polls
 * that slot each frame.
 */
#include "game/ui/popup_convenience.h"

#include "libs/game_utils/self_removing_callbacks.h"
#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"

namespace game::ui {

void IPopupExtensions::AddSelfRemoveOnClose(IPopup& popup, platform::Action subscription) {
  Quellbay::Utils::Callbacks::SelfRemovingCallbacks::AddSelfRemoveAction(std::move(subscription), popup, "OnClose");
}

std::shared_ptr<IPopup> IPopupStackExtensions::Peek(const IPopupStackManager& stack) {
  auto popups = stack.Popups();
  return popups.empty() ? nullptr : popups.back();
}

void IPopupStackExtensions::CloseAllPopups(const IPopupStackManager& stack) {
  for (const auto& popup : stack.Popups()) popup->Hide(true);
}

platform::DisposablePtr IPopupEventsManagerExtensions::Both(platform::DisposablePtr first, platform::DisposablePtr second) {
  // Neither handle is checked for null, so both must be set.
  return platform::Disposable::Create([first = std::move(first), second = std::move(second)] {
    first->Dispose();
    second->Dispose();
  });
}

platform::async::Task<std::shared_ptr<IPopup>> IPopupEventsManagerExtensions::WaitForStored(
    std::shared_ptr<std::shared_ptr<IPopup>> stored, platform::DisposablePtr handle,
    platform::async::CancellationToken token) {
  // A named closure: g++ 12 destroys one built inside the co_await twice.
  std::function<bool()> arrived = [stored] { return *stored != nullptr; };
  // The listener has to go on cancellation as well, so the handle is disposed before the exception
  // passes on. If two popups show before one check, the later overwrites the slot and is returned.
  try {
    co_await platform::async::WaitUntil(arrived, platform::async::FramePhase::Update, token);
  } catch (...) {
    handle->Dispose();
    throw;
  }
  handle->Dispose();
  co_return *stored;
}

void IPopupProvidersCollectionExtensions::ThrowNoProvider() {
  // Being noreturn, this lets GetProvider end without a return value.
  throw platform::InvalidOperationException("Sequence contains no matching element");
}

}  // namespace game::ui
