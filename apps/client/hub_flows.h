#pragma once
// What the player does in the hub between rounds besides fishing: the
// chests' flow, the collection rewards' and the cards menu's. Each acts
// only while no round is open and the tutorial is not answering a prompt;
// while one acts the next cast waits. What they did is summed up at the end
// of the rounds' line.
#include <fmt/format.h>

#include <string>

namespace client {

struct HubFlowCounts {
  int ChestsOpened = 0;
  int Cards = 0;
  int Upgrades = 0;
  int CollectionRewards = 0;
};

// ", chests opened 2, cards 24, upgrades 1, 2 collection rewards claimed",
// the end of the rounds' line.
inline std::string HubFlowSummary(const HubFlowCounts& counts) {
  return fmt::format(", chests opened {}, cards {}, upgrades {}, {} collection rewards claimed", counts.ChestsOpened, counts.Cards,
                     counts.Upgrades, counts.CollectionRewards);
}

}  // namespace client
