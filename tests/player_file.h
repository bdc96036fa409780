#pragma once
// The local server's file of its one player, read as the server reads it,
// so a test sees what the server applied rather than what the client shows.
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "libs/protocol_client/protocol_serializer.h"
#include "platform/storage/atomic_file.h"
#include "tools/local_server/player_records.h"

namespace EndToEnd {

// The player of the server whose data folder is `serverData`; nullopt
// unless there is exactly one readable player file.
inline std::optional<LocalServer::PlayerState> OnlyPlayer(const std::filesystem::path& serverData) {
  const std::filesystem::path players = serverData / "players";
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(players))
    for (const auto& entry : std::filesystem::directory_iterator(players)) files.push_back(entry.path());
  if (files.size() != 1) return std::nullopt;
  const auto text = platform::storage::ReadFileIfExists(files.front(), 1 << 24);
  if (!text) return std::nullopt;
  const Orvendal::Protocol::BinaryProtocolSerializer serializer;
  return serializer.Deserialize<LocalServer::PlayerState>(
      std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
}

// How many of the item the player holds; 0 when none.
inline int32_t HeldCount(const LocalServer::PlayerState& player, ::Common::Base::Types::Enums::ItemType type, int16_t id) {
  for (const auto& item : player.ResourcesItems.value_or(std::vector<LocalServer::Data::ResourcesItemDTO>{}))
    if (item.StorageItemId.ItemType == type && item.StorageItemId.ItemId == id) return item.Value;
  return 0;
}

// The player's count of successful fishings.
inline int32_t SuccessCount(const LocalServer::PlayerState& player) {
  using ::Common::Base::Types::Enums::CounterItemType;
  return HeldCount(player, ::Common::Base::Types::Enums::ItemType::Counter, static_cast<int16_t>(CounterItemType::FishingSuccess));
}

}  // namespace EndToEnd
