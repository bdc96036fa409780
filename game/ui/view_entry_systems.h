/*
 * Turns requests such as show, hide or go elsewhere into writes of a whole record on a shared
 * entry. ViewEntryWriter holds the entry data and offers Current and Write. The concrete systems
 * read the old record only where a field must survive, and otherwise spell out the new one.
 * Records are filled by position, so the field order in view_entries.h gives each brace list its
 * meaning. Several systems also override Reset to leave their entry in a closed state, which for
 * some carries a request to go to another screen.
 */
#pragma once
// The writers of the view entries: one operation per request a feature can
// make of a screen. Each builds the entry's next record, keeping the fields
// the request does not name, and sets it; only the demonstration's Open
// forces the notification. None shows a popup: the active page's system or
// a view bound to the entry does.
#include <memory>
#include <utility>

#include "game/networking/activatable.h"
#include "game/player_state/reward_view_entry_systems.h"
#include "game/ui/view_entries.h"
#include "platform/di/dependencies.h"

namespace game::ui {

// A system over the one entry it writes.
template <class TData, class TBase = ViewEntrySystemBase>
class ViewEntryWriter : public TBase {
 public:
  using Dependencies = platform::di::Deps<TData>;
  using State = typename TData::StateType;
  // The data must not be null: Current and Write use it unchecked.
  explicit ViewEntryWriter(std::shared_ptr<TData> data) : _data(std::move(data)) {}

 protected:
  // Returns a copy, so changing it has no effect until it is passed to Write.
  State Current() const { return _data->State().Value(); }
  // Replaces the whole record. A field left out of a brace list takes its default rather than its
  // current value, so a field added to a record means checking the lists that build it.
  void Write(State state) { _data->WriteState().SetValue(std::move(state)); }
  std::shared_ptr<TData> _data;
};

// Enabled and HasRewards move separately. From {false, false}, RewardsAvailable gives {false,
// true}, ShowOneReward {true, true} and HideAreaReward {false, true}, ready to be shown again. If
// the rewards run out while the popup is open, the record is {true, false} and hiding gives
// {false, false}.
class AreaRewardViewEntrySystem final : public ViewEntryWriter<AreaRewardViewEntryData>,
                                        public player_state::IAreaRewardViewEntrySystem {
 public:
  using Interfaces = platform::di::Contracts<player_state::IAreaRewardViewEntrySystem>;
  using ViewEntryWriter::ViewEntryWriter;
  void RewardsAvailable() override { Write({Current().Enabled, true}); }
  // A popup already shown stays until it is hidden.
  void RewardsUnavailable() override { Write({Current().Enabled, false}); }
  // Without rewards the request is dropped, not remembered: a later RewardsAvailable keeps Enabled
  // false, so the caller has to ask again.
  void ShowOneReward() {
    if (Current().HasRewards) Write({true, true});
  }
  void HideAreaReward() { Write({false, Current().HasRewards}); }
  void OnAreaRewardHidden() { HideAreaReward(); }
};

class AreaSelectorViewEntrySystem final : public ViewEntryWriter<AreaSelectorViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  // Clears NoAnimation, so an earlier hide without animation does not carry over into this
  // opening.
  void ShowAreaSelector(bool showLures) { Write({true, showLures, false}); }
  void HideAreaSelector() { Write({false, false, false}); }
  // Differs from the plain hide only in the last flag, which stays set until the next request.
  void HideAreaSelectorWithoutAnimation() { Write({false, false, true}); }
};

class ChestSlotsViewEntrySystem final : public ViewEntryWriter<ChestSlotsViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void ShowChestSlots() { Write({true}); }
  void HideChestSlots() { Write({false}); }
};

// IsOverlay is set only together with Enabled. Going from the page form to the overlay is a single
// write, {true, false} to {true, true}, with no hidden record in between.
class DailyChallengeViewEntrySystem final : public ViewEntryWriter<DailyChallengeViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void ShowLeaderboard() { Write({true, false}); }
  void ShowLeaderboardOverlay() { Write({true, true}); }
  void HideLeaderboard() { Write({false, false}); }
};

class FishAlbumViewEntrySystem final : public ViewEntryWriter<FishAlbumViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void Show() { Write({true}); }
  void Hide() { Write({false}); }
  // Goes through Hide, so a reset and an ordinary close leave the same record.
  void Reset() override { Hide(); }
};

class FishDemonstrationViewEntrySystem final : public ViewEntryWriter<FishDemonstrationViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  // Heard every time, so a second request while open is handled too.
  void Open() { _data->WriteState().SetValueAndForceNotify(FishDemonstrationViewEntryState::MakeEnabled()); }
  // Closes without a transition: ToLureMenu is false here and true in GoToLure, and that flag
  // alone tells the two apart.
  void Close() { Write(FishDemonstrationViewEntryState::MakeDisabled()); }
  void GoToLure() { Write(FishDemonstrationViewEntryState::MakeDisabledWithTransitionToLureScreen()); }
  // The entry data's own Reset writes the lure transition, {false, true}, so a reset ends like
  // GoToLure and not like Close.
  void Reset() override { _data->Reset(); }
};

// A plain flag, not a count: after two ShowLoader calls a single HideLoader turns it off.
class LoaderViewEntrySystem final : public ViewEntryWriter<LoaderViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void ShowLoader() { Write({true}); }
  void HideLoader() { Write({false}); }
};

class PlayerSettingsViewEntrySystem final : public ViewEntryWriter<PlayerSettingsViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  // Both operations write IsOverlay as false, so the record moves only between {true, false} and
  // {false, false}.
  void ShowPlayerSettings() { Write({true, false}); }
  void HidePlayerSettings() { Write({false, false}); }
};

class QuestEventsRewardsViewEntrySystem final : public ViewEntryWriter<QuestEventsRewardsViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void Show() { Write({true}); }
  void Hide() { Write({false}); }
  void Reset() override { Hide(); }
};

// The destination goes with a closed record. Show puts it back to None, so the target of the
// previous closing does not linger while the screen is open.
class QuestEventsViewEntrySystem final : public ViewEntryWriter<QuestEventsViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void Show() { Write({true, Destination::None}); }
  // Closing asks for the main screen.
  void Hide() { Write({false, Destination::MainMenu}); }
  // Leaves {false, MainMenu}, not the default record with None, so a reset also asks for the main
  // menu.
  void Reset() override { Hide(); }
  void HideAndStartFishing() { Write({false, Destination::Fishing}); }
  // The destination is written as given: Fishing gives the same record as HideAndStartFishing, and
  // None closes without naming a target.
  void HideAndGoTo(Destination requestView) { Write({false, requestView}); }
};

class RateUsViewEntrySystem final : public ViewEntryWriter<RateUsViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void RateUsAvailable() { Write({true}); }
  void RateUsUnavailable() { Write({false}); }
  // Reads the entry, not the view, so it is true from the moment the request is written, whether
  // or not anything is on screen yet.
  bool IsShowing() const { return Current().Enabled; }
};

// Here true means animated, the reverse of the area selector's NoAnimation flag. Only the forced
// hide writes false.
class RodSelectorViewEntrySystem final : public ViewEntryWriter<RodSelectorViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void ShowRodSelector() { Write({true, true}); }
  void HideRodSelector() { Write({false, true}); }
  void ForceHideRodSelector() { Write({false, false}); }
};

class StarProgressViewEntrySystem final : public ViewEntryWriter<StarProgressViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void Show() { Write({true, false}); }
  // The middle step of Show {true, false}, ReportShown {true, true}, Hide {false, false}. It
  // writes Enabled as well, so call it only while the entry is open; after Hide it would turn the
  // entry on again.
  void ReportShown() { Write({true, true}); }
  void Hide() { Write({false, false}); }
  void Reset() override { Hide(); }
};

class StartButtonsViewEntrySystem final : public ViewEntryWriter<StartButtonsViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  // Keeps both sign-in flags. From {false, true, false}, enabling play gives {true, true, false};
  // enabling login after that gives {true, false, true}.
  void SetPlayButtonEnabled(bool isEnabled) {
    auto state = Current();
    Write({isEnabled, state.PlatformSignInButtonEnabled, state.LoginButtonEnabled});
  }
  // The platform's sign-in stays off here.
  void SetLoginButtonEnabled(bool isEnabled) { Write({Current().PlayButtonEnabled, false, isEnabled}); }
};

// The claim popups' shadow.
class RewardsClaimViewEntrySystem final : public ViewEntryWriter<RewardsClaimViewEntryData>,
                                          public player_state::IRewardsClaimViewEntrySystem {
 public:
  using Interfaces = platform::di::Contracts<player_state::IRewardsClaimViewEntrySystem>;
  using ViewEntryWriter::ViewEntryWriter;
  void Show() override { Write({true}); }
  void Hide() override { Write({false}); }
};

// One claim flow's popup.
template <class TData>
class RewardsClaimFlowViewEntrySystem : public ViewEntryWriter<TData, player_state::BaseRewardsClaimFlowViewEntrySystem> {
 public:
  using ViewEntryWriter<TData, player_state::BaseRewardsClaimFlowViewEntrySystem>::ViewEntryWriter;
  // The base depends on TData, so Write is found only through this->.
  void Show() override { this->Write({true}); }
  void Hide() override { this->Write({false}); }
};
// The using line stands in the private part, but inherited constructors keep the access they have
// in the base, so the class can still be built from outside.
class BoostersRewardsClaimViewEntrySystem final : public RewardsClaimFlowViewEntrySystem<BoostersRewardsClaimViewEntryData> {
  using RewardsClaimFlowViewEntrySystem::RewardsClaimFlowViewEntrySystem;
};
class CurrenciesRewardsClaimFlowViewEntrySystem final
    : public RewardsClaimFlowViewEntrySystem<CurrenciesRewardsClaimViewEntryData> {
  using RewardsClaimFlowViewEntrySystem::RewardsClaimFlowViewEntrySystem;
};
class SingleCardRewardsClaimViewEntrySystem final
    : public RewardsClaimFlowViewEntrySystem<SingleCardRewardsClaimViewEntryData> {
  using RewardsClaimFlowViewEntrySystem::RewardsClaimFlowViewEntrySystem;
};
class MultipleCardsRewardsClaimViewEntrySystem final
    : public RewardsClaimFlowViewEntrySystem<MultipleCardsRewardsClaimViewEntryData> {
  using RewardsClaimFlowViewEntrySystem::RewardsClaimFlowViewEntrySystem;
};
// Writes the ChestRewardsClaim entry, which is separate from the ChestReward entry although both
// records have the same shape.
class ChestRewardsClaimViewEntrySystem final : public RewardsClaimFlowViewEntrySystem<ChestRewardsClaimViewEntryData> {
  using RewardsClaimFlowViewEntrySystem::RewardsClaimFlowViewEntrySystem;
};

// The cards menu's two tabs: on or off, also as an activatable that another
// tab's switch holds.
template <class TData>
class ActivatedViewEntrySystem : public ViewEntryWriter<TData>, public networking::IActivatable {
 public:
  using ViewEntryWriter<TData>::ViewEntryWriter;
  void Activate() override { this->Write({true}); }
  void Deactivate() override { this->Write({false}); }
  void Reset() override { Deactivate(); }
};
// Each tab writes its own entry. Activating one leaves the other as it was, so whoever switches
// tabs must also deactivate the old one.
class LuresMenuViewEntrySystem final : public ActivatedViewEntrySystem<LuresMenuViewEntryData> {
 public:
  using ActivatedViewEntrySystem::ActivatedViewEntrySystem;
};
class RodsMenuViewEntrySystem final : public ActivatedViewEntrySystem<RodsMenuViewEntryData> {
 public:
  using ActivatedViewEntrySystem::ActivatedViewEntrySystem;
};
// One flag for all callers, with no count of requests: the last call decides, and a reset hides
// the bar.
class ResourcesGroupGenericViewEntrySystem final : public ViewEntryWriter<ResourcesGroupGenericViewEntryData> {
 public:
  using ViewEntryWriter::ViewEntryWriter;
  void Show() { Write({true}); }
  void Hide() { Write({false}); }
  void Reset() override { Hide(); }
};

}  // namespace game::ui
