#pragma once
// Item facts derived once from the balance tables, at the storage-synced
// milestone (the tables are complete from then on): which area each fish
// lives in, which fish live in each area, which areas each rod belongs to
// and which rods each area has. Built once per instance, never rebuilt.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/player_state/game_balancing_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/serializer/collection_types.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::player_state {

class ItemConsts {
 public:
  using Dependencies = platform::di::Deps<startup::AppEventsData, IGameBalancingProvider>;
  using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

  // Builds the tables at once when the milestone has already fired.
  ItemConsts(std::shared_ptr<startup::AppEventsData> appEventsData,
             std::shared_ptr<IGameBalancingProvider> gameBalancingProvider);
  ItemConsts(const ItemConsts&) = delete;
  ItemConsts& operator=(const ItemConsts&) = delete;

  static constexpr int32_t MaxStars = 13;
  const std::string BoosterPackName = "boosters_pack_1";

  Orvendal::Types::Dictionary<int16_t, int16_t> LocationByFishId;
  Orvendal::Types::Dictionary<int16_t, std::vector<int16_t>> FishIdByLocation;
  Orvendal::Types::Dictionary<int16_t, std::vector<int16_t>> LocationsByRodId;
  Orvendal::Types::Dictionary<int16_t, std::vector<int16_t>> RodIdByLocation;
  Orvendal::Types::Dictionary<ShopItemType, std::string> CategoryNames;

  // KeyNotFoundException for an area without fish or rods, or before the tables are built.
  const std::vector<int16_t>& GetFishesInLocation(int16_t locationId) const { return FishIdByLocation.at(locationId); }
  const std::vector<int16_t>& GetRodsInLocation(int16_t locationId) const { return RodIdByLocation.at(locationId); }
  // 0 with an error line when the fish has no area.
  int16_t GetFishLocation(int16_t fishId) const;
  // The area row's sprite id; nothing, with an error line, for an unknown area.
  std::optional<std::string> GetLocationName(int16_t locationId) const;
  // Empty when the rod table has no such rod.
  std::string GetRodSpritePath(int16_t rodId) const;

  // The stored value, or the type's default with the line "[ItemConsts] [key] message" in the engine log.
  template <class K, class V>
  static V GetItemFromDictionary(const K& key, const Orvendal::Types::Dictionary<K, V>& dictionary,
                                 std::string_view noFoundMessage) {
    if (const V* value = dictionary.Find(key)) return *value;
    LogNotFound(std::to_string(key), noFoundMessage);
    return V{};
  }

 private:
  void OnStorageSynced();
  static void LogNotFound(const std::string& key, std::string_view noFoundMessage);

  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::shared_ptr<IGameBalancingProvider> _gameBalancingProvider;
  // The hub may outlive this object and fire later.
  std::shared_ptr<int> _alive = std::make_shared<int>();
};

// Whether a fish id is one of the fish table's; every id is invalid before
// the tables are built.
class CustomFishValidator {
 public:
  using Dependencies = platform::di::Deps<ItemConsts>;

  explicit CustomFishValidator(std::shared_ptr<ItemConsts> itemConsts) : _itemConsts(std::move(itemConsts)) {}
  bool IsFishIdValid(int32_t fishId) const;

 private:
  std::shared_ptr<ItemConsts> _itemConsts;
};

}  // namespace game::player_state
