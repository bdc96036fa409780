#pragma once
// The view entries of the screens: one state record per popup, panel or
// control group of a menu page, each held by its entry data. Records are
// values whose equality compares every field. The page that holds each
// entry is named beside it.
#include <cstdint>

#include "libs/game_utils/view_entry_bases.h"

namespace game::ui {

using Quellbay::Utils::IViewEntryData;
using Quellbay::Utils::IViewEntryDataOf;
using Quellbay::Utils::IViewEntrySystem;
using Quellbay::Utils::ViewEntryDataBase;
using Quellbay::Utils::ViewEntrySystemBase;

// An entry whose record is one flag.
#define ORV_ENABLED_VIEW_ENTRY(Name)                                               \
  struct Name##ViewEntryState {                                                     \
    bool Enabled = false;                                                           \
    bool operator==(const Name##ViewEntryState&) const = default;                   \
  };                                                                                \
  class Name##ViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<Name##ViewEntryState> {};

// MainGame.
struct AreaRewardViewEntryState {
  bool Enabled = false;
  bool HasRewards = false;
  bool operator==(const AreaRewardViewEntryState&) const = default;
};
class AreaRewardViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<AreaRewardViewEntryState> {};

// MainGame and CardsMenu: whichever is active handles it.
struct AreaSelectorViewEntryState {
  bool Enabled = false;
  bool ShowLures = false;
  bool NoAnimation = false;
  bool operator==(const AreaSelectorViewEntryState&) const = default;
};
class AreaSelectorViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<AreaSelectorViewEntryState> {};

ORV_ENABLED_VIEW_ENTRY(ChestSlots)

struct DailyChallengeViewEntryState {
  bool Enabled = false;
  bool IsOverlay = false;
  bool operator==(const DailyChallengeViewEntryState&) const = default;
};
class DailyChallengeViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<DailyChallengeViewEntryState> {};

struct PlayerSettingsViewEntryState {
  bool Enabled = false;
  bool IsOverlay = false;
  bool operator==(const PlayerSettingsViewEntryState&) const = default;
};
class PlayerSettingsViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<PlayerSettingsViewEntryState> {};

struct RodSelectorViewEntryState {
  bool Enabled = false;
  bool Animated = false;
  bool operator==(const RodSelectorViewEntryState&) const = default;
};
class RodSelectorViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<RodSelectorViewEntryState> {};

// The rate-us view binds it itself.
ORV_ENABLED_VIEW_ENTRY(RateUs)

// FishAlbum.
ORV_ENABLED_VIEW_ENTRY(FishAlbum)

struct StarProgressViewEntryState {
  bool Enabled = false;
  bool Shown = false;
  bool operator==(const StarProgressViewEntryState&) const = default;
};
class StarProgressViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<StarProgressViewEntryState> {};

struct FishDemonstrationViewEntryState {
  bool Enabled = false;
  bool ToLureMenu = false;
  bool operator==(const FishDemonstrationViewEntryState&) const = default;
  static FishDemonstrationViewEntryState MakeEnabled() { return {true, false}; }
  static FishDemonstrationViewEntryState MakeDisabled() { return {false, false}; }
  static FishDemonstrationViewEntryState MakeDisabledWithTransitionToLureScreen() { return {false, true}; }
};
// Resetting leaves for the lure screen, not to the default.
class FishDemonstrationViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<FishDemonstrationViewEntryState> {
 public:
  void Reset() override { _state.SetValue(FishDemonstrationViewEntryState::MakeDisabledWithTransitionToLureScreen()); }
};

// Startup.
ORV_ENABLED_VIEW_ENTRY(Loader)

// Play, then the two sign-in buttons: the platform's account and the
// general login.
struct StartButtonsViewEntryState {
  bool PlayButtonEnabled = false;
  bool PlatformSignInButtonEnabled = false;
  bool LoginButtonEnabled = false;
  bool operator==(const StartButtonsViewEntryState&) const = default;
};
class StartButtonsViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<StartButtonsViewEntryState> {};

// QuestEvents.
ORV_ENABLED_VIEW_ENTRY(QuestEventsRewards)

// Where the quest events screen asks to go when it closes.
enum class Destination : int32_t {
  None = 0,
  MainMenu = 1,
  Fishing = 2,
  Duel = 3,
  Shop = 4,
  LureScreen = 5,
  RodScreen = 6,
  Collections = 7,
  Chests = 8,
};
struct QuestEventsViewEntryState {
  bool Enabled = false;
  Destination RequestedDestination = Destination::None;
  bool operator==(const QuestEventsViewEntryState&) const = default;
};
class QuestEventsViewEntryData final : public Quellbay::Utils::ViewEntryDataBase<QuestEventsViewEntryState> {};

// General: the reward claim popups, in force on every page.
ORV_ENABLED_VIEW_ENTRY(RewardsClaim)
ORV_ENABLED_VIEW_ENTRY(BoostersRewardsClaim)
ORV_ENABLED_VIEW_ENTRY(CurrenciesRewardsClaim)
ORV_ENABLED_VIEW_ENTRY(SingleCardRewardsClaim)
ORV_ENABLED_VIEW_ENTRY(MultipleCardsRewardsClaim)
ORV_ENABLED_VIEW_ENTRY(ChestRewardsClaim)

// No page: the chest reward view binds it; only the screens data writes it.
ORV_ENABLED_VIEW_ENTRY(ChestReward)

// CardsMenu: the two tabs.
ORV_ENABLED_VIEW_ENTRY(LuresMenu)
ORV_ENABLED_VIEW_ENTRY(RodsMenu)

// The resources bar inside full-screen menus.
ORV_ENABLED_VIEW_ENTRY(ResourcesGroupGeneric)

#undef ORV_ENABLED_VIEW_ENTRY

}  // namespace game::ui
