#pragma once
// The player-state tests' fixture, compiled once in the testing library.
#include "game/player_state/testing/player_state_test.h"
