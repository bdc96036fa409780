/*
 * Holds the parts of the popup manager that do not depend on the identifier type: the listener
 * lists and the logging of a failed announcement.
 */
#include "game/ui/popup_manager.h"

#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/system/type_name.h"

namespace game::ui {

void ListenersList::Remove(const platform::detail::DelegateIdentity& callback) {
  // Walking backwards keeps the indices still to be visited valid after an erase.
  for (size_t i = _bindings.size(); i-- > 0;)
    if (_bindings[i]->Delegate() == callback) _bindings.erase(_bindings.begin() + static_cast<std::ptrdiff_t>(i));
}

void ListenersList::Invoke(const std::shared_ptr<IPopup>& popup) const {
  // The copy lets a listener add or remove bindings during the call; one removed meanwhile still
  // runs this time.
  const auto bindings = _bindings;
  for (const auto& binding : bindings) binding->Invoke(popup);
}

namespace detail {

void LogAnnouncementFailure(const std::shared_ptr<IPopup>& popup, const std::exception_ptr& failure) {
  const IPopup* shown = popup.get();
  // typeid on a dereferenced null pointer throws, hence the check.
  const std::string type = shown ? platform::DemangledName(typeid(*shown)) : std::string("null");
  platform::engine::EngineLog::LogError(platform::FormatText("Error happen while processing popup of type: {0}. {1}",
                                                             type, platform::ExceptionToString(failure)));
}

}  // namespace detail
}  // namespace game::ui
