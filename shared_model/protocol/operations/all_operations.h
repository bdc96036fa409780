#pragma once
// The registry with every operation class complete: for the units that reach
// operations of every group (the server, the registry's own checks).
#include "shared_model/protocol/operations/authenticate_operation.h"
#include "shared_model/protocol/operations/account_operations.h"
#include "shared_model/protocol/operations/chest_shop_operations.h"
#include "shared_model/protocol/operations/collection_operations.h"
#include "shared_model/protocol/operations/duel_operations.h"
#include "shared_model/protocol/operations/equipment_operations.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/operations/timed_event_operations.h"
#include "shared_model/protocol/operations/operations.h"
