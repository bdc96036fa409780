/*
 * Describes test data to the serializer through macros: ORV_ENUM for enumerations,
 * ORV_STRUCT_RECORD for key structs, ORV_RECORD for class records, and an ORV_M line per member
 * with its index and its Required or Optional mark. A field without such a line is ordinary C++
 * state and no member. Within a record the indices count up from 0 without gaps. The shapes cover
 * records without members, values that may be absent, nesting, self-containment and a member type
 * whose codec arrives at run time. A new record also needs an entry in the codec list of the .cpp
 * file, a new enumeration one in both lists there.
 */
#pragma once
// Records and enumerations shaped like the game's, for the serializer tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/serializer/enum_decl.h"
#include "libs/serializer/record_decl.h"
#include "libs/serializer/type_descriptor.h"

namespace Orvendal::Testing {

ORV_ENUM(ItemType, uint8_t, "Common.Base.Types.Enums", None = 0, Currency = 1, Rod = 2, Lure = 3, Fish = 4)
ORV_ENUM(DailyChallengeBotType, uint8_t, "Common.Base.Types.Enums", Outcast = 1, Lazy = 2, Rival = 3)
ORV_ENUM(LoginProvider, uint8_t, "Common.Base.Types.Enums", Guest = 0, Apple = 1, Google = 2)
ORV_ENUM(BoosterTypeEnum, int16_t, "Common.Base.Types.Enums", Weight = 1, Chance = 2, Speed = 4, Sonar = 8, Luck = 16)
ORV_ENUM(CustomErrorCode, int16_t, "Common.Base.Types.Enums", InternalServerError = -1, Ok = 0, RodThrowFailed = 12)
ORV_ENUM(TutorialPassing, uint16_t, "Common.Base.Types.Enums", None = 0, Full = 65535)
ORV_ENUM(WideKind, int32_t, "Common.Base.Types.Enums", A = 0, B = 2)
ORV_ENUM(SignedSmall, int8_t, "Common.Base.Types.Enums", Minus = -1, Zero = 0)

// Key structs.
struct ItemValue {
  // The members hold 1 + 2 + 4 = 7 bytes, but alignment usually pads the struct to 8, so its raw
  // memory is not the same as its members laid end to end.
  ItemType Type{};
  int16_t Id = 0;
  int32_t Value = 0;
  ORV_STRUCT_RECORD(ItemValue, "Common.Base.Types.Structs")
  ORV_M(Type, 0, Required)
  ORV_M(Id, 1, Required)
  ORV_M(Value, 2, Required)
};
struct ItemIdCount {
  int16_t ItemId = 0;
  int32_t Count = 0;
  ORV_STRUCT_RECORD(ItemIdCount, "Common.Base.Types.Structs")
  ORV_M(ItemId, 0, Required)
  ORV_M(Count, 1, Required)
};
struct ItemTypeItemId {
  // The type is qualified because the field takes the same name; inside the struct, plain ItemType
  // then means the field.
  Testing::ItemType ItemType{};
  int16_t ItemId = 0;
  ORV_STRUCT_RECORD(ItemTypeItemId, "Common.Base.Types.Structs")
  ORV_M(ItemType, 0, Required)
  ORV_M(ItemId, 1, Required)
};
struct BotPointsHour {
  // DailyChallengeBotType starts at 1, so this default of 0 is a value without a name.
  DailyChallengeBotType Type{};
  uint8_t DelayInHours = 0;
  ORV_STRUCT_RECORD(BotPointsHour, "Common.Base.Types.Structs")
  ORV_M(Type, 0, Required)
  ORV_M(DelayInHours, 1, Required)
};
struct ChapterIndexQuestIndex {
  uint8_t ChapterIndex = 0;
  uint8_t QuestIndex = 0;
  // Chapter 2, quest 5 gives "ChapterIndex:2_QuestIndex:5". std::to_string promotes the uint8_t
  // values to int, so they appear as numbers and not as characters.
  std::string ToString() const { return "ChapterIndex:" + std::to_string(ChapterIndex) + "_QuestIndex:" + std::to_string(QuestIndex); }
  ORV_STRUCT_RECORD(ChapterIndexQuestIndex, "Common.Base.Types.Structs")
  ORV_M(ChapterIndex, 0, Required)
  ORV_M(QuestIndex, 1, Required)
};
struct ChampionshipLeaderboardId {
  uint8_t Id = 0;
  ORV_STRUCT_RECORD(ChampionshipLeaderboardId, "Common.Base.Types.Structs")
  ORV_M(Id, 0, Required)
};
struct ChampionshipBotStorageId {
  int16_t Id = 0;
  ORV_STRUCT_RECORD(ChampionshipBotStorageId, "Common.Base.Types.Structs")
  ORV_M(Id, 0, Required)
};
struct ChampionshipLeaderboardIdBotId {
  // Both fields are records themselves, so this key nests two key structs, one wrapping a uint8_t
  // and the other an int16_t.
  ChampionshipLeaderboardId LeaderboardId;
  ChampionshipBotStorageId BotStorageId;
  ORV_STRUCT_RECORD(ChampionshipLeaderboardIdBotId, "Common.Base.Types.Structs")
  ORV_M(LeaderboardId, 0, Required)
  ORV_M(BotStorageId, 1, Required)
};
template <class TValue>
struct MinMaxTuple {
  TValue MinValue{};
  TValue MaxValue{};
  ORV_STRUCT_RECORD(MinMaxTuple, "Common.Base.Types.Structs")
  ORV_M(MinValue, 0, Required)
  ORV_M(MaxValue, 1, Required)
};

// Struct records that cannot get a codec.
struct EmptyKey {
  // There is no ORV_M line for this field, which leaves the struct with data but no members.
  int32_t NotAMember = 0;
  ORV_STRUCT_RECORD(EmptyKey, "Common.Base.Types.Structs")
};
// Unlike the key structs above, which mark their members Required, this one has Optional members
// at indices 1 and 2.
struct LooseKey {
  int16_t Id = 0;
  uint8_t Level = 0;
  uint8_t Extra = 0;
  ORV_STRUCT_RECORD(LooseKey, "Common.Base.Types.Structs")
  ORV_M(Id, 0, Required)
  ORV_M(Level, 1, Optional)
  ORV_M(Extra, 2, Optional)
};

// Class records.
struct RodThrowRequest {
  int16_t BaitRadarBonusStorageId = 0;
  bool ResetSonar = false;
  float LureProbability = 0;
  ORV_RECORD(RodThrowRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(BaitRadarBonusStorageId, 0, Required)
  ORV_M(ResetSonar, 1, Required)
  ORV_M(LureProbability, 2, Required)
};
// The same request as a newer peer sees it, with a fourth member.
struct RodThrowRequestV2 {
  // Members 0 to 2 must keep the types, order and indices of RodThrowRequest, since both stand for
  // one request. Extra takes the next free index, 3, and is Optional because the older shape does
  // not have it.
  int16_t BaitRadarBonusStorageId = 0;
  bool ResetSonar = false;
  float LureProbability = 0;
  int32_t Extra = 0;
  ORV_RECORD(RodThrowRequestV2, "Common.Protocol.RequestAndResponse")
  ORV_M(BaitRadarBonusStorageId, 0, Required)
  ORV_M(ResetSonar, 1, Required)
  ORV_M(LureProbability, 2, Required)
  ORV_M(Extra, 3, Optional)
};
struct UserInfoUpdateRequest {
  // An empty optional differs from an empty string here. AvatarId is marked Optional as well, but
  // its plain type has no absent state, only the default 0.
  std::optional<std::string> Name;
  uint8_t AvatarId = 0;
  ORV_RECORD(UserInfoUpdateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Name, 0, Optional)
  ORV_M(AvatarId, 1, Optional)
};
// A class record with neither fields nor members.
struct LureMenuVisitRequest {
  ORV_RECORD(LureMenuVisitRequest, "Common.Protocol.RequestAndResponse")
};
struct AuthenticateRequest {
  // The Required mark and the C++ type are independent: the first three members are Required, yet
  // their fields can hold no value. The ORV_M lines also use the macro with a mark and a note,
  // with either one alone, and with neither.
  std::optional<std::string> DeviceToken;
  std::optional<std::string> AccessToken;
  std::optional<std::string> ApplicationVersion;
  std::optional<std::string> LoginId;
  std::optional<std::string> BranchTags;
  Testing::LoginProvider LoginProvider{};
  int32_t ClientTime = 0;
  ORV_RECORD(AuthenticateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(DeviceToken, 0, Required, Sensitive, "push token of the device")
  ORV_M(AccessToken, 1, Required, Sensitive)
  ORV_M(ApplicationVersion, 2, Required)
  ORV_M(LoginId, 3, Optional, Sensitive)
  ORV_M(BranchTags, 4, Optional)
  ORV_M(LoginProvider, 5, Optional)
  ORV_M(ClientTime, 6, Optional, "seconds on the game clock")
};
struct OptionalMiddle {
  // The member that may be absent lies between two Required ones, so Last cannot be found by
  // assuming that Middle has a value.
  int32_t First = 0;
  std::optional<int32_t> Middle;
  int32_t Last = 0;
  ORV_RECORD(OptionalMiddle, "Orvendal.Testing")
  ORV_M(First, 0, Required)
  ORV_M(Middle, 1, Optional)
  ORV_M(Last, 2, Required)
};
struct Inner {
  std::optional<std::string> Text;
  int32_t Number = 0;
  ORV_RECORD(Inner, "Orvendal.Testing")
  ORV_M(Text, 0, Required)
  ORV_M(Number, 1, Optional)
};
struct Outer {
  // This field shares its name with the mark, so in its ORV_M line the first argument is the field
  // and the last one the mark. Copying an Outer shares the Inner objects behind Required and
  // Maybe, while InPlace gets a copy of its own.
  std::shared_ptr<Inner> Required;
  std::shared_ptr<Inner> Maybe;
  std::optional<Inner> InPlace;
  // Key and Weight always hold a value, although their members are Optional; Ratio can be empty.
  ItemValue Key;
  std::optional<double> Ratio;
  float Weight = 0;
  ORV_RECORD(Outer, "Orvendal.Testing")
  ORV_M(Required, 0, Required)
  ORV_M(Maybe, 1, Optional)
  ORV_M(InPlace, 2, Optional)
  ORV_M(Key, 3, Optional)
  ORV_M(Ratio, 4, Optional)
  ORV_M(Weight, 5, Optional)
};

// The 33-member state delta: every member optional.
struct ChangePropertiesDTO {
  std::optional<int32_t> M0, M1, M2, M3, M4, M5, M6, M7, M8;
  // Takes index 9, which is why there is no M9. As a plain integer amid the optionals it cannot be
  // absent: untouched, it is 0.
  int32_t TransactionTime = 0;
  std::optional<int32_t> M10, M11, M12, M13, M14, M15, M16, M17, M18, M19, M20, M21;
  std::optional<std::string> M22, M23, M24, M25, M26;
  std::optional<int64_t> M27, M28, M29, M30, M31;
  std::optional<BoosterTypeEnum> M32;
  bool IsChanged = false;  // not a member
  ORV_RECORD(ChangePropertiesDTO, "Common.Protocol.Data")
  ORV_M(M0, 0, Optional)
  ORV_M(M1, 1, Optional)
  ORV_M(M2, 2, Optional)
  ORV_M(M3, 3, Optional)
  ORV_M(M4, 4, Optional)
  ORV_M(M5, 5, Optional)
  ORV_M(M6, 6, Optional)
  ORV_M(M7, 7, Optional)
  ORV_M(M8, 8, Optional)
  ORV_M(TransactionTime, 9, Optional)
  ORV_M(M10, 10, Optional)
  ORV_M(M11, 11, Optional)
  ORV_M(M12, 12, Optional)
  ORV_M(M13, 13, Optional)
  ORV_M(M14, 14, Optional)
  ORV_M(M15, 15, Optional)
  ORV_M(M16, 16, Optional)
  ORV_M(M17, 17, Optional)
  ORV_M(M18, 18, Optional)
  ORV_M(M19, 19, Optional)
  ORV_M(M20, 20, Optional)
  ORV_M(M21, 21, Optional)
  ORV_M(M22, 22, Optional)
  ORV_M(M23, 23, Optional)
  ORV_M(M24, 24, Optional)
  ORV_M(M25, 25, Optional)
  ORV_M(M26, 26, Optional)
  ORV_M(M27, 27, Optional)
  ORV_M(M28, 28, Optional)
  ORV_M(M29, 29, Optional)
  ORV_M(M30, 30, Optional)
  ORV_M(M31, 31, Optional)
  ORV_M(M32, 32, Optional)
};

// A member type without a codec, and a record that holds one.
struct Opaque {
  // The defaulted comparison below works on this value, so tests can compare an Opaque before and
  // after a round trip.
  int32_t Bits = 0;
  bool operator==(const Opaque&) const = default;
};
}  // namespace Orvendal::Testing
// Its codec is added at run time, by the tests that need one.
template <>
struct Orvendal::ByteParser::CodecAtRunTime<Orvendal::Testing::Opaque> : std::true_type {};
namespace Orvendal::Testing {
// Must stay below the CodecAtRunTime specialization: a specialization has to be declared before
// the first use that would instantiate the template for Opaque.
struct HoldsOpaque {
  int32_t Id = 0;
  Opaque Thing;
  ORV_RECORD(HoldsOpaque, "Orvendal.Testing")
  ORV_M(Id, 0, Required)
  ORV_M(Thing, 1, Optional)
};
// A record that contains itself.
struct SelfRef {
  // The pointer makes the recursion possible, since a struct cannot hold itself by value. A null
  // Next ends the chain; a chain that loops back to its start would keep its own nodes alive.
  std::shared_ptr<SelfRef> Next;
  ORV_RECORD(SelfRef, "Orvendal.Testing")
  ORV_M(Next, 0, Optional)
};

// Comes after the record declarations and uses the same family name as ORV_DEFINE_CODECS.
ORV_CODEC_FAMILY(TestRecords);

}  // namespace Orvendal::Testing

// Opaque has no record macro to carry its name and namespace, so both are spelled out by hand. The
// specialization stands outside Orvendal::Testing because it belongs to a template of another
// namespace.
template <>
struct Orvendal::ByteParser::TypeName<Orvendal::Testing::Opaque> {
  static std::string Short() { return "Opaque"; }
  // Joins namespace and name with dots, the form of the namespace strings in the record macros.
  static std::string Full() { return "Orvendal.Testing.Opaque"; }
};
