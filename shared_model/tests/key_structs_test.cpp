/*
 * Verifies the small key structs in their three forms: bytes on the wire, text, and entries in the
 * type registry. CheckCases drives each struct through encoding, decoding, printing and parsing
 * from one table of expected values, using helpers that look codecs up by run-time type.
 * CustomLibrary::Init must run before those lookups, because an unregistered type makes CodecOf
 * throw. Separate tests cover the text constructors, which need no registry, and the way key bytes
 * combine with a table number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "libs/foundation/array_ext.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/storage/storage_key.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/structs/key_structs.h"

namespace {
using namespace Common::Base::Types::Enums;
using namespace Common::Base::Types::Structs;
using Common::Logic::ByteParser::CustomLibrary;
using Orvendal::ByteParser::BaseLibrary;
using Orvendal::ByteParser::DataTypes::DataTypeExt;
using Orvendal::Extensions::ArrayExt;

// One expected row for CheckCases: the value, its encoding as upper-case hex, and its printed
// text. The text also serves as constructor input where the struct accepts text.
template <class S>
struct KeyCase {
  S value;
  std::string hex;   // wire bytes
  std::string text;  // ToString
};

// The codec the registry gives for S's run-time type. The tests go through
// it untyped: S's codec is compiled once, where Init registers S.
template <class S>
Orvendal::ByteParser::TypeDescriptor::Codec CodecOf() {
  const Orvendal::ByteParser::TypeDescriptor* type = Orvendal::ByteParser::FindType(typeid(S));
  if (!type) throw std::runtime_error("not registered");
  return BaseLibrary::GetValue(*type);
}
template <class S>
std::vector<uint8_t> Encode(const S& value) {
  return DataTypeExt::ToBytes(Orvendal::ByteParser::Object(value), CodecOf<S>()->GetSourceType());
}
// Unwraps an untyped Object. TryGet gives null when the object holds another type, and that
// becomes an exception, so a wrong decode fails the test instead of dereferencing null.
template <class S>
S Taken(const Orvendal::ByteParser::Object& value) {
  if (const S* s = value.TryGet<S>()) return *s;
  throw std::runtime_error("not an S");
}

// value -> bytes -> value, value -> text, and back from text: through the
// text constructor where the struct has one, and through the struct codec's
// text parser (the balance data's text keys) always. Changing any one member
// breaks equality.
template <class S>
void CheckCases(std::initializer_list<KeyCase<S>> cases) {
  CustomLibrary::Init();
  const auto codec = CodecOf<S>();
  for (const KeyCase<S>& c : cases) {
    // Failures inside the loop then name the struct and the case, since all structs share these
    // same lines.
    SCOPED_TRACE(std::string(Orvendal::ByteParser::RecordOf<S>().Name) + " " + c.text);
    const std::vector<uint8_t> bytes = Encode(c.value);
    EXPECT_EQ(ArrayExt::Hex(bytes), c.hex);
    EXPECT_TRUE(Taken<S>(DataTypeExt::ToDataType(bytes, codec->GetSourceType())) == c.value);
    EXPECT_EQ(c.value.ToString(), c.text);
    // The parser is fed what the codec's own ToViewString wrote, not c.text, so the struct's
    // printed format is not what is being parsed here.
    EXPECT_TRUE(Taken<S>(codec->Parse(codec->ToViewString(Orvendal::ByteParser::Object(c.value)))) == c.value);
    // Decided at compile time: for a struct without a text constructor the body is discarded, so
    // it need not compile.
    if constexpr (std::is_constructible_v<S, std::string_view>) {
      EXPECT_TRUE(S(c.text) == c.value);
    }

    const S copy = c.value;
    EXPECT_TRUE(copy == c.value);
    EXPECT_EQ(std::hash<S>{}(copy), std::hash<S>{}(c.value));
    // Visits each member in turn on a fresh copy. The index arrives as a type-level constant,
    // because MemberOf needs it as a template argument.
    Orvendal::ByteParser::KeyStructs::ForEachMember<S>([&](auto i) {
      S changed = c.value;
      auto& member = changed.*Orvendal::ByteParser::MemberOf<S, decltype(i)::value>().Ptr;
      // A member that is itself a key struct is changed through its Id. Any other is an
      // enumeration or integer, so it goes through int64_t and back; 255 in one byte wraps to 0,
      // which still differs from the original.
      if constexpr (KeyStruct<std::remove_cvref_t<decltype(member)>>)
        member.Id = static_cast<decltype(member.Id)>(member.Id + 1);
      else
        member = static_cast<std::remove_cvref_t<decltype(member)>>(static_cast<int64_t>(member) + 1);
      EXPECT_FALSE(changed == c.value) << "member " << i;
    });
  }
}

TEST(KeyStructs, EachEncodesPrintsAndParsesBack) {
  // The second case uses 9, which has no name in the enumeration: it still encodes as its byte,
  // and prints as the number instead of a name.
  CheckCases<BotPointsHour>({{{DailyChallengeBotType::Rival, 5}, "0305", "Rival,5"},
                             {{static_cast<DailyChallengeBotType>(9), 0}, "0900", "9,0"}});
  CheckCases<ChampionshipBotStorageId>({{ChampionshipBotStorageId(-2), "FEFF", "-2"}});
  CheckCases<ChampionshipEventId>({{ChampionshipEventId(200), "C8", "200"}});
  CheckCases<ChampionshipIdPlace>({{{ChampionshipEventId(4), 1}, "0401", "4,1"}});
  CheckCases<ChampionshipLeaderboardId>({{ChampionshipLeaderboardId(3), "03", "3"}});
  CheckCases<ChampionshipLeaderboardIdBotId>(
      {{{ChampionshipLeaderboardId(3), ChampionshipBotStorageId(300)}, "032C01", "3,300"}});
  CheckCases<ChapterIndexQuestIndex>({{{1, 2}, "0102", "ChapterIndex:1_QuestIndex:2"}});
  // Members keep their own widths without padding: 513 is 0x0201 and becomes 0102, then 1 becomes
  // 01 and 255 becomes FF.
  CheckCases<ChestRewardIndex>({{{513, 1, 255}, "010201FF", "513,1,255"}});
  CheckCases<ComboIdIndex>({{{-1, 7}, "FFFF07", "-1,7"}});
  CheckCases<DuelFishIndex>({{{DuelType::Simple, 12, 3}, "010C0003", "Simple,12,3"}});
  CheckCases<DuelLureFishIndex>({{{DuelType::Master, 7, 2, 0}, "0207000200", "Master,7,2,0"}});
  CheckCases<DuelTypeDuelId>({{{DuelType::None, 32767}, "00FF7F", "None,32767"}});
  CheckCases<EventIdChapterIndex>({{{9, 0}, "0900", "9,0"}});
  CheckCases<FishTensionBehaviourIdBehaviourStep>({{{258, 4}, "020104", "258,4"}});
  CheckCases<FreeChestScheduler>({{{6, 2}, "0602", "6,2"}});
  // The count is a signed 32-bit number, so -10 is written as F6FFFFFF after the two-byte id 0500.
  CheckCases<ItemIdCount>({{{5, -10}, "0500F6FFFFFF", "5,-10"}});
  CheckCases<ItemLevel>({{{3, 10}, "03000A", "3,10"}});
  CheckCases<ItemTypeItemId>(
      {{{ItemType::Rod, 5}, "020500", "Rod,5"}, {{static_cast<ItemType>(99), 5}, "630500", "99,5"}});
  // Three widths in one key: the type takes one byte, the id two and the value four. For Boosters
  // with -3 and -1 that gives 0A, FDFF and FFFFFFFF.
  CheckCases<ItemValue>({{{ItemType::Currency, 2, 100}, "01020064000000", "Currency,2,100"},
                         {{ItemType::Boosters, -3, -1}, "0AFDFFFFFFFFFF", "Boosters,-3,-1"}});
  CheckCases<LureStatusLocationId>({{{LureStatus::Locked, 260}, "030401", "Locked,260"}});
  CheckCases<OfferCondition>({{{OfferAppearConditionEnum::Daily, 3}, "0303000000", "Daily,3"}});
  CheckCases<RodIdZoneTensionId>({{{11, 2}, "0B0002", "11,2"}});
  CheckCases<ShopItemKey>({{{ShopItemType::Lures, 1}, "0501", "Lures,1"}});
  CheckCases<WellDoneTextIdIndex>({{{4, 0}, "040000", "4,0"}});
}

// Pairs the run-time type of each struct with that of a vector of it, by expanding the parameter
// pack into the returned list.
template <class... S>
std::vector<std::pair<std::type_index, std::type_index>> WithLists() {
  return {{typeid(S), typeid(std::vector<S>)}...};
}

TEST(KeyStructs, EveryStructAndItsListResolvesByRunTimeType) {
  CustomLibrary::Init();
  // A new key struct has to be added to this list, and the count checked below raised with it.
  const auto types = WithLists<BotPointsHour, ChampionshipBotStorageId, ChampionshipEventId, ChampionshipIdPlace,
                               ChampionshipLeaderboardId, ChampionshipLeaderboardIdBotId, ChapterIndexQuestIndex,
                               ChestRewardIndex, ComboIdIndex, DuelFishIndex, DuelLureFishIndex, DuelTypeDuelId,
                               EventIdChapterIndex, FishTensionBehaviourIdBehaviourStep, FreeChestScheduler,
                               ItemIdCount, ItemLevel, ItemTypeItemId, ItemValue, LureStatusLocationId, OfferCondition,
                               RodIdZoneTensionId, ShopItemKey, WellDoneTextIdIndex>();
  ASSERT_EQ(types.size(), 24u);
  for (const auto& [type, listType] : types) {
    const Orvendal::ByteParser::TypeDescriptor* descriptor = Orvendal::ByteParser::FindType(type);
    // Fatal on purpose: the lines after it dereference the descriptor.
    ASSERT_NE(descriptor, nullptr) << type.name();
    const auto codec = BaseLibrary::GetValue(*descriptor);
    // Compares addresses, so the codec must point back to the very descriptor it was looked up
    // with, not to an equal one.
    EXPECT_EQ(&codec->GetSourceType(), descriptor);
    EXPECT_EQ(codec->ClassName(), "IBaseDTOValueDataType<" + descriptor->ShortName + ">");
    EXPECT_EQ(descriptor->FullName, "Common.Base.Types.Structs." + descriptor->ShortName);

    const Orvendal::ByteParser::TypeDescriptor* list = Orvendal::ByteParser::FindType(listType);
    ASSERT_NE(list, nullptr) << descriptor->ShortName;
    EXPECT_EQ(&BaseLibrary::GetValue(*list)->GetSourceType(), list);
  }

  // A list is its width-tagged count and the elements back to back.
  const std::vector<ItemValue> rewards{{ItemType::Rod, 5, 1}, {ItemType::Currency, 1, 250}};
  // Here 01 is the width of the count and 02 the count. Then come 02 0500 01000000 for the rod and
  // 01 0100 FA000000 for the currency, where 250 is 0xFA.
  EXPECT_EQ(ArrayExt::Hex(Encode(rewards)),
            "010202050001000000"
            "010100FA000000");
}

// A strict enumeration part is EnumExt.ParseToEnum; number parts are decimal
// in the member's width; empty parts are dropped and extra parts ignored.
TEST(KeyStructs, StrictTextConstructors) {
  EXPECT_TRUE(ItemTypeItemId("Rod,5") == ItemTypeItemId(ItemType::Rod, 5));
  EXPECT_TRUE(ItemTypeItemId("2,5") == ItemTypeItemId(ItemType::Rod, 5));
  EXPECT_TRUE(ItemTypeItemId(",Rod,,5,") == ItemTypeItemId(ItemType::Rod, 5));
  // Spaces around a number are tolerated, and the third part is ignored.
  EXPECT_TRUE(ItemTypeItemId("Rod, 5 ,9") == ItemTypeItemId(ItemType::Rod, 5));
  // A number without a name in the enumeration is accepted as long as it fits the underlying byte;
  // 300 further down does not fit and overflows.
  EXPECT_TRUE(ItemTypeItemId("99,5") == ItemTypeItemId(static_cast<ItemType>(99), 5));
  EXPECT_TRUE(ItemTypeItemId("Lure", "-7") == ItemTypeItemId(ItemType::Lure, -7));
  EXPECT_TRUE(DuelLureFishIndex("Master,7,2,0") == DuelLureFishIndex(DuelType::Master, 7, 2, 0));
  EXPECT_TRUE(ChestRewardIndex("1,2,3") == ChestRewardIndex(1, 2, 3));

  try {
    // The name differs from Rod only in case, which is enough to reject it. Reaching the
    // ADD_FAILURE below means nothing was thrown.
    ItemTypeItemId("rod,5");
    ADD_FAILURE();
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Value: 'rod' not defined in enum: 'ItemType'");
  }
  try {
    // With separate arguments an empty part is not dropped as it is in the single-string form, so
    // it reaches the enumeration parser and is reported as a missing argument.
    ItemTypeItemId("", "5");
    ADD_FAILURE();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "s");
  }
  EXPECT_THROW(ItemTypeItemId("300,5"), platform::OverflowException);
  EXPECT_THROW(ItemTypeItemId("Rod,40000"), platform::OverflowException);
  EXPECT_THROW(ItemTypeItemId("Rod,x"), platform::FormatException);
  // One part is left where two are needed. In the next line all parts are empty, so none remain
  // and the same exception follows.
  EXPECT_THROW(ItemTypeItemId("Rod"), platform::IndexOutOfRangeException);
  EXPECT_THROW(ItemTypeItemId(",,"), platform::IndexOutOfRangeException);
  EXPECT_THROW(ItemLevel("3,256"), platform::OverflowException);
  EXPECT_THROW(FreeChestScheduler("-1,0"), platform::OverflowException);
  EXPECT_THROW(DuelFishIndex("Bogus,1,1"), platform::Exception);

  ItemLevel level(1, 1);
  level.Set("4", "9");
  EXPECT_TRUE(level == ItemLevel(4, 9));
}

// A lenient enumeration part that is neither a name nor a fitting number
// leaves the member as it was (None after the text constructors).
TEST(KeyStructs, LenientTextConstructors) {
  EXPECT_TRUE(ItemValue("Bogus,5,10") == ItemValue(ItemType::None, 5, 10));
  EXPECT_TRUE(ItemValue("Rod,,5,10") == ItemValue(ItemType::Rod, 5, 10));
  EXPECT_TRUE(ItemValue("3,5,10") == ItemValue(ItemType::Lure, 5, 10));
  // 300 does not fit the one-byte enumeration, so it counts as unrecognised and the type stays
  // None, where the strict constructor throws.
  EXPECT_TRUE(ItemValue("300,5,10") == ItemValue(ItemType::None, 5, 10));
  EXPECT_TRUE(ItemValue("rod,5,10") == ItemValue(ItemType::None, 5, 10));
  EXPECT_TRUE(ItemValue("", "5", "10") == ItemValue(ItemType::None, 5, 10));
  EXPECT_TRUE(OfferCondition("Weekly,-4") == OfferCondition(OfferAppearConditionEnum::Weekly, -4));
  EXPECT_TRUE(ShopItemKey("Bogus,2") == ShopItemKey(ShopItemType::None, 2));

  // Starting from Lure rather than None shows that Set keeps the old type when the text is
  // unknown, while the id and value still change to 7 and 8.
  ItemValue value(ItemType::Lure, 1, 1);
  value.Set("Bogus", "7", "8");
  EXPECT_TRUE(value == ItemValue(ItemType::Lure, 7, 8));

  // The number parts stay strict.
  EXPECT_THROW(ItemValue("Rod,5"), platform::IndexOutOfRangeException);
  EXPECT_THROW(ItemValue("Rod,5,x"), platform::FormatException);
  EXPECT_THROW(ShopItemKey("Lures,256"), platform::OverflowException);
}

TEST(KeyStructs, ItemValueHelpersAndEquality) {
  // Built from a currency kind, the key gets ItemType::Currency as its type and the kind's number,
  // 2 for Hard, as its id.
  const ItemValue hard(CurrencyItemType::Hard, 100);
  EXPECT_TRUE(hard == ItemValue(ItemType::Currency, 2, 100));
  EXPECT_TRUE(hard.IsCurrency());
  EXPECT_FALSE(ItemValue(ItemType::Rod, 5, 1).IsCurrency());
  EXPECT_FALSE(ItemValue(ItemType::Rod, 5, 1) == ItemValue(ItemType::Lure, 5, 1));
  // The conversion drops the value and keeps only the type and id.
  EXPECT_TRUE(static_cast<ItemTypeItemId>(ItemValue(ItemType::Rod, 5, 1)) == ItemTypeItemId(ItemType::Rod, 5));

  // Rod 5 is given twice but stored once, which needs both the hash and equality to agree; Lure 5
  // differs in type and stays separate.
  const std::unordered_set<ItemTypeItemId> set{{ItemType::Rod, 5}, {ItemType::Rod, 5}, {ItemType::Lure, 5}};
  EXPECT_EQ(set.size(), 2u);
}

TEST(KeyStructs, RowKeyBytesFollowTheTableId) {
  CustomLibrary::Init();
  const std::vector<uint8_t> bytes = Encode(ItemTypeItemId(ItemType::Rod, 5));
  const Orvendal::BalanceStorage::StorageKey<> key(2, bytes);
  // The table number 2 is the lowest byte and the key bytes 02 05 00 follow upwards: 2 + (2 << 8)
  // + (5 << 16) is 0x50202.
  EXPECT_EQ(key.Key(), 0x50202);
}

}  // namespace
