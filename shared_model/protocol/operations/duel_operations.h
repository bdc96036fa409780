/*
 * Gives each step of a duel its own operation class, with its own request, response, operation
 * code and error code. The classes are independent entries, and nothing in the declarations ties
 * one step to the next. Their New factories are defined in duel_operations.cpp.
 */
#pragma once
// Operations of a duel against an opponent.
// A unit that sends one of them includes this header, and with it only this
// group's records.
#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/protocol/request_and_response/duel_records.h"

namespace Common::Protocol::CustomOperations {

// LastDuelInfoGetOperation and UserDuelLuresGetOperation fetch through AuthGetOperation; the other
// entries use AuthPostOperation, ShowDuelHintOperation among them. No error code appears twice in
// this group, so DuelStartFailed points to DuelStart and to no other duel step. The duel's
// accumulative reward is not here: its operation is declared in chest_shop_operations.h.
ORV_CUSTOM_OPERATION_(DuelOpponentFindOperation, AuthPostOperation, DuelOpponentFindRequest, DuelOpponentFindResponse,
                      DuelOpponentFind, DuelOpponentFindFailed)
ORV_CUSTOM_OPERATION_(DuelLureSelectOperation, AuthPostOperation, DuelLureSelectRequest, DuelLureSelectResponse,
                      DuelLureSelect, DuelLureSelectFailed)
ORV_CUSTOM_OPERATION_(DuelStartOperation, AuthPostOperation, DuelStartRequest, DuelStartResponse, DuelStart,
                      DuelStartFailed)
ORV_CUSTOM_OPERATION_(DuelRodThrowOperation, AuthPostOperation, DuelRodThrowRequest, DuelRodThrowResponse,
                      DuelRodThrow, DuelRodThrowFailed)
ORV_CUSTOM_OPERATION_(DuelRodPullOperation, AuthPostOperation, DuelRodPullRequest, DuelRodPullResponse, DuelRodPull,
                      DuelRodPullFailed)
ORV_CUSTOM_OPERATION_(DuelFinishOperation, AuthPostOperation, DuelFinishRequest, DuelFinishResponse, DuelFinish,
                      DuelFinishFailed)
ORV_CUSTOM_OPERATION_(DuelCancelOperation, AuthPostOperation, DuelCancelRequest, DuelCancelResponse, DuelCancel,
                      DuelCancelFailed)
ORV_CUSTOM_OPERATION_(LastDuelInfoGetOperation, AuthGetOperation, LastDuelInfoGetRequest, LastDuelInfoGetResponse,
                      LastDuelInfoGet, LastDuelInfoGetFailed)
ORV_CUSTOM_OPERATION_(ShowDuelHintOperation, AuthPostOperation, ShowDuelHintRequest, ShowDuelHintResponse,
                      ShowDuelHint, ShowDuelHintFailed)
ORV_CUSTOM_OPERATION_(UserDuelLuresGetOperation, AuthGetOperation, UserDuelLuresGetRequest, UserDuelLuresGetResponse,
                      UserDuelLuresGet, UserDuelLuresGetFailed)
ORV_CUSTOM_OPERATION_(DuelBotRodPullOperation, AuthPostOperation, DuelBotRodPullRequest, DuelBotRodPullResponse,
                      DuelBotRodPull, DuelBotRodPullFailed)

}  // namespace Common::Protocol::CustomOperations
