/*
 * Declares the rod, lure and booster operations by naming, for each, a base template, two records
 * and two codes. The factories are in equipment_operations.cpp, and a caller needs nothing more
 * than this header and New to obtain an operation.
 */
#pragma once
// Operations of the equipment: lures, rods and boosters.
// A unit that sends one of them includes this header, and with it only this
// group's records.
#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"

namespace Common::Protocol::CustomOperations {

// UserBoostersListGetOperation and UserRodsGetOperation, which fetch lists, use AuthGetOperation;
// the rest use AuthPostOperation, including LureMenuVisitOperation, which reports a visit.
// LureSelectOperation is the choice outside a duel; the duel group has its own
// DuelLureSelectOperation with other records and codes, so take care which header is included.
ORV_CUSTOM_OPERATION_(RodParameterUpgradeOperation, AuthPostOperation, RodParameterUpgradeRequest,
                      RodParameterUpgradeResponse, RodParameterUpgrade, RodParameterUpgradeFailed)
ORV_CUSTOM_OPERATION_(LureSelectOperation, AuthPostOperation, LureSelectRequest, LureSelectResponse, LureSelect,
                      LureSelectFailed)
ORV_CUSTOM_OPERATION_(LureUpgradeOperation, AuthPostOperation, LureUpgradeRequest, LureUpgradeResponse, LureUpgrade,
                      LureUpgradeFailed)
ORV_CUSTOM_OPERATION_(UserBoosterActivateOperation, AuthPostOperation, UserBoosterActivateRequest,
                      UserBoosterActivateResponse, UserBoosterActivate, UserBoosterActivateFailed)
ORV_CUSTOM_OPERATION_(UserBoostersListGetOperation, AuthGetOperation, UserBoostersListGetRequest,
                      UserBoostersListGetResponse, UserBoostersListGet, UserBoostersListGetFailed)
ORV_CUSTOM_OPERATION_(UserBoosterDeactivateOperation, AuthPostOperation, UserBoosterDeactivateRequest,
                      UserBoosterDeactivateResponse, UserBoosterDeactivate, UserBoosterDeactivateFailed)
ORV_CUSTOM_OPERATION_(LureMenuVisitOperation, AuthPostOperation, LureMenuVisitRequest, LureMenuVisitResponse,
                      LureMenuVisit, LureMenuVisitFailed)
ORV_CUSTOM_OPERATION_(RodSelectOperation, AuthPostOperation, RodSelectRequest, RodSelectResponse, RodSelect,
                      RodSelectFailed)
ORV_CUSTOM_OPERATION_(FavoriteRodDeclareOperation, AuthPostOperation, FavoriteRodDeclareRequest,
                      FavoriteRodDeclareResponse, FavoriteRodDeclare, FavoriteRodDeclareFailed)
ORV_CUSTOM_OPERATION_(UserRodsGetOperation, AuthGetOperation, UserRodsGetRequest, UserRodsGetResponse, UserRodsGet,
                      UserRodsGetFailed)

}  // namespace Common::Protocol::CustomOperations
