/*
 * Keeps the start-up screens' state in reactive properties, apart from the classes that change it.
 * Page switches made through the data layer pass on to the screens model, which writes the active
 * page. The loader and button systems write into data objects they share by pointer with whoever
 * reads the state.
 */
#pragma once
// The screens' page switch and the view-entry states of the loader and the
// start buttons, until the interface framework exists: what start-up sets
// and what the loading screen follows.
#include <memory>
#include <string>
#include <utility>

#include "game/stand_ins/call_log.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::stand_ins {

enum class PageType { Startup, MainGame };

// Every value but Startup comes out as MainGame, so a new page needs its own case here.
inline std::string ToString(PageType page) { return page == PageType::Startup ? "Startup" : "MainGame"; }

// The page that is active; the screens model and the screen data layer are
// two ways to switch it.
class ScreensModel {
 public:
  using Dependencies = platform::di::Deps<platform::di::Optional<CallLog>>;
  explicit ScreensModel(CallLogPtr log = nullptr) : log_(std::move(log)) {}
  virtual ~ScreensModel() = default;
  void ActivatePage(PageType page) {
    // Recorded before the property changes, so this entry precedes whatever the change sets off;
    // with no log the page still switches.
    if (log_) log_->Record("Screens.ActivatePage " + ToString(page));
    ActivePage.SetValue(page);
  }
  platform::reactive::ReactiveProperty<PageType> ActivePage{PageType::Startup};

 private:
  CallLogPtr log_;
};

// Holds no page of its own, so both ways of switching end in the same property and log entry.
class ScreenDataLayer {
 public:
  using Dependencies = platform::di::Deps<ScreensModel>;
  explicit ScreenDataLayer(std::shared_ptr<ScreensModel> screens) : screens_(std::move(screens)) {}
  void ActivatePage(PageType page) { screens_->ActivatePage(page); }

 private:
  std::shared_ptr<ScreensModel> screens_;
};

struct LoaderViewEntryState {
  bool Enabled = false;
  bool operator==(const LoaderViewEntryState&) const = default;
};
class LoaderViewEntryData {
 public:
  platform::reactive::ReactiveProperty<LoaderViewEntryState> State;
};
class LoaderViewEntrySystem {
 public:
  using Dependencies = platform::di::Deps<LoaderViewEntryData>;
  explicit LoaderViewEntrySystem(std::shared_ptr<LoaderViewEntryData> data) : data_(std::move(data)) {}
  // Replaces the whole state, which suffices while Enabled is its sole field; a further field
  // would fall back to its default on each call.
  void ShowLoader() { data_->State.SetValue({true}); }
  void HideLoader() { data_->State.SetValue({false}); }

 private:
  std::shared_ptr<LoaderViewEntryData> data_;
};

struct StartButtonsViewEntryState {
  bool PlayButtonEnabled = false;
  bool LoginButtonEnabled = false;
  bool operator==(const StartButtonsViewEntryState&) const = default;
};
class StartButtonsViewEntryData {
 public:
  platform::reactive::ReactiveProperty<StartButtonsViewEntryState> State;
};
class StartButtonsViewEntrySystem {
 public:
  using Dependencies = platform::di::Deps<StartButtonsViewEntryData>;
  explicit StartButtonsViewEntrySystem(std::shared_ptr<StartButtonsViewEntryData> data) : data_(std::move(data)) {}
  void SetPlayButtonEnabled(bool value) {
    // Works on a copy and writes it back whole, so the login flag survives: play false and login
    // true become true and true in one SetValue.
    auto state = data_->State.Value();
    state.PlayButtonEnabled = value;
    data_->State.SetValue(state);
  }
  void SetLoginButtonEnabled(bool value) {
    auto state = data_->State.Value();
    state.LoginButtonEnabled = value;
    data_->State.SetValue(state);
  }

 private:
  std::shared_ptr<StartButtonsViewEntryData> data_;
};

}  // namespace game::stand_ins
