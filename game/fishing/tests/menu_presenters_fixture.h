/*
 * Gives the presenter tests a user with a known id, an account whose answers are scripted, and
 * lists that record what was asked. Callbacks from ScriptedAuth and Press run before the call
 * returns, so a test can check their result on the next line. Frames advance only when a test
 * steps the engine.
 */
#pragma once
// What the menu presenters' tests share: a signed-in user on plain
// preferences, the popups' navigator and a scripted sign-in, over
// hand-driven frames.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/shop_test_support.h"
#include "game/networking/local_user_data.h"
#include "game/networking/local_preferences.h"
#include "game/networking/user_auth_model.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/url_opener.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/storage/memory_protected_store.h"

namespace game::fishing::testing::menu_presenters {

namespace sm = game::state_machine;
using Log = std::vector<std::string>;

class ScriptedAuth final : public networking::UserAuthModel {
 public:
  ScriptedAuth() : UserAuthModel(nullptr, nullptr, nullptr, nullptr, nullptr) {}
  bool IsAuthorized() const override { return authorized; }
  void LogOut(std::function<void()> onLogout, std::function<void()> onFail) override {
    calls.push_back("LogOut");
    succeed ? onLogout() : onFail();
  }
  void DeleteAccount(std::function<void()> onDeleted, std::function<void()> onFail) override {
    calls.push_back("DeleteAccount");
    // Cleared before onDeleted runs, so the callback already sees a signed-out account. LogOut
    // leaves the flag alone.
    if (succeed) authorized = false;
    succeed ? onDeleted() : onFail();
  }
  bool authorized = true;
  bool succeed = true;
  Log calls;
};

class MenuPresenters : public ::testing::Test {
 protected:
  MenuPresenters() { user->SetUserId(4711); }
  std::shared_ptr<sm::BasicStateCallbacks> Callbacks() {
    return std::make_shared<sm::BasicStateCallbacks>(platform::Action([this] { exits.push_back("ExitState"); }));
  }
  // Needs a popup to have been shown first, since back() has nothing to return from an empty list.
  std::shared_ptr<networking::GenericPopupModel> LastGeneric() const { return navigator->Shown.back().Generic(); }
  void Press(const std::shared_ptr<networking::GenericPopupModel>& model, const std::string& text) {
    // Runs each button with that text and does nothing when none matches, so a test should check
    // the effect and not rely on the press itself.
    for (const auto& button : model->ButtonModels)
      if (button->Text == text && button->Callback) button->Callback();
  }

  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::storage::MemoryPreferences> plain = std::make_shared<platform::storage::MemoryPreferences>();
  // Declared after plain, which it takes, and before user, so it is in place while the user data
  // is built and destroyed.
  platform::storage::ScopedPreferences scopedPreferences{plain};
  platform::sdk::ScopedUrlOpener urls;
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(
      std::make_shared<networking::LocalPreferences>(plain, std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
  std::shared_ptr<ScriptedAuth> auth = std::make_shared<ScriptedAuth>();
  Log exits;
};

}  // namespace game::fishing::testing::menu_presenters
