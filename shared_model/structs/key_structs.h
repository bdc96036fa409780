#pragma once
// Every key struct of the shared model.
#include "shared_model/structs/championship_keys.h"
#include "shared_model/structs/duel_keys.h"
#include "shared_model/structs/fishing_keys.h"
#include "shared_model/structs/item_keys.h"
#include "shared_model/structs/quest_keys.h"
