/*
 * Numbers the states and triggers of the fishing round from zero without gaps, so that a value can
 * travel through the untyped engine as an int32_t and also serve as an index into the name tables.
 */
#pragma once
// The states and triggers of the fishing round.
#include <cstdint>
#include <string>

namespace game::state_machine {

enum class FishingGameStates : int32_t {
  Initial = 0,
  Idle = 1,
  ReadyToFishing = 2,
  StartCast = 3,
  BaitThrowingMiniGame = 4,
  Casting = 5,
  Waiting = 6,
  Biting = 7,
  Pulling = 8,
  PullUp = 9,
  SuccessfulFishing = 10,
  UnsuccessfulFishing = 11,
  Shop = 12,
  Interrupt = 13,
  PreFishingCeremonies = 14,
  Screen = 15,
};

enum class FishingGameTriggers : int32_t {
  StartGame = 0,
  StartFishing = 1,
  StartBaitThrowingGame = 2,
  CompleteBaitThrowingGame = 3,
  CancelBaitThrowingGame = 4,
  CompleteCasting = 5,
  CanceledWaiting = 6,
  CompleteWaiting = 7,
  CompleteBiting = 8,
  SuccessfulFishingComplete = 9,
  UnsuccessfulFishingComplete = 10,
  RetryAfterRodBreak = 11,
  GotOut = 12,
  Claim = 13,
  OpenLuresMenu = 14,
  CloseLuresMenu = 15,
  OpenShop = 16,
  CloseShopToMainScreen = 17,
  CloseShopToLuresMenu = 18,
  CloseShopToMinigame = 19,
  Interrupted = 20,
  InterruptHandled = 21,
  PreFishingCeremoniesCompleted = 22,
  ShowScreen = 23,
  CloseScreen = 24,
};

// Each count is the highest value plus one: Screen is 15, so 16, and CloseScreen is 24, so 25.
// They size the tables in game_state_names.cpp, so a new last member needs its count raised and
// its name added there.
inline constexpr int32_t kFishingGameStatesCount = 16;
inline constexpr int32_t kFishingGameTriggersCount = 25;

// The member's name; the number for a value outside the enumeration.
std::string ToString(FishingGameStates state);
std::string ToString(FishingGameTriggers trigger);

}  // namespace game::state_machine
