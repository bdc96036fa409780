#pragma once
// Stand-ins for the popups of the main menu, rod selector and system popups
// subsystem that carry containers of their own, which it replaces with its
// server-response loader and bad-connection presenters and views. They only
// exist to be bound.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"

namespace game::stand_ins {

class ServerResponseLoaderPopupController final : public platform::engine::Component {};
class ServerResponseLoaderPresenter final {
 public:
  using Dependencies = platform::di::Deps<ServerResponseLoaderPopupController>;
  explicit ServerResponseLoaderPresenter(std::shared_ptr<ServerResponseLoaderPopupController> popup)
      : Popup(std::move(popup)) {}
  // The screen-blocking loader is wanted, and no longer wanted; the popup
  // itself is not drawn here.
  void ServerResponseLoaderShow() {
    Calls.push_back("ServerResponseLoaderShow");
    Wanted = true;
  }
  void ServerResponseLoaderHide() {
    Calls.push_back("ServerResponseLoaderHide");
    Wanted = false;
  }
  std::shared_ptr<ServerResponseLoaderPopupController> Popup;
  std::vector<std::string> Calls;
  bool Wanted = false;
};

class HighLatencyView final : public platform::engine::Component {};
// Watches the bad-connection entry's state and shows its popups; the entry
// lives above these stand-ins, so its type comes in as a parameter.
template <class TBadConnectionViewEntryData>
class BadConnectionPresenter final {
 public:
  using Dependencies = platform::di::Deps<TBadConnectionViewEntryData, HighLatencyView>;
  BadConnectionPresenter(std::shared_ptr<TBadConnectionViewEntryData> data, std::shared_ptr<HighLatencyView> view)
      : Data(std::move(data)), View(std::move(view)) {}
  std::shared_ptr<TBadConnectionViewEntryData> Data;
  std::shared_ptr<HighLatencyView> View;
};

}  // namespace game::stand_ins
