#pragma once
// The groups of operations the game server answers, each in its own source;
// the game server registers every group once.
#include "tools/local_server/operation_handlers.h"

namespace LocalServer {

// The player's name and avatar, feedback, deleting a guest's account, and
// the messenger id a link brought.
void RegisterAccountOperations(OperationHandlers& handlers);
// Moving between areas; the developer unlock.
void RegisterLocationOperations(OperationHandlers& handlers);
// The tutorial milestones, each written to the player's items; the developer's completed tutorial.
void RegisterTutorialOperations(OperationHandlers& handlers);
// Throws, sonar readings, pulls, paid retries, scripted pulls and the lure choice, drawn from the store's fish.
void RegisterFishingOperations(OperationHandlers& handlers);
// The lure upgrade: the price spent, the level raised, the level's rewards granted.
void RegisterLureOperations(OperationHandlers& handlers);
// Booster switches, the sonar's fishing cancel, and the rod choice, part
// upgrade, favourite and list.
void RegisterEquipmentOperations(OperationHandlers& handlers);
// The chest slots with their unlocks, openings, prices and ad speed-ups, the
// duel accumulative chest, the free chest, and the doubling of the last
// opened chest's rewards.
void RegisterChestOperations(OperationHandlers& handlers);
// The offers, the shop items with their ad-paid periods, the day's lure
// offers with their ad-paid refreshes, each bought from the player's state.
void RegisterShopOperations(OperationHandlers& handlers);
// The duel against a scripted bot: the opponent search, the lures, the
// start, throws, pulls and sonar readings of the duel, the custom bot's
// throws, the finish with its grants, the cancel and the open duel.
void RegisterDuelOperations(OperationHandlers& handlers);
// The daily challenge: the running one, the close with its place reward and
// the start of the next, the rivals' reported points, the reward's claim.
void RegisterDailyChallengeOperations(OperationHandlers& handlers);
// The championship: its creation with the bots, the bots' reported points,
// the ranking at the finish, the reward's claim, and the developer's finish
// and points.
void RegisterChampionshipOperations(OperationHandlers& handlers);
// The quest event: its creation on the event's schedule, the current one,
// the claims of completed quests and reached point rewards, and the
// developer's quest completion and event finish.
void RegisterQuestEventOperations(OperationHandlers& handlers);
// The collection rewards: the star steps' and first catches' claims, each
// taking its marker, the waiting markers, and the stars the progress bar
// last showed.
void RegisterCollectionOperations(OperationHandlers& handlers);

}  // namespace LocalServer
