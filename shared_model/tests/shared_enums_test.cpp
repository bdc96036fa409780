/*
 * Checks a hand-written table of enum facts against both the compiled types and the run-time
 * registry. Each table row pairs the expected width, sign, member count and last member with
 * function pointers that remember the enum's C++ type, so one loop can test unrelated enums. That
 * loop finds the descriptor and the member table by type index, runs the codec sweep, then checks
 * names, values and sort order. The smaller tests pin number rendering, exact bytes, the enum
 * without members and the error code shared by two names. Tests that convert to bytes call
 * CustomLibrary::Init themselves, so they do not rely on another test having run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "libs/foundation/array_ext.h"
#include "libs/foundation/enum_ext.h"
#include "libs/serializer/data_type_ext.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/enums/shared_enums.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_event_code.h"
#include "shared_model/protocol/custom_operation_code.h"

namespace {
using namespace Common::Base::Types::Enums;
using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomEventCode;
using Common::Protocol::CustomOperationCode;
using Orvendal::EnumTypeInfo;
using Orvendal::ByteParser::BaseLibrary;
using Orvendal::ByteParser::Object;
using Orvendal::ByteParser::TypeDescriptor;
using Orvendal::ByteParser::DataTypes::DataTypeExt;
using Orvendal::Extensions::EnumExt;

// Puts the lowest byte first: 258 at width 4 gives 02 01 00 00. The value becomes unsigned before
// the shift, so a negative number yields its two's complement bytes. Width must not exceed 8,
// because a shift by 64 bits is undefined.
std::vector<uint8_t> LittleEndian(int64_t value, size_t width) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
  return bytes;
}

// Every member, and the first value no member declares, through the codec the
// registry gives for the enum's run-time type: bytes in the enum's width and
// back, the text and the parse of that text.
template <class E>
void SweepCodec(const TypeDescriptor& type) {
  using U = std::underlying_type_t<E>;
  // The codec is found through the descriptor, not through E, so an enum registered with the wrong
  // codec shows up here as a wrong size or a failed TryGet.
  const auto codec = BaseLibrary::GetValue(type);
  EXPECT_EQ(codec->Size(), sizeof(U));
  const auto check = [&](E value, const std::string& text) {
    SCOPED_TRACE(text);
    const std::vector<uint8_t> bytes = DataTypeExt::ToBytes(Object(value), type);
    EXPECT_EQ(bytes, LittleEndian(static_cast<int64_t>(static_cast<U>(value)), sizeof(U)));
    const Object back = DataTypeExt::ToDataType(bytes, type);
    // A failed ASSERT leaves only this lambda. It protects the dereference below, and the sweep
    // still goes on to the next member.
    ASSERT_NE(back.TryGet<E>(), nullptr);
    EXPECT_EQ(*back.TryGet<E>(), value);
    EXPECT_EQ(codec->ToViewString(Object(value)), text);
    const Object parsed = codec->Parse(text);
    ASSERT_NE(parsed.TryGet<E>(), nullptr);
    EXPECT_EQ(*parsed.TryGet<E>(), value);
  };
  // The expected text is looked up from the value instead of taken from the member, because
  // members that share a value render as the first of them: LicenseAlreadyActive is expected as
  // "LicenseNotFound".
  for (const auto& member : Orvendal::EnumInfo<E>().Members)
    check(member.Value, std::string(*Orvendal::EnumName(member.Value)));
  // Counts up from zero to the first value without a name. For DailyChallengeBotType, or an enum
  // with no members, that is 0 itself. The loop needs at least one free value at or above zero in
  // order to end.
  U unused = 0;
  while (Orvendal::EnumName(static_cast<E>(unused))) ++unused;
  check(static_cast<E>(unused), std::to_string(static_cast<int64_t>(unused)));
}

// What the declarations must say, next to what the compiled type and the
// run-time registry report.
struct EnumCase {
  std::string_view name;
  std::string_view ns;
  std::type_index type;
  // Width, sign and count are typed in by hand as the expectation; the underlying fields further
  // down are measured from the C++ type.
  uint8_t width;
  bool isSigned;
  size_t count;
  size_t repeatedValues;  // members whose value an earlier member already has
  std::string_view lastName;  // the last declared member pins the end of the list
  int64_t lastValue;
  size_t underlyingSize;
  bool underlyingSigned;
  // Plain function pointers hide the enum type, which lets rows for different enums share one
  // vector.
  std::string (*toString)(int64_t);
  void (*sweepCodec)(const TypeDescriptor&);
};

// The defaults suit enums in the common namespace whose values are all different. Only the
// CustomErrorCode row passes a repeat count.
template <class E>
EnumCase Case(std::string_view name, uint8_t width, bool isSigned, size_t count, std::string_view lastName,
              int64_t lastValue, std::string_view ns = "Common.Base.Types.Enums", size_t repeatedValues = 0) {
  using U = std::underlying_type_t<E>;
  // Casting through U narrows the number to the enum's own width and sign before it becomes an E.
  // The lambda captures nothing, so it converts to the function pointer the row stores.
  return {name, ns, typeid(E), width, isSigned, count, repeatedValues, lastName, lastValue,
          sizeof(U), std::is_signed_v<U>,
          [](int64_t v) { return ToString(static_cast<E>(static_cast<U>(v))); }, &SweepCodec<E>};
}

// Built on first use and kept for the whole run, so the returned reference stays valid. The last
// member is the last one declared, not the largest: CustomErrorCode ends at 32197 although it also
// contains 32767.
const std::vector<EnumCase>& AllEnums() {
  static const std::vector<EnumCase> cases{
      Case<AchievementType>("AchievementType", 1, false, 3, "StepStars", 2),
      Case<BoosterTypeEnum>("BoosterTypeEnum", 2, true, 6, "Luck", 16),
      Case<BotDifficultyEnum>("BotDifficultyEnum", 1, false, 4, "Extreme", 4),
      Case<ButtonType>("ButtonType", 4, true, 2, "SecondaryButton", 2),
      Case<CardType>("CardType", 1, false, 3, "Rod", 2),
      Case<ChestStatusEnum>("ChestStatusEnum", 1, false, 3, "Opened", 3),
      Case<ChestTypeEnum>("ChestTypeEnum", 1, false, 6, "AdsDuelReward", 6),
      Case<ControlsModeEnum>("ControlsModeEnum", 1, false, 2, "Opposite", 2),
      Case<CounterItemType>("CounterItemType", 1, false, 22, "LureOfferRefresh", 21),
      Case<CurrencyItemType>("CurrencyItemType", 1, false, 5, "Ad", 5),
      Case<DailyChallengeBotType>("DailyChallengeBotType", 1, false, 3, "Rival", 3),
      Case<DailyChallengeTutorialSteps>("DailyChallengeTutorialSteps", 1, false, 2, "WinFirstPlace", 1),
      Case<DevicePlatformType>("DevicePlatformType", 1, false, 4, "None", 3),
      Case<DuelConfigs>("DuelConfigs", 1, false, 58, "DuelFinishDeltaTimeInSeconds", 58),
      Case<DuelStateEnum>("DuelStateEnum", 1, false, 5, "Locked", 5),
      Case<DuelType>("DuelType", 1, false, 3, "Master", 2),
      Case<FishingConfigs>("FishingConfigs", 1, false, 24, "FishingCountForComboActivation", 24),
      Case<FishState>("FishState", 1, false, 3, "Resting", 3),
      Case<FishTagEnum>("FishTagEnum", 4, true, 7, "Black", 32),
      Case<FreeChestOpenType>("FreeChestOpenType", 4, true, 3, "ByPurchase", 2),
      Case<GenderEnum>("GenderEnum", 1, false, 4, "All", 255),
      Case<ItemRarity>("ItemRarity", 1, false, 6, "Legendary", 5),
      Case<ItemType>("ItemType", 1, false, 20, "LineRodPart", 19),
      Case<LocalizationEnum>("LocalizationEnum", 1, false, 10, "BaseDuelUnlockHint", 10),
      Case<LoginProvider>("LoginProvider", 1, false, 7, "Simulation", 6),
      Case<LureProbabilityConfigs>("LureProbabilityConfigs", 1, false, 7, "MinLureProbability", 7),
      Case<LureStatus>("LureStatus", 1, false, 3, "Locked", 3),
      Case<MeasurementSystem>("MeasurementSystem", 1, false, 2, "Metric", 2),
      Case<ModifierType>("ModifierType", 1, false, 3, "Add", 3),
      Case<NotificationMessageType>("NotificationMessageType", 4, true, 0, "", 0),
      Case<OfferAppearConditionEnum>("OfferAppearConditionEnum", 1, false, 4, "Daily", 3),
      Case<OfferCategoryEnum>("OfferCategoryEnum", 1, false, 7, "F", 7),
      Case<OfferPopupShowTypeEnum>("OfferPopupShowTypeEnum", 1, false, 4, "OnLogin", 3),
      Case<OfferTypeEnum>("OfferTypeEnum", 1, false, 4, "Weekly", 3),
      Case<PersonalItemType>("PersonalItemType", 1, false, 42, "RerollResource", 44),
      Case<PurchaseTypeEnum>("PurchaseTypeEnum", 4, true, 3, "Offer", 2),
      Case<QuestConditionType>("QuestConditionType", 1, false, 21, "UpgradeRodParameterWithYTypeXTimes", 21),
      Case<QuestTypeEnum>("QuestTypeEnum", 1, false, 30, "CatchFishesInOrder", 29),
      Case<RodParameterType>("RodParameterType", 1, false, 4, "Combo", 4),
      Case<ShopItemType>("ShopItemType", 1, false, 6, "Lures", 5),
      Case<TutorialConfigs>("TutorialConfigs", 1, false, 40, "CountFishingToShowChampionshipTutorial", 40),
      Case<TutorialDoneConditionType>("TutorialDoneConditionType", 1, false, 1, "FinishedDuelsCount", 1),
      Case<TutorialPassingType>("TutorialPassingType", 2, false, 5, "ChampionshipEvent", 8),
      Case<TutorialStepsEnum>("TutorialStepsEnum", 1, false, 12, "DuelHint", 12),
      Case<UserTelegramTaskTypeEnum>("UserTelegramTaskTypeEnum", 1, false, 3, "CollectStars", 3),
      Case<CustomErrorCode>("CustomErrorCode", 2, true, 199, "SetUserTelegramIdFailed", 32197, "Common.Protocol",
                            1),
      Case<CustomOperationCode>("CustomOperationCode", 1, false, 91, "SetUserTelegramId", 98, "Common.Protocol"),
      Case<CustomEventCode>("CustomEventCode", 1, false, 5, "QuestChange", 5, "Common.Protocol"),
  };
  return cases;
}

// Keeps the low 8 * width bits, so negative values order after positive ones: -1004 at width 2
// becomes 64532, above 32767. Width 8 has its own branch because shifting a 64-bit value by 64 is
// undefined.
uint64_t UnsignedBits(int64_t value, uint8_t width) {
  return static_cast<uint64_t>(value) & (width >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * width)) - 1);
}

TEST(SharedEnums, EveryEnumResolvesByRunTimeTypeWithItsWidthNamesAndSortedValues) {
  Common::Logic::ByteParser::CustomLibrary::Init();
  // Pins the number of rows, so one dropped from the table cannot go unnoticed. Adding an enum
  // means raising this number too.
  ASSERT_EQ(AllEnums().size(), 48u);
  for (const EnumCase& c : AllEnums()) {
    SCOPED_TRACE(std::string(c.name));
    const TypeDescriptor* type = Orvendal::ByteParser::FindType(c.type);
    ASSERT_NE(type, nullptr);
    c.sweepCodec(*type);
    // A second lookup by the same type index: the descriptor above leads to the codec, while this
    // one gives the table of names and values.
    const EnumTypeInfo* info = Orvendal::FindEnumTypeInfo(c.type);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Name, c.name);
    EXPECT_EQ(info->FullName, std::string(c.ns) + "." + std::string(c.name));
    // The registry and the compiler are each compared with the row, so a failure tells which of
    // the two disagrees with it.
    EXPECT_EQ(info->Width, c.width);
    EXPECT_EQ(c.underlyingSize, c.width);
    EXPECT_EQ(info->IsSigned, c.isSigned);
    EXPECT_EQ(c.underlyingSigned, c.isSigned);
    // Must stop the test on a mismatch, since calling back() below on an empty list would be
    // undefined.
    ASSERT_EQ(info->Members.size(), c.count);
    // NotificationMessageType has no members, so the last name and value in its row are only
    // fillers and are not compared.
    if (c.count > 0) {
      EXPECT_EQ(info->Members.back().first, c.lastName);
      EXPECT_EQ(info->Members.back().second, c.lastValue);
    }

    std::set<std::string_view> names;
    std::vector<int64_t> values;
    for (const auto& member : info->Members) {
      const std::string_view name = member.first;
      const int64_t value = member.second;
      SCOPED_TRACE(std::string(name));
      EXPECT_TRUE(names.insert(name).second) << "declared twice";
      EXPECT_GE(value, info->MinValue());
      EXPECT_LE(value, info->MaxValue());
      EXPECT_EQ(info->ValueOf(name), value);
      // Finds the first declared member with this value, which is the name both lookups must
      // return. With 32379, LicenseNotFound and LicenseAlreadyActive each map to the number, but
      // the number maps back only to LicenseNotFound.
      const auto first = std::find_if(info->Members.begin(), info->Members.end(),
                                      [&](const auto& m) { return m.second == value; });
      EXPECT_EQ(info->NameOf(value), first->first);
      EXPECT_EQ(c.toString(value), first->first);
      values.push_back(value);
    }

    // Repeats collapse in the set: CustomErrorCode has 199 members and one repeat, so 198 distinct
    // values remain.
    EXPECT_EQ(std::set<int64_t>(values.begin(), values.end()).size(), c.count - c.repeatedValues);

    // Until here the values are in declaration order. Sorting by unsigned bits rebuilds the
    // expected order independently, and repeated values stay in the list.
    std::stable_sort(values.begin(), values.end(),
                     [&](int64_t a, int64_t b) { return UnsignedBits(a, c.width) < UnsignedBits(b, c.width); });
    EXPECT_EQ(*EnumExt::Elements(c.type), values);
    EXPECT_EQ(info->SortedValues, values);
  }
}

TEST(SharedEnums, ValuesNoMemberDeclaresRenderAsNumbers) {
  const auto text = [](std::string_view enumName, int64_t value) {
    for (const EnumCase& c : AllEnums())
      if (c.name == enumName) return c.toString(value);
    // A misspelt enum name is reported as a failure of its own, with the name in the message.
    ADD_FAILURE() << enumName;
    return std::string();
  };
  EXPECT_EQ(text("BoosterTypeEnum", 9), "9");  // Weight | Sonar
  EXPECT_EQ(text("BoosterTypeEnum", -1), "-1");
  // 16, 19 and 25 are gaps below 44, the value of the last declared member, so a simple range
  // check could not tell them from real members.
  EXPECT_EQ(text("PersonalItemType", 16), "16");
  EXPECT_EQ(text("PersonalItemType", 19), "19");
  EXPECT_EQ(text("PersonalItemType", 25), "25");
  EXPECT_EQ(text("DailyChallengeBotType", 0), "0");
  // The highest value of an unsigned two-byte enum must print as 65535, not as -1.
  EXPECT_EQ(text("TutorialPassingType", 65535), "65535");
  // The highest byte value is a declared member here, so it must render as its name.
  EXPECT_EQ(text("GenderEnum", 255), "All");
  EXPECT_EQ(text("NotificationMessageType", 0), "0");
  EXPECT_EQ(text("CustomErrorCode", 32338), "32338");
  EXPECT_EQ(text("CustomErrorCode", -32768), "-32768");
}

TEST(SharedEnums, WidthsOnTheWire) {
  Common::Logic::ByteParser::CustomLibrary::Init();
  // Uses the ToBytes overload that takes the type from its argument, where the sweep passes a
  // descriptor.
  const auto hex = [](auto value) { return Orvendal::Extensions::ArrayExt::Hex(DataTypeExt::ToBytes(value)); };
  EXPECT_EQ(hex(static_cast<BoosterTypeEnum>(9)), "0900");  // Weight | Sonar
  EXPECT_EQ(hex(GenderEnum::All), "FF");
  // Zero still fills the enum's full four bytes.
  EXPECT_EQ(hex(FreeChestOpenType::ByTime), "00000000");
  EXPECT_EQ(hex(PurchaseTypeEnum::Offer), "02000000");
  EXPECT_EQ(hex(TutorialPassingType::ChampionshipEvent), "0800");
  EXPECT_EQ(hex(static_cast<PersonalItemType>(19)), "13");
  // -1004 is FC14 in 16 bits, and the low byte is written first.
  EXPECT_EQ(hex(CustomErrorCode::ConnectionLost), "14FC");
}

// An enum with no members must give an empty list from both sources rather than fail.
TEST(SharedEnums, AnEnumWithoutMembersHasNoValues) {
  EXPECT_TRUE(EnumExt::Elements<NotificationMessageType>().empty());
  EXPECT_TRUE(Orvendal::EnumInfo<NotificationMessageType>().Members.empty());
}

TEST(CustomErrorCode, SharedValueNamesTheFirstMemberAndAppearsTwiceInTheValueList) {
  EXPECT_EQ(ToString(CustomErrorCode::LicenseAlreadyActive), "LicenseNotFound");
  EXPECT_EQ(static_cast<int16_t>(CustomErrorCode::LicenseAlreadyActive), 32379);
  EXPECT_EQ(static_cast<int16_t>(CustomErrorCode::InvalidAuthentication), 32767);
  EXPECT_EQ(static_cast<int16_t>(CustomErrorCode::ConnectionLost), -1004);

  const std::vector<CustomErrorCode> values = EnumExt::Elements<CustomErrorCode>();
  // Has to be an ASSERT, because the comparisons of both ends below read a fixed number of
  // elements and need the list to be long enough.
  ASSERT_EQ(values.size(), 199u);
  // The list has one entry per member, not per distinct value, so code that walks it meets 32379
  // twice.
  EXPECT_EQ(std::set<CustomErrorCode>(values.begin(), values.end()).size(), 198u);
  EXPECT_EQ(std::count(values.begin(), values.end(), CustomErrorCode::LicenseNotFound), 2);

  // Ascending by unsigned bits: the positive codes first, the negative ones last.
  const std::vector<int16_t> head{0, 1, 32197, 32198}, tail{32767, -1004, -5, -4, -3, -2, -1};
  std::vector<int16_t> numbers;
  for (const CustomErrorCode v : values) numbers.push_back(static_cast<int16_t>(v));
  // Only the two ends are compared: the first four numbers, and the last seven counted back from
  // the end. The tail covers the step from 32767 to -1004, where signed order would differ.
  EXPECT_TRUE(std::equal(head.begin(), head.end(), numbers.begin()));
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), numbers.end() - static_cast<ptrdiff_t>(tail.size())));
}

}  // namespace
