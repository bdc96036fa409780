#pragma once
// The cards tests that talk to the loopback server: its network and the
// fixture's wait on it.
#include <gtest/gtest.h>

#include "game/features/cards/tests/cards_fixture.h"
#include "game/networking/testing/game_network.h"

namespace game::features::cards::testing {

template <class T>
T CardsTest::Wait(const platform::async::Task<T>& task) {
  EXPECT_TRUE(net.Pump(task));
  return task.Result();
}

}  // namespace game::features::cards::testing
