// The profile screen's presenter over a signed-in user.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/fishing/hub/profile_screen_presenter.h"
#include "game/fishing/tests/menu_presenters_fixture.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/user_inventory.h"

namespace game::fishing::testing {
namespace {

using namespace menu_presenters;

class ScriptedSync final : public networking::UserDataSyncModel {
 public:
  ScriptedSync() : UserDataSyncModel(nullptr, nullptr, nullptr, nullptr, nullptr) {}
  // Logs the request before any waiting, so a held update already shows in sent. accept is read
  // after the wait, and its value at that moment decides the answer.
  platform::async::Task<bool> UserInfoUpdateAsync(std::string name, uint8_t avatarId) override {
    sent.push_back(name + "/" + std::to_string(avatarId));
    if (held) {
      // The task is taken out before suspending; the test empties held while this coroutine is
      // still waiting.
      auto answer = held->Task();
      co_await answer;
    }
    co_return accept;
  }
  bool accept = true;
  Log sent;
  // While set, an update waits for it to complete before it answers.
  std::optional<platform::async::TaskCompletionSource<void>> held;
};

class FixedAvatar final : public player_state::IUserInventoryReader {
 public:
  // The avatar the user already has, seen in the rejected case as Old Salt/4.
  int32_t GetAvatarId() const override { return 4; }
  bool TryGetItemAmount(const ::Common::Base::Types::Structs::ItemTypeItemId&, int32_t&) const override { return false; }
  bool TryGetItemAmount(::Common::Base::Types::Enums::ItemType, int16_t, int32_t&) const override { return false; }
  std::shared_ptr<player_state::ItemValueView> GetReactive(const ::Common::Base::Types::Structs::ItemTypeItemId&) override {
    return nullptr;
  }
  std::shared_ptr<player_state::ItemValueView> GetReactiveType(::Common::Base::Types::Enums::ItemType) override {
    return nullptr;
  }
  std::shared_ptr<player_state::ItemValueDictionary> GetReactiveTypeDictionary(
      ::Common::Base::Types::Enums::ItemType) override {
    return nullptr;
  }
};

class RecordingProfile final : public ui::ProfileScreenController {
 public:
  void Hide(bool skipAnimation) override { hides.push_back(skipAnimation); }
  std::vector<bool> hides;
};

class ProfilePresenter : public MenuPresenters {
 protected:
  ProfilePresenter() {
    user->SetName("Old Salt");
    // Started in the constructor, so a test can press the view's buttons straight away; Applied is
    // then logged as name/avatar, the same form ScriptedSync uses.
    presenter->Start(Callbacks(), std::shared_ptr<ui::ProfileScreenController>(view));
    presenter->Applied += [this](std::string name, uint8_t avatar) { applied.push_back(name + "/" + std::to_string(avatar)); };
  }

  std::shared_ptr<ScriptedSync> sync = std::make_shared<ScriptedSync>();
  // Its initialiser reads sync, which therefore has to be declared above it.
  std::shared_ptr<ProfileScreenPresenter> presenter = std::make_shared<ProfileScreenPresenter>(
      navigator, auth, std::make_shared<BracketLocalisation>(), sync, std::make_shared<FixedAvatar>(), user);
  std::shared_ptr<platform::engine::GameObject> object = platform::engine::GameObject::Create("Profile");
  std::shared_ptr<RecordingProfile> view = object->AddComponent<RecordingProfile>();
  Log applied;
};

// An accepted update reports what was sent, and a missing avatar is sent as 0. A rejected one
// reports what the user had: the name Old Salt from user and avatar 4 from the inventory reader.
// In all three cases the screen hides once, without skipping its animation.
TEST_F(ProfilePresenter, ApplyReportsTheProfileThatHolds) {
  struct Case {
    bool accept;
    std::optional<uint8_t> avatar;
    Log sent;
    Log applied;
  };
  for (const auto& c : {Case{true, 7, {"Captain/7"}, {"Captain/7"}}, Case{true, std::nullopt, {"Captain/0"}, {"Captain/0"}},
                        Case{false, 7, {"Captain/7"}, {"Old Salt/4"}}}) {
    sync->accept = c.accept;
    sync->sent.clear();
    applied.clear();
    view->hides.clear();
    view->ApplyClicked("Captain", c.avatar);
    engine.Step(2);
    EXPECT_EQ(sync->sent, c.sent);
    EXPECT_EQ(applied, c.applied);
    EXPECT_EQ(view->hides, std::vector<bool>{false});
  }
}

// A second Apply while the update runs is the same press; after the update
// has ended a press sends again.
TEST_F(ProfilePresenter, AnApplyPressedAgainWhileItsUpdateRunsSendsOnce) {
  // From here an update is sent but stays unanswered until SetResult.
  sync->held.emplace();
  view->ApplyClicked("Captain", 7);
  engine.Step(2);
  view->ApplyClicked("Skipper", 3);
  engine.Step(2);
  // The second press carries other values and is dropped, not queued: Skipper/3 goes out when it
  // is pressed again after the update has ended.
  EXPECT_EQ(sync->sent, Log{"Captain/7"});
  EXPECT_TRUE(applied.empty());
  // Empties held before completing it, so the later press is answered without waiting.
  std::exchange(sync->held, std::nullopt)->SetResult();
  engine.Step(2);
  EXPECT_EQ(applied, Log{"Captain/7"});
  EXPECT_EQ(view->hides, std::vector<bool>{false});
  view->ApplyClicked("Skipper", 3);
  engine.Step(2);
  EXPECT_EQ(sync->sent, (Log{"Captain/7", "Skipper/3"}));
}

TEST_F(ProfilePresenter, AGuestsAccountButtonDoesNothing) {
  auth->authorized = false;
  view->SignAppleClicked();
  // Neither the confirmation dialog nor a call to auth may come of it.
  EXPECT_TRUE(navigator->Shown.empty());
  EXPECT_TRUE(auth->calls.empty());
}

TEST_F(ProfilePresenter, LoggingOutAsksFirstAndReportsAFailure) {
  view->SignAppleClicked();
  const auto dialog = LastGeneric();
  EXPECT_EQ(dialog->Header, "<ARE YOU SURE?>");
  EXPECT_EQ(dialog->Text, "<You can log back at any time.\n And from any devices.>");
  EXPECT_TRUE(dialog->CloseByAnyCallback);
  Press(dialog, "<CANCEL>");
  EXPECT_TRUE(auth->calls.empty());

  auth->succeed = false;
  // The first dialog is kept and its buttons pressed again, which stands for a new attempt.
  Press(dialog, "<LOG OUT>");
  EXPECT_EQ(LastGeneric()->Header, "Logout failed");
  EXPECT_TRUE(view->hides.empty());

  auth->succeed = true;
  Press(dialog, "<LOG OUT>");
  // Logging out hides the screen with the animation skipped, where Apply hides it with false; the
  // failed attempt left it open.
  EXPECT_EQ(view->hides, std::vector<bool>{true});
}

}  // namespace
}  // namespace game::fishing::testing
