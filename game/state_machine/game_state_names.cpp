/*
 * Turns state and trigger values of the fishing round and of the duels into text. Each ToString
 * casts its value to int32_t and lets NameAt use it as a position in the table for that
 * enumeration. The tables hold no values of their own, so their order must follow the enumerations
 * exactly. For the fishing enumerations, the engine's NameOf picks these functions up for its
 * error messages.
 */
#include "game/state_machine/duel_game_states.h"
#include "game/state_machine/fishing_game_states.h"

#include <array>
#include <string_view>

namespace game::state_machine {

namespace {

// The range check comes before the index, so a number cast to the enumeration is harmless: 13 in
// the state table gives "Interrupt", while 16 or -1 comes back as "16" or "-1".
template <size_t N>
std::string NameAt(const std::array<std::string_view, N>& names, int32_t value) {
  if (value >= 0 && static_cast<size_t>(value) < N) return std::string(names[static_cast<size_t>(value)]);
  return std::to_string(value);
}

// The position is the value: "Screen" stands at index 15. A name too many does not compile, but a
// missing one does and leaves an empty name at the end.
constexpr std::array<std::string_view, kFishingGameStatesCount> kStateNames = {
    "Initial", "Idle",    "ReadyToFishing",    "StartCast",           "BaitThrowingMiniGame", "Casting",
    "Waiting", "Biting",  "Pulling",           "PullUp",              "SuccessfulFishing",    "UnsuccessfulFishing",
    "Shop",    "Interrupt", "PreFishingCeremonies", "Screen"};

constexpr std::array<std::string_view, kFishingGameTriggersCount> kTriggerNames = {
    "StartGame",           "StartFishing",          "StartBaitThrowingGame",  "CompleteBaitThrowingGame",
    "CancelBaitThrowingGame", "CompleteCasting",    "CanceledWaiting",        "CompleteWaiting",
    "CompleteBiting",      "SuccessfulFishingComplete", "UnsuccessfulFishingComplete", "RetryAfterRodBreak",
    "GotOut",              "Claim",                 "OpenLuresMenu",          "CloseLuresMenu",
    "OpenShop",            "CloseShopToMainScreen", "CloseShopToLuresMenu",   "CloseShopToMinigame",
    "Interrupted",         "InterruptHandled",      "PreFishingCeremoniesCompleted", "ShowScreen",
    "CloseScreen"};

// States and triggers share some names at different positions, such as "DuelWon" at 6 here and at
// 5 among the triggers, so the two tables cannot stand in for each other.
constexpr std::array<std::string_view, kDuelGameStatesCount> kDuelStateNames = {
    "Idle", "Prepare", "Matchmaking", "LuresSelection", "Duel", "DuelResult", "DuelWon", "DuelLost", "CleanUp"};

constexpr std::array<std::string_view, kDuelTriggersCount> kDuelTriggerNames = {
    "StartPreparation", "DuelPrepared", "OpponentFound", "StartDuel",      "DuelEnded",
    "DuelWon",          "DuelLost",     "ExitDuel",      "CleanUpFinished"};

}  // namespace

std::string ToString(FishingGameStates state) { return NameAt(kStateNames, static_cast<int32_t>(state)); }
std::string ToString(FishingGameTriggers trigger) { return NameAt(kTriggerNames, static_cast<int32_t>(trigger)); }
std::string ToString(DuelGameStates state) { return NameAt(kDuelStateNames, static_cast<int32_t>(state)); }
std::string ToString(DuelTriggers trigger) { return NameAt(kDuelTriggerNames, static_cast<int32_t>(trigger)); }

}  // namespace game::state_machine
