#pragma once
// The public face of a bot the server makes up for a leaderboard: a name of
// the bot names table, an avatar of the bot avatars, a country drawn by the
// countries' probabilities and a rod within limits per rarity. Every draw
// comes from the caller's stream (hold its Use while drawing).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shared_model/enums/item_type.h"

namespace LocalServer {

// Names without repeats while the table has unused ones.
class BotNameDraw {
 public:
  std::string Next();

 private:
  std::vector<std::string> left_;
};

uint8_t DrawBotAvatar();
int16_t DrawBotCountry();
// A rod of a rarity the limits list whose id is at most that rarity's limit;
// without any, the lowest rod of the rod table.
using RodLimits = std::vector<std::pair<Common::Base::Types::Enums::ItemRarity, int16_t>>;
int16_t DrawBotRod(const RodLimits& limits);

}  // namespace LocalServer
