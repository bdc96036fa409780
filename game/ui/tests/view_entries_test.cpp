// The view-entry systems: the record each operation writes and whether
// subscribers hear it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/networking/bad_connection_view_entry.h"
#include "game/ui/view_entry_systems.h"

namespace game::ui {
namespace {

// Subscribes to `data`, runs the steps, and returns what subscribers heard
// after the first greeting, each record as its fields.
template <class TData, class TSystem, class Render>
std::vector<std::string> Heard(const std::function<void(TSystem&)>& steps, Render render) {
  // Builds a new record and system for each call, so every scenario starts from the default state.
  auto data = std::make_shared<TData>();
  TSystem system(data);
  std::vector<std::string> heard;
  auto subscription = data->State().Subscribe([&](const typename TData::StateType& state) { heard.push_back(render(state)); });
  // Subscribing delivers the current value at once; clearing drops it, so the result holds just
  // what the steps caused.
  heard.clear();
  steps(system);
  // The callback refers to locals of this function, so it is detached before they go.
  subscription->Dispose();
  return heard;
}

// One letter per flag in the order given: {true, false} becomes "TF".
std::string Flags(std::initializer_list<bool> flags) {
  std::string out;
  for (bool flag : flags) out += flag ? 'T' : 'F';
  return out;
}

TEST(ViewEntrySystems, EachOperationWritesItsRecordAndOnlyChangesAreHeard) {
  auto area = [](const AreaRewardViewEntryState& s) { return Flags({s.Enabled, s.HasRewards}); };
  auto demo = [](const FishDemonstrationViewEntryState& s) { return Flags({s.Enabled, s.ToLureMenu}); };
  auto album = [](const FishAlbumViewEntryState& s) { return Flags({s.Enabled}); };
  auto buttons = [](const StartButtonsViewEntryState& s) {
    return Flags({s.PlayButtonEnabled, s.PlatformSignInButtonEnabled, s.LoginButtonEnabled});
  };
  // Shows the flag as a letter and then the destination as its number, so "F4" is a hidden entry
  // with the request for the shop.
  auto quest = [](const QuestEventsViewEntryState& s) {
    return Flags({s.Enabled}) + std::to_string(static_cast<int>(s.RequestedDestination));
  };
  using V = std::vector<std::string>;

  // Without available rewards, showing one leaves the record as it was, and subscribers hear
  // nothing.
  EXPECT_EQ((Heard<AreaRewardViewEntryData, AreaRewardViewEntrySystem>([](auto& s) { s.ShowOneReward(); }, area)), V{});
  EXPECT_EQ((Heard<AreaRewardViewEntryData, AreaRewardViewEntrySystem>(
                [](auto& s) {
                  // The same call now works, because rewards were announced first. Losing them
                  // clears the second flag and leaves the entry enabled ("TF") until it is hidden.
                  s.RewardsAvailable();
                  s.ShowOneReward();
                  s.RewardsUnavailable();
                  s.HideAreaReward();
                },
                area)),
            (V{"FT", "TT", "TF", "FF"}));
  EXPECT_EQ((Heard<FishDemonstrationViewEntryData, FishDemonstrationViewEntrySystem>(
                [](auto& s) {
                  // The second Open is heard although the record is the same "TF", unlike the
                  // album below.
                  s.Open();
                  s.Open();
                  s.Reset();
                },
                demo)),
            (V{"TF", "TF", "FT"}));
  EXPECT_EQ((Heard<FishAlbumViewEntryData, FishAlbumViewEntrySystem>(
                [](auto& s) {
                  // Three operations give two records: the repeated Show changes nothing and is
                  // not heard.
                  s.Show();
                  s.Show();
                  s.Reset();
                },
                album)),
            (V{"T", "F"}));
  EXPECT_EQ((Heard<StartButtonsViewEntryData, StartButtonsViewEntrySystem>(
                [](auto& s) {
                  // Each setter touches its own flag: the login button stays on when the play
                  // button goes off, which gives "FFT".
                  s.SetPlayButtonEnabled(true);
                  s.SetLoginButtonEnabled(true);
                  s.SetPlayButtonEnabled(false);
                },
                buttons)),
            (V{"TFF", "TFT", "FFT"}));
  EXPECT_EQ((Heard<QuestEventsViewEntryData, QuestEventsViewEntrySystem>(
                [](auto& s) {
                  // Hide and HideAndGoTo both clear the flag; they differ in the destination they
                  // write, 1 against 4.
                  s.Show();
                  s.Hide();
                  s.HideAndGoTo(Destination::Shop);
                },
                quest)),
            (V{"T0", "F1", "F4"}));
}

TEST(ViewEntrySystems, TheConnectionPopupsClearEachOtherAndEachHideKeepsTheOther) {
  auto data = std::make_shared<networking::BadConnectionViewEntryData>();
  networking::BadConnectionViewEntrySystem system(data);
  auto generic = std::make_shared<networking::GenericPopupModel>("h", "t", false,
                                                                std::vector<std::shared_ptr<networking::GenericButtonModel>>{});
  auto maintenance = std::make_shared<networking::MaintenancePopupModel>();
  // Each Show is made while the other popup may be set, and the record must end with the new model
  // and null for the other one.
  system.ShowMaintenancePopup(maintenance);
  system.ShowBadConnectionPopup(generic);
  EXPECT_EQ(data->State().Value(), (networking::BadConnectionViewEntryState{generic, nullptr}));
  system.ShowMaintenancePopup(maintenance);
  EXPECT_EQ(data->State().Value(), (networking::BadConnectionViewEntryState{nullptr, maintenance}));
  // Hides the popup that is not set at this point, so the maintenance model must remain.
  system.HideBadConnectionPopup();
  EXPECT_EQ(data->State().Value().MaintenancePopup, maintenance);
  // An equal-looking model is another popup.
  auto copy = std::make_shared<networking::MaintenancePopupModel>(*maintenance);
  // The fields of the copy are the same, so the two records can differ only because models are
  // compared by pointer.
  EXPECT_FALSE((networking::BadConnectionViewEntryState{nullptr, copy} == data->State().Value()));
}

}  // namespace
}  // namespace game::ui
