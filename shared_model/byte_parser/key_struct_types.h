/*
 * Keeps the set of key types in one place so that different templates can be applied to it.
 * KeyStructTypes hands the whole set to a template of the caller's choice, and ListsOf is one such
 * template, turning the set into vectors of the same types.
 */
#pragma once
// The key structs and range tuples as one list of types: Wrap<S...>.
#include <cstdint>
#include <vector>

#include "shared_model/byte_parser/model_types.h"
#include "shared_model/structs/key_structs.h"
#include "shared_model/structs/min_max_tuple.h"

namespace Common::Logic::ByteParser {

// KeyStructTypes<TypeList> is the set itself, in the form RegisterTypes accepts. A type added here
// reaches each use of the alias; the two MinMaxTuple entries are separate types and need separate
// entries.
template <template <class...> class Wrap>
using KeyStructTypes = Wrap<
    Common::Base::Types::Structs::BotPointsHour, Common::Base::Types::Structs::ChampionshipBotStorageId,
    Common::Base::Types::Structs::ChampionshipEventId, Common::Base::Types::Structs::ChampionshipIdPlace,
    Common::Base::Types::Structs::ChampionshipLeaderboardId,
    Common::Base::Types::Structs::ChampionshipLeaderboardIdBotId, Common::Base::Types::Structs::ChapterIndexQuestIndex,
    Common::Base::Types::Structs::ChestRewardIndex, Common::Base::Types::Structs::ComboIdIndex,
    Common::Base::Types::Structs::DuelFishIndex, Common::Base::Types::Structs::DuelLureFishIndex,
    Common::Base::Types::Structs::DuelTypeDuelId, Common::Base::Types::Structs::EventIdChapterIndex,
    Common::Base::Types::Structs::FishTensionBehaviourIdBehaviourStep, Common::Base::Types::Structs::FreeChestScheduler,
    Common::Base::Types::Structs::ItemIdCount, Common::Base::Types::Structs::ItemLevel,
    Common::Base::Types::Structs::ItemTypeItemId, Common::Base::Types::Structs::ItemValue,
    Common::Base::Types::Structs::LureStatusLocationId, Common::Base::Types::Structs::OfferCondition,
    Common::Base::Types::Structs::RodIdZoneTensionId, Common::Base::Types::Structs::ShopItemKey,
    Common::Base::Types::Structs::WellDoneTextIdIndex, Common::Base::Types::Structs::MinMaxTuple<uint8_t>,
    Common::Base::Types::Structs::MinMaxTuple<int16_t>>;

// ListsOf<A, B>::type is TypeList<std::vector<A>, std::vector<B>>, so
// KeyStructTypes<ListsOf>::type holds one list type per key type, in the same order.
template <class... S>
struct ListsOf {
  using type = TypeList<std::vector<S>...>;
};

}  // namespace Common::Logic::ByteParser
