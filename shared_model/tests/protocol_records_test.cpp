// The wire forms the protocol records are pinned to, on the real declarations.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "libs/serializer/binary_reader.h"
#include "libs/serializer/record_accessors.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/protocol_records.h"
#include "shared_model/tests/protocol_test_support.h"
#include "libs/protocol_client/protocol_serializer.h"

namespace {

using namespace Common::Protocol;
using namespace Common::Protocol::Data;
using namespace Common::Protocol::RequestAndResponse;
using namespace ProtocolTesting;
using Common::Base::Types::Enums::BoosterTypeEnum;
using Common::Base::Types::Enums::FreeChestOpenType;
using Common::Base::Types::Enums::ItemType;
using Common::Base::Types::Enums::LoginProvider;
using Common::Base::Types::Enums::ShopItemType;
using Common::Base::Types::Enums::TutorialPassingType;
using Orvendal::ByteParser::BaseLibrary;
using Orvendal::ByteParser::ReadStatus;
using Orvendal::ByteParser::DataTypes::DataTypeExt;

// Init runs before each test that encodes or decodes, so it has to bear being repeated in one
// process. The usual layout of the hex vectors is a mask of present members, the byte 01, a
// length, then the payload with low bytes first. In a one-byte mask member 0 is bit 1; longer
// masks spend more of their low bits on their own size.
class ProtocolWire : public ::testing::Test {
 protected:
  void SetUp() override { Common::Logic::ByteParser::CustomLibrary::Init(); }
};

// Turns the outcome into one string, the exception's message or "encoded", so success and failure
// are checked by the same comparison. Exceptions outside platform::Exception pass through and fail
// the test.
template <class T>
std::string EncodeFailure(const T& value) {
  try {
    DataTypeExt::ToBytes(value);
  } catch (const platform::Exception& e) {
    return e.Message();
  }
  return "encoded";
}

TEST_F(ProtocolWire, StateDeltaVectors) {
  // A blank delta takes seven bytes: a five-byte mask with no member set, 01, and length 0. A
  // TransactionTime of 0 is left out and reads back as 0.
  EXPECT_EQ(Encode(ChangePropertiesDTO{}), "0F 00 00 00 00 01 00");
  ReadStatus status;
  EXPECT_FALSE(Decode<ChangePropertiesDTO>("0F 00 00 00 00 01 00", &status).IsChanged());
  EXPECT_TRUE(status.Ok());

  ChangePropertiesDTO delta;
  delta.TransactionTime = 5;
  // 40 in the second mask byte is bit 14, and the length 04 covers the time. A transaction time
  // alone does not count as a change.
  EXPECT_EQ(Encode(delta), "0F 40 00 00 00 01 04 05 00 00 00");
  EXPECT_FALSE(delta.IsChanged());
  EXPECT_EQ(Decode<ChangePropertiesDTO>("0F 40 00 00 00 01 04 05 00 00 00").TransactionTime, 5);
  EXPECT_EQ(Decode<ChangePropertiesDTO>("0F 00 00 00 00 01 00").TransactionTime, 0);

  // Empty lists are present on the wire and change nothing.
  ChangePropertiesDTO empty;
  empty.ResourcesItemsDeleted.emplace();
  empty.UserAdsChanged.emplace();
  EXPECT_FALSE(empty.IsChanged());
  const ChangePropertiesDTO emptyBack = Decode<ChangePropertiesDTO>(Encode(empty));
  ASSERT_TRUE(emptyBack.ResourcesItemsDeleted.has_value());
  EXPECT_TRUE(emptyBack.ResourcesItemsDeleted->empty());
  EXPECT_FALSE(emptyBack.ResourcesItemsChanged.has_value());

  ChangePropertiesDTO ads;
  // One blank record is enough: IsChanged asks whether a list has entries, not what they hold.
  ads.UserAdsChanged = std::vector<UserAdsDTO>{UserAdsDTO{}};
  EXPECT_TRUE(ads.IsChanged());
  ChangePropertiesDTO shop;
  shop.ShopItemsChanged = std::vector<ShopItemDTO>{ShopItemDTO{}};
  EXPECT_TRUE(shop.IsChanged());
  EXPECT_TRUE(Decode<ChangePropertiesDTO>(Encode(shop)).IsChanged());
}

TEST_F(ProtocolWire, StateDeltaFromANewerServerSkipsItsExtraMembers) {
  // Member 33 present (bit 38 of the mask) with four bytes no reader knows.
  const std::vector<uint8_t> bytes = Hex("0F 40 00 00 40 01 08 05 00 00 00 AA BB CC DD 7F");
  Orvendal::ByteParser::BinaryReader reader(bytes);
  const ChangePropertiesDTO delta = BaseLibrary::GetValue<ChangePropertiesDTO>()->ReadData(reader);
  EXPECT_EQ(delta.TransactionTime, 5);
  EXPECT_EQ(reader.Position(), 15);
  EXPECT_EQ(reader.Failures(), 0u);
}

TEST_F(ProtocolWire, SharedRecordVectors) {
  // Mask 06 is bits 1 and 2, for the item id and the value. The 7 payload bytes are 02 for Rod, 05
  // 00 for the id and 03 00 00 00 for the value; the nested id has no mask or length of its own.
  EXPECT_EQ(Encode(ResourcesItemDTO(ItemType::Rod, 5, 3)), "06 01 07 02 05 00 03 00 00 00");
  const ResourcesItemDTO item = Decode<ResourcesItemDTO>("06 01 07 02 05 00 03 00 00 00");
  EXPECT_EQ(item.StorageItemId.ItemType, ItemType::Rod);
  EXPECT_EQ(item.StorageItemId.ItemId, 5);
  EXPECT_EQ(item.Value, 3);

  // Optional plain numbers equal to 0 stay off the wire and read back as 0.
  EXPECT_EQ(Encode(UniqueItemDTO(9, ItemType::Lure, 2, 0)), "06 01 0B 09 00 00 00 00 00 00 00 03 02 00");
  // Length 0B is 8 bytes for the 9, one for the type and two for the item id, so Level has neither
  // a mask bit nor payload.
  EXPECT_EQ(Decode<UniqueItemDTO>("06 01 0B 09 00 00 00 00 00 00 00 03 02 00").Level, 0);
  FishRewardsDTO rewards;
  rewards.Stars = 2;
  EXPECT_EQ(Decode<FishRewardsDTO>(Encode(rewards)).NewStars, 0);
  EXPECT_EQ(Encode(rewards).substr(0, 2), "0E");  // Points, Gold, Stars; no NewStars

  // An optional value that is present is written even when it is 0.
  ChestSlotDTO slot;
  const std::string absent = Encode(slot);
  // Assigning 0 makes the std::optional present, and presence decides what is written. A plain
  // number cannot make that distinction.
  slot.AvailableAt = 0;
  EXPECT_NE(Encode(slot), absent);
  EXPECT_EQ(Decode<ChestSlotDTO>(Encode(slot)).AvailableAt, std::optional<int32_t>(0));
  EXPECT_FALSE(Decode<ChestSlotDTO>(absent).AvailableAt.has_value());
}

TEST_F(ProtocolWire, PresentBoosterNoneIsWrittenAndAbsentIsNot) {
  DuelRodThrowDTO throwDto;
  std::string absent = "FB FF 1A 01 41";
  for (int i = 0; i < 65; ++i) absent += " 00";
  EXPECT_EQ(Encode(throwDto), absent);

  throwDto.Boosters = BoosterTypeEnum::None;
  // 1B sets bit 16, which 1A lacks, and the length grows from 41 (65) to 43 (67). None itself is
  // two zero bytes, so the mask bit is what tells a chosen None from no choice.
  std::string present = "FB FF 1B 01 43";
  for (int i = 0; i < 67; ++i) present += " 00";
  EXPECT_EQ(Encode(throwDto), present);
  const DuelRodThrowDTO back = Decode<DuelRodThrowDTO>(present);
  EXPECT_EQ(back.Boosters, std::optional<BoosterTypeEnum>(BoosterTypeEnum::None));
  EXPECT_FALSE(Decode<DuelRodThrowDTO>(absent).Boosters.has_value());
}

TEST_F(ProtocolWire, RequestVectors) {
  RodThrowRequest rodThrow;
  rodThrow.BaitRadarBonusStorageId = 5;
  rodThrow.ResetSonar = true;
  rodThrow.LureProbability = 0.5f;
  EXPECT_EQ(Encode(rodThrow), "0E 01 07 05 00 01 00 00 00 3F");

  SyncStorageRequest sync;
  sync.Version = 3;
  SyncStorageOfflineRequest offline;
  offline.Version = 3;
  // The record's type is not on the wire, so the offline request must keep the same members as the
  // plain one.
  EXPECT_EQ(Encode(offline), Encode(sync));
  EXPECT_EQ(Encode(offline), "02 01 04 03 00 00 00");

  // The inner {} initialises the base class. This enum takes four payload bytes, while
  // ShopItemType below takes one.
  EXPECT_EQ(Encode(UserFreeChestOpenRequest{{}, FreeChestOpenType::ByAds}), "02 01 04 01 00 00 00");
  EXPECT_EQ(Encode(UserShopItemBuyRequest{{}, ShopItemType::Lures, 2}), "06 01 02 05 02");
  EXPECT_EQ(Encode(TutorialPassRequest{}), "00 01 00");
  EXPECT_EQ(Decode<TutorialPassRequest>("00 01 00").TutorialPassingType, TutorialPassingType::None);
  // A false flag is left off here: mask 02 holds the first member alone. The favourite request
  // below does write its false, so the rule differs by record.
  EXPECT_EQ(Encode(UserChestOpenRequest{{}, 1, false}), "02 01 01 01");
  EXPECT_EQ(Encode(QuestPointsRewardsReceiveRequest(int16_t{7})),
            Encode(QuestPointsRewardsReceiveRequest(std::vector<int16_t>{7})));
  // Clearing the favourite mark still sends the flag.
  EXPECT_EQ(Encode(FavoriteRodDeclareRequest{{}, 4, false}), "06 01 03 04 00 00");
  UserSonarInfoGetRequest sonar;
  EXPECT_FALSE(Decode<UserSonarInfoGetRequest>(Encode(sonar)).IsDuel());
  // IsDuel depends on LureId being present, not on its value, so lure 0 still means a duel.
  sonar.LureId = 0;
  EXPECT_TRUE(Decode<UserSonarInfoGetRequest>(Encode(sonar)).IsDuel());
}

// The round's small requests, byte for byte as the server and stored traces
// read them, through every entry point that hands out a record's bytes: the
// typed one, the untyped one the protocol serializer takes, a caller's writer,
// and the short-record one that keeps its bytes inline.
template <class T>
std::vector<std::string> WireForms(const T& value) {
  Orvendal::ByteParser::BinaryWriter writer;
  writer.WriteByte(0xEE);  // bytes already in the writer stay in front
  DataTypeExt::ToBytes(value, writer);
  const std::vector<uint8_t> written = writer.ToArray();
  const Orvendal::Protocol::BinaryProtocolSerializer serializer;
  // The untyped call is given the record's type separately. subspan(1) drops the EE marker; if the
  // writer had been cleared or overwritten, the remaining bytes would no longer match.
  return {Encode(value), ToHex(DataTypeExt::ToBytes(Orvendal::ByteParser::Object(value), Orvendal::ByteParser::TypeOf<T>())),
          ToHex(std::span(written).subspan(1)), ToHex(serializer.Serialize(value)),
          ToHex(DataTypeExt::ToInlineBytes(value).Span())};
}

struct RoundRequestCase {
  const char* name;
  std::string hex;
  std::vector<std::string> forms;
  std::string decodedAgain;  // the hex decoded and encoded again
};

template <class T>
RoundRequestCase RoundCase(const char* name, std::string hex, const T& value) {
  // Decoded in its own statement because hex is moved from in the next one; decoding after the
  // move would read an emptied string.
  const T back = Decode<T>(hex);
  return {name, std::move(hex), WireForms(value), Encode(back)};
}

RodThrowRequest RodThrow(int16_t radar, bool resetSonar, float lure) {
  RodThrowRequest r;
  r.BaitRadarBonusStorageId = radar;
  r.ResetSonar = resetSonar;
  r.LureProbability = lure;
  return r;
}
// The parameters follow the wire order: one byte, then 8 for the combo, then 4 for the power
// moves, 13 = 0D in all.
RodPullRequest Pull(bool completed, double combo, int32_t powerMoves) {
  RodPullRequest r;
  r.IsCompleted = completed;
  r.Combo = combo;
  r.PowerMoveCount = powerMoves;
  return r;
}
// Here the power moves come before the combo, the reverse of Pull: 2 + 1 + 4 + 8 + 4 = 19 = 13
// hex. Swapping the two would change the bytes.
HardcodeRodPullRequest ScriptedPull(int16_t radar, bool completed, int32_t powerMoves, double combo, float lure) {
  HardcodeRodPullRequest r;
  r.BaitRadarBonusStorageId = radar;
  r.IsCompleted = completed;
  r.PowerMoveCount = powerMoves;
  r.Combo = combo;
  r.LureProbability = lure;
  return r;
}
// An absent lure drops mask bit 3 and two payload bytes, which turns mask 1E into 16 and length 09
// into 07.
UserSonarInfoGetRequest Sonar(bool next, int16_t radar, std::optional<int16_t> lure, float probability) {
  UserSonarInfoGetRequest r;
  r.IsNextFish = next;
  r.BaitRadarBonusStorageId = radar;
  r.LureId = lure;
  r.LureProbability = probability;
  return r;
}

TEST_F(ProtocolWire, RoundRequestsKeepTheirBytes) {
  // Blank requests still write their plain members as zeros. The -0 lure ends in 80, a sign that
  // comparing floats would miss, since -0 equals 0. -2 becomes FE FF and 300 becomes 2C 01. The
  // smallest 32-bit value is spelled -2147483647 - 1 because 2147483648 does not fit an int.
  const RoundRequestCase cases[] = {
      RoundCase("rod throw, blank", "0E 01 07 00 00 00 00 00 00 00", RodThrowRequest{}),
      RoundCase("rod throw", "0E 01 07 05 00 01 00 00 00 3F", RodThrow(5, true, 0.5f)),
      RoundCase("rod throw, negative radar, -0 lure", "0E 01 07 FE FF 00 00 00 00 80", RodThrow(-2, false, -0.0f)),
      RoundCase("pull, blank", "0E 01 0D 00 00 00 00 00 00 00 00 00 00 00 00 00", RodPullRequest{}),
      RoundCase("pull", "0E 01 0D 01 00 00 00 00 00 00 04 40 07 00 00 00", Pull(true, 2.5, 7)),
      RoundCase("pull, wide values", "0E 01 0D 00 9C 75 00 88 3C E4 37 FE 00 00 00 80", Pull(false, -1e300, -2147483647 - 1)),
      RoundCase("scripted pull, blank", "3E 01 13 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", HardcodeRodPullRequest{}),
      RoundCase("scripted pull", "3E 01 13 03 00 01 09 00 00 00 00 00 00 00 00 00 F4 3F 00 00 40 3F", ScriptedPull(3, true, 9, 1.25, 0.75f)),
      RoundCase("sonar, no lure", "16 01 07 00 00 00 00 00 00 00", Sonar(false, 0, std::nullopt, 0)),
      RoundCase("sonar, lure 0", "1E 01 09 01 04 00 00 00 00 00 80 3E", Sonar(true, 4, int16_t{0}, 0.25f)),
      RoundCase("sonar, lure", "1E 01 09 01 F9 FF 2C 01 00 00 80 3F", Sonar(true, -7, int16_t{300}, 1.0f)),
  };
  for (const RoundRequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& form : c.forms) EXPECT_EQ(form, c.hex);
    // Encoding the decoded record again shows that reading lost nothing, without comparing fields
    // one by one.
    EXPECT_EQ(c.decodedAgain, c.hex);
  }
}

TEST_F(ProtocolWire, ResponseVectors) {
  EXPECT_EQ(Encode(AddItemsResponse{}), "02 01 02 01 00");
  // IsNewUser keeps the number 5 and is not reduced to true or false.
  EXPECT_EQ(Decode<AccountsConnectResponse>("02 01 01 05").IsNewUser, 5);
  const UserFreeChestInfoGetResponse info = Decode<UserFreeChestInfoGetResponse>("06 01 06 03 00 10 00 00 00");
  EXPECT_EQ(info.ChestId, 3);
  EXPECT_FALSE(info.Price.has_value());
  StartupResponse unchanged;
  unchanged.Version = 12;
  // These lists are present but empty, while Updated and Deleted stay unset and must come back
  // absent rather than empty.
  unchanged.ResourcesItems.emplace();
  unchanged.FishItems.emplace();
  unchanged.Offers.emplace();
  unchanged.LureOffers.emplace();
  unchanged.Slots.emplace();
  unchanged.BoosterItems.emplace();
  const StartupResponse startup = Decode<StartupResponse>(Encode(unchanged));
  EXPECT_EQ(startup.Version, 12);
  EXPECT_FALSE(startup.Updated.has_value());
  EXPECT_FALSE(startup.Deleted.has_value());
}

TEST_F(ProtocolWire, AbsentRequiredMembersFailTheEncode) {
  // This constructor leaves ApplicationVersion without a value, and the encode must fail by naming
  // the record and the member.
  const AuthenticateRequest noVersion(LoginProvider::Guest, "device", "device", "device");
  EXPECT_EQ(EncodeFailure(noVersion),
            "Type: 'AuthenticateRequest', property: 'ApplicationVersion' is required and must have a value.");
  AuthenticateRequest withVersion = noVersion;
  withVersion.ApplicationVersion = "1.0.3";
  EXPECT_EQ(EncodeFailure(withVersion), "encoded");

  DuelDTO duel;
  duel.Opponent = std::make_shared<DuelBotDTO>();
  duel.Opponent->Name = "bot";
  duel.BotDuelRodThrows.emplace();
  duel.DuelLures.emplace();
  EXPECT_EQ(EncodeFailure(duel), "Type: 'DuelDTO', property: 'UserDuelRodThrows' is required and must have a value.");
  // Required means present, not filled: an empty list is enough for the encode to pass.
  duel.UserDuelRodThrows.emplace();
  EXPECT_EQ(EncodeFailure(duel), "encoded");
}

TEST_F(ProtocolWire, PushPayloads) {
  ReadStatus status;
  Decode<CustomEvents::QuestChangeEventData>("00", &status);
  EXPECT_TRUE(status.Ok());
  // The three payload bytes are 02 for the event id and 8F 7F, that is 7F8F hex, for the error
  // code. DebugMessage has no mask bit and stays absent.
  const auto error = Decode<CustomEvents::ErrorEventData>("06 01 03 02 8F 7F", &status);
  EXPECT_TRUE(status.Ok());
  EXPECT_EQ(error.EventId, CustomEventCode::Error);
  EXPECT_EQ(error.ErrorCode, CustomErrorCode::AuthenticateFailed);
  EXPECT_FALSE(error.DebugMessage.has_value());
  ReadStatus missing;
  // Mask 02 carries the event id alone. The missing error code is reported through the status, so
  // a caller has to check Ok() before using the result.
  Decode<CustomEvents::ErrorEventData>("02 01 01 02", &missing);
  EXPECT_FALSE(missing.Ok());
}

TEST_F(ProtocolWire, SecretsAreMaskedInLogTextOnly) {
  using Orvendal::ByteParser::Extensions::IBaseDTOExt;
  // Each value to be masked contains the word "secret", so one search finds a leak from any of
  // them. The version must stay readable.
  AuthenticateRequest request(LoginProvider::Google, "secret-device", "secret-login", "secret-token", 1, "1.0.3");
  const std::string logText = IBaseDTOExt::IBaseDTOToString(request);
  EXPECT_EQ(logText.find("secret"), std::string::npos) << logText;
  EXPECT_NE(logText.find("1.0.3"), std::string::npos);
  // ToViewString gives the unmasked text, so it must not stand in for IBaseDTOToString when
  // logging.
  EXPECT_NE(BaseLibrary::GetValue<AuthenticateRequest>()->ToViewString(request).find("secret-token"), std::string::npos);

  AuthenticateResponse response;
  response.AccessToken = "secret-session";
  response.UserName = "player";
  AccountsConnectRequest connect;
  connect.AuthParams = "secret-params";
  SendUserFeedbackRequest feedback;
  feedback.Email = "secret@mail";
  feedback.UserName = "secret-name";
  feedback.Message = "secret message";
  for (const std::string& text : {IBaseDTOExt::IBaseDTOToString(response), IBaseDTOExt::IBaseDTOToString(connect),
                                  IBaseDTOExt::IBaseDTOToString(feedback)}) {
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    // The mask itself has to appear; otherwise a text that dropped its members would pass too.
    EXPECT_NE(text.find("***"), std::string::npos) << text;
  }
  // What a player writes is theirs: the whole text keeps it, no log line does.
  const std::string fullFeedback = BaseLibrary::GetValue<SendUserFeedbackRequest>()->ToViewString(feedback);
  for (const char* kept : {"secret-name", "secret@mail", "secret message"})
    EXPECT_NE(fullFeedback.find(kept), std::string::npos) << fullFeedback;
}

// The offline records are looked up by their own typeid and need their own registration, even
// though the request's bytes equal its base's. Falling back to the base would give the wrong name.
TEST_F(ProtocolWire, SubclassedRequestsResolveAsThemselves) {
  const auto* offline = Orvendal::ByteParser::FindType(typeid(SyncStorageOfflineRequest));
  const auto* offlineResponse = Orvendal::ByteParser::FindType(typeid(SyncStorageOfflineResponse));
  ASSERT_NE(offline, nullptr);
  ASSERT_NE(offlineResponse, nullptr);
  EXPECT_EQ(offline->FullName, "Common.Protocol.RequestAndResponse.SyncStorageOfflineRequest");
  EXPECT_EQ(offlineResponse->ShortName, "SyncStorageOfflineResponse");
  EXPECT_NE(offline, Orvendal::ByteParser::FindType(typeid(SyncStorageRequest)));
}

TEST(ProtocolRecordHelpers, UserAdsUpdateKeepsWhatItIsNotGiven) {
  UserAdsDTO ads;
  ads.FreeChestsOpened = 4;
  // Arguments are matched by position, and the seventh is DoubleRewardsLeft. nullopt means keep
  // the current value, so Update cannot clear a member, and one that was absent stays absent.
  ads.Update(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2, std::nullopt);
  EXPECT_EQ(ads.DoubleRewardsLeft, std::optional<int32_t>(2));
  EXPECT_EQ(ads.FreeChestsOpened, std::optional<int32_t>(4));
  EXPECT_FALSE(ads.LuresRefreshed.has_value());
  ads.Update(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(ads.DoubleRewardsLeft, std::optional<int32_t>(2));
}

TEST(ProtocolRecordHelpers, AuthenticateRequestTakesItsClientTimeFromTheDeviceClock) {
  auto clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 3, 1, 12, 0, 0));
  // The fake clock must be in place before the request is built, because the constructor reads the
  // time. Dividing ticks by 10000 gives milliseconds.
  platform::ScopedDeviceClock scoped(clock);
  const AuthenticateRequest request(LoginProvider::Guest, "d", "d", "d", "1.0.3");
  EXPECT_EQ(request.ClientTime, platform::DateTime(2024, 3, 1, 12, 0, 0).Ticks() / 10000);
  EXPECT_FALSE(AuthenticateRequest(LoginProvider::Guest, "d", "d", "d").ApplicationVersion.has_value());
  EXPECT_FALSE(request.BranchTags.has_value());
}

}  // namespace
