#pragma once
// Records and enumerations shaped like the game's, for the serializer tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/foundation/enum_decl.h"
#include "libs/serializer/record_decl.h"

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
  ItemType Type{};
  int16_t Id = 0;
  int32_t Value = 0;
  ORV_STRUCT_RECORD(ItemValue, "Common.Base.Types.Structs", (Type, 0, Required), (Id, 1, Required), (Value, 2, Required))
};
struct ItemIdCount {
  int16_t ItemId = 0;
  int32_t Count = 0;
  ORV_STRUCT_RECORD(ItemIdCount, "Common.Base.Types.Structs", (ItemId, 0, Required), (Count, 1, Required))
};
struct ItemTypeItemId {
  Testing::ItemType ItemType{};
  int16_t ItemId = 0;
  ORV_STRUCT_RECORD(ItemTypeItemId, "Common.Base.Types.Structs", (ItemType, 0, Required), (ItemId, 1, Required))
};
struct BotPointsHour {
  DailyChallengeBotType Type{};
  uint8_t DelayInHours = 0;
  ORV_STRUCT_RECORD(BotPointsHour, "Common.Base.Types.Structs", (Type, 0, Required), (DelayInHours, 1, Required))
};
struct ChapterIndexQuestIndex {
  uint8_t ChapterIndex = 0;
  uint8_t QuestIndex = 0;
  std::string ToString() const { return "ChapterIndex:" + std::to_string(ChapterIndex) + "_QuestIndex:" + std::to_string(QuestIndex); }
  ORV_STRUCT_RECORD(ChapterIndexQuestIndex, "Common.Base.Types.Structs", (ChapterIndex, 0, Required), (QuestIndex, 1, Required))
};
struct ChampionshipLeaderboardId {
  uint8_t Id = 0;
  ORV_STRUCT_RECORD(ChampionshipLeaderboardId, "Common.Base.Types.Structs", (Id, 0, Required))
};
struct ChampionshipBotStorageId {
  int16_t Id = 0;
  ORV_STRUCT_RECORD(ChampionshipBotStorageId, "Common.Base.Types.Structs", (Id, 0, Required))
};
struct ChampionshipLeaderboardIdBotId {
  ChampionshipLeaderboardId LeaderboardId;
  ChampionshipBotStorageId BotStorageId;
  ORV_STRUCT_RECORD(ChampionshipLeaderboardIdBotId, "Common.Base.Types.Structs", (LeaderboardId, 0, Required),
                    (BotStorageId, 1, Required))
};
template <class TValue>
struct MinMaxTuple {
  TValue MinValue{};
  TValue MaxValue{};
  ORV_STRUCT_RECORD(MinMaxTuple, "Common.Base.Types.Structs", (MinValue, 0, Required), (MaxValue, 1, Required))
};

// Struct records that cannot get a codec.
struct EmptyKey {
  int32_t NotAMember = 0;
  ORV_STRUCT_RECORD(EmptyKey, "Common.Base.Types.Structs")
};
struct LooseKey {
  int16_t Id = 0;
  uint8_t Level = 0;
  uint8_t Extra = 0;
  ORV_STRUCT_RECORD(LooseKey, "Common.Base.Types.Structs", (Id, 0, Required), (Level, 1, Optional), (Extra, 2, Optional))
};

// Class records.
struct RodThrowRequest {
  int16_t BaitRadarBonusStorageId = 0;
  bool ResetSonar = false;
  float LureProbability = 0;
  ORV_RECORD(RodThrowRequest, "Common.Protocol.RequestAndResponse", (BaitRadarBonusStorageId, 0, Required),
             (ResetSonar, 1, Required), (LureProbability, 2, Required))
};
// The same request as a newer peer sees it, with a fourth member.
struct RodThrowRequestV2 {
  int16_t BaitRadarBonusStorageId = 0;
  bool ResetSonar = false;
  float LureProbability = 0;
  int32_t Extra = 0;
  ORV_RECORD(RodThrowRequestV2, "Common.Protocol.RequestAndResponse", (BaitRadarBonusStorageId, 0, Required),
             (ResetSonar, 1, Required), (LureProbability, 2, Required), (Extra, 3, Optional))
};
struct UserInfoUpdateRequest {
  std::optional<std::string> Name;
  uint8_t AvatarId = 0;
  ORV_RECORD(UserInfoUpdateRequest, "Common.Protocol.RequestAndResponse", (Name, 0, Optional), (AvatarId, 1, Optional))
};
struct LureMenuVisitRequest {
  ORV_RECORD(LureMenuVisitRequest, "Common.Protocol.RequestAndResponse")
};
struct AuthenticateRequest {
  std::optional<std::string> DeviceToken;
  std::optional<std::string> AccessToken;
  std::optional<std::string> ApplicationVersion;
  std::optional<std::string> LoginId;
  std::optional<std::string> BranchTags;
  Testing::LoginProvider LoginProvider{};
  int32_t ClientTime = 0;
  ORV_RECORD(AuthenticateRequest, "Common.Protocol.RequestAndResponse",
             (DeviceToken, 0, Required, Sensitive, "push token of the device"),
             (AccessToken, 1, Required, Sensitive),
             (ApplicationVersion, 2, Required),
             (LoginId, 3, Optional, Sensitive),
             (BranchTags, 4, Optional),
             (LoginProvider, 5, Optional),
             (ClientTime, 6, Optional, "seconds on the game clock"))
};
struct OptionalMiddle {
  int32_t First = 0;
  std::optional<int32_t> Middle;
  int32_t Last = 0;
  ORV_RECORD(OptionalMiddle, "Orvendal.Testing", (First, 0, Required), (Middle, 1, Optional), (Last, 2, Required))
};
struct Inner {
  std::optional<std::string> Text;
  int32_t Number = 0;
  ORV_RECORD(Inner, "Orvendal.Testing", (Text, 0, Required), (Number, 1, Optional))
};
struct Outer {
  std::shared_ptr<Inner> Required;
  std::shared_ptr<Inner> Maybe;
  std::optional<Inner> InPlace;
  ItemValue Key;
  std::optional<double> Ratio;
  float Weight = 0;
  ORV_RECORD(Outer, "Orvendal.Testing", (Required, 0, Required), (Maybe, 1, Optional), (InPlace, 2, Optional),
             (Key, 3, Optional), (Ratio, 4, Optional), (Weight, 5, Optional))
};

// The 33-member state delta: every member optional.
struct ChangePropertiesDTO {
  std::optional<int32_t> M0, M1, M2, M3, M4, M5, M6, M7, M8;
  int32_t TransactionTime = 0;
  std::optional<int32_t> M10, M11, M12, M13, M14, M15, M16, M17, M18, M19, M20, M21;
  std::optional<std::string> M22, M23, M24, M25, M26;
  std::optional<int64_t> M27, M28, M29, M30, M31;
  std::optional<BoosterTypeEnum> M32;
  bool IsChanged = false;  // not a member
  ORV_RECORD(ChangePropertiesDTO, "Common.Protocol.Data",
             (M0, 0, Optional), (M1, 1, Optional), (M2, 2, Optional), (M3, 3, Optional), (M4, 4, Optional),
             (M5, 5, Optional), (M6, 6, Optional), (M7, 7, Optional), (M8, 8, Optional),
             (TransactionTime, 9, Optional),
             (M10, 10, Optional), (M11, 11, Optional), (M12, 12, Optional), (M13, 13, Optional), (M14, 14, Optional),
             (M15, 15, Optional), (M16, 16, Optional), (M17, 17, Optional), (M18, 18, Optional), (M19, 19, Optional),
             (M20, 20, Optional), (M21, 21, Optional), (M22, 22, Optional), (M23, 23, Optional), (M24, 24, Optional),
             (M25, 25, Optional), (M26, 26, Optional), (M27, 27, Optional), (M28, 28, Optional), (M29, 29, Optional),
             (M30, 30, Optional), (M31, 31, Optional), (M32, 32, Optional))
};

// A member type without a codec, and a record that holds one.
struct Opaque {
  int32_t Bits = 0;
  bool operator==(const Opaque&) const = default;
};
struct HoldsOpaque {
  int32_t Id = 0;
  Opaque Thing;
  ORV_RECORD(HoldsOpaque, "Orvendal.Testing", (Id, 0, Required), (Thing, 1, Optional))
};
// A record that contains itself.
struct SelfRef {
  std::shared_ptr<SelfRef> Next;
  ORV_RECORD(SelfRef, "Orvendal.Testing", (Next, 0, Optional))
};

}  // namespace Orvendal::Testing

template <>
struct Orvendal::ByteParser::TypeName<Orvendal::Testing::Opaque> {
  static std::string Short() { return "Opaque"; }
  static std::string Full() { return "Orvendal.Testing.Opaque"; }
};
