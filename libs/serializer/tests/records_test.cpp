/*
 * Pins down how records look on the wire, in JSON and in log text, and what a reader gets from
 * short, damaged or newer input. Encode and Decode reduce the checks to hex text, and the fixture
 * collects the logged errors that tests compare through Errors(). A class record with members is a
 * presence mask, the width of the length, the length and then the present members by order, while
 * a struct record is its members alone. Records of fixed-width members also have a direct path,
 * which must give the same bytes and values as the member-by-member one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "libs/foundation/json_facade_code.h"
#include "libs/serializer/codec_family.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/tests/test_records.h"
#include "libs/serializer/tests/test_support.h"

namespace Orvendal::Testing {
namespace {
using namespace ByteParser;
using namespace ByteParser::DataTypes;
using ByteParser::Extensions::IBaseDTOExt;

template <class T>
std::string Encode(const T& value) {
  return ToHex(DataTypeExt::ToBytes(value));
}

template <class T>
T Decode(const char* hex, ReadStatus* status = nullptr) {
  const auto bytes = Hex(hex);
  return DataTypeExt::ToDataType<T>(bytes, status);
}

class ClassRecords : public SerializerLogTest {};

TEST_F(ClassRecords, DocumentedWireForms) {
  // The member of order n sets mask bit n + 1, so orders 0, 1 and 2 give 2 + 4 + 8 = 0E. Then 01
  // says that the length takes one byte, 07 is the length, and the members follow low byte first:
  // 05 00, then 01, then 00 00 00 3F for 0.5.
  EXPECT_EQ(Encode(RodThrowRequest{5, true, 0.5f}), "0E 01 07 05 00 01 00 00 00 3F");
  EXPECT_EQ(Encode(UserInfoUpdateRequest{"ab", 3}), "06 01 04 02 61 62 03");
  // No name and a zero byte are both absent: an empty mask, then a one-byte length of 0. In the
  // next line the empty string is present, so it sets bit 1 and costs the one byte of its own
  // length.
  EXPECT_EQ(Encode(UserInfoUpdateRequest{std::nullopt, 0}), "00 01 00");
  EXPECT_EQ(Encode(UserInfoUpdateRequest{"", 0}), "02 01 01 00");
  // A record without members is a mask alone, with no length after it.
  EXPECT_EQ(Encode(LureMenuVisitRequest{}), "00");
  ChangePropertiesDTO delta;
  // Both results for this type begin with five mask bytes. This one has one more bit, 40, and a
  // body of 4 bytes that 100 fills whole, so IsChanged adds nothing to the bytes.
  delta.TransactionTime = 100;
  delta.IsChanged = true;
  EXPECT_EQ(Encode(delta), "0F 40 00 00 00 01 04 64 00 00 00");
  EXPECT_EQ(Encode(ChangePropertiesDTO{}), "0F 00 00 00 00 01 00");
  // Bits 1 and 3 give 0A when Middle is null. A Middle holding 0 is present, so bit 2 joins for 0E
  // and the length grows from 8 to 0C.
  EXPECT_EQ(Encode(OptionalMiddle{1, std::nullopt, 2}), "0A 01 08 01 00 00 00 02 00 00 00");
  EXPECT_EQ(Encode(OptionalMiddle{1, 0, 2}), "0E 01 0C 01 00 00 00 00 00 00 00 02 00 00 00");
}

TEST_F(ClassRecords, RoundTripKeepsNullApartFromEmpty) {
  // The mask alone tells null from empty: 00 leaves Name null, while 02 with a zero string length
  // gives an empty string.
  EXPECT_FALSE(Decode<UserInfoUpdateRequest>("00 01 00").Name.has_value());
  EXPECT_EQ(Decode<UserInfoUpdateRequest>("02 01 01 00").Name, std::optional<std::string>(""));
  const auto ab = Decode<UserInfoUpdateRequest>("06 01 04 02 61 62 03");
  EXPECT_EQ(ab.Name, std::optional<std::string>("ab"));
  EXPECT_EQ(ab.AvatarId, 3);

  Outer outer;
  outer.Required = std::make_shared<Inner>(Inner{"in", 7});
  outer.InPlace = Inner{"", 0};
  outer.Key = {ItemType::Rod, 15, -3};
  outer.Ratio = 0.0;
  const auto back = DataTypeExt::ToDataType<Outer>(DataTypeExt::ToBytes(outer));
  ASSERT_TRUE(back.Required);
  EXPECT_EQ(back.Required->Text, std::optional<std::string>("in"));
  EXPECT_EQ(back.Required->Number, 7);
  EXPECT_FALSE(back.Maybe);
  ASSERT_TRUE(back.InPlace);
  EXPECT_EQ(back.InPlace->Text, std::optional<std::string>(""));
  EXPECT_EQ(back.Key.Id, 15);
  EXPECT_EQ(back.Key.Value, -3);
  EXPECT_EQ(back.Ratio, std::optional<double>(0.0));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ClassRecords, NewerPeerMembersAreSkipped) {
  RodThrowRequestV2 newer{5, true, 0.5f, 7};
  // Extra has order 3, so bit 4 makes the mask 1E, and its 4 bytes raise the length from 7 to 0B.
  EXPECT_EQ(Encode(newer), "1E 01 0B 05 00 01 00 00 00 3F 07 00 00 00");
  // Two records back to back: the reader of three members lands on the second.
  auto bytes = DataTypeExt::ToBytes(newer);
  const auto second = DataTypeExt::ToBytes(RodThrowRequest{9, false, 1.0f});
  bytes.insert(bytes.end(), second.begin(), second.end());
  // The reader must stop at 14, three header bytes and 11 of body, though it knows only 7 of
  // those. Without the skip the second record would be read from the bytes of Extra.
  BinaryReader r(bytes);
  const auto codec = BaseLibrary::GetValue<RodThrowRequest>();
  const auto first = codec->ReadData(r);
  EXPECT_EQ(r.Position(), 14);
  EXPECT_EQ(first.BaitRadarBonusStorageId, 5);
  EXPECT_EQ(codec->ReadData(r).BaitRadarBonusStorageId, 9);
  // And the other way round: an older record reads into the newer type.
  const auto older = Decode<RodThrowRequestV2>("0E 01 07 05 00 01 00 00 00 3F");
  EXPECT_EQ(older.Extra, 0);
  EXPECT_EQ(older.LureProbability, 0.5f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ClassRecords, MissingRequiredMemberGivesTheDefaultRecord) {
  ReadStatus status;
  // Bits 1 and 2 are set but bit 3, for LureProbability, is not. The 5 and the true that are in
  // the input are dropped for a default record, and the caller sees one failure and one logged
  // line instead of an exception.
  const auto r = Decode<RodThrowRequest>("06 01 03 05 00 01", &status);
  EXPECT_EQ(r.BaitRadarBonusStorageId, 0);
  EXPECT_FALSE(r.ResetSonar);
  EXPECT_EQ(status.Failures, 1u);
  EXPECT_EQ(Errors(), std::vector<std::string>{
                          "IBaseDTORefDataType<RodThrowRequest>.ReadData exception: Exception: Type: 'RodThrowRequest', "
                          "property: 'LureProbability' must have a value."});
}

TEST_F(ClassRecords, ListElementFailingHalfwayIsTheDefaultRecord) {
  // The middle element has First and Middle but lacks the required Last: it
  // fails after two members were read, and must not keep them.
  ReadStatus status;
  // 01 03 is the width of the count and a count of 3. The mask 06 of the second element has no bit
  // 3 for Last, but its 8 body bytes are used up, so the third element is read from its own start.
  const auto list = Decode<std::vector<OptionalMiddle>>(
      "01 03  0E 01 0C 01 00 00 00 02 00 00 00 03 00 00 00  06 01 08 07 00 00 00 08 00 00 00  0A 01 08 09 00 00 00 0A 00 00 00",
      &status);
  ASSERT_EQ(list.size(), 3u);
  const struct {
    int32_t first;
    std::optional<int32_t> middle;
    int32_t last;
  } expected[] = {{1, 2, 3}, {0, std::nullopt, 0}, {9, std::nullopt, 10}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i].First, expected[i].first) << i;
    EXPECT_EQ(list[i].Middle, expected[i].middle) << i;
    EXPECT_EQ(list[i].Last, expected[i].last) << i;
  }
  EXPECT_EQ(status.Failures, 1u);
  EXPECT_EQ(Errors(), std::vector<std::string>{"IBaseDTORefDataType<OptionalMiddle>.ReadData exception: Exception: Type: "
                                               "'OptionalMiddle', property: 'Last' must have a value."});
}

TEST_F(ClassRecords, ShortBodyLengthIsReportedNotFatal) {
  // The length says 2, but the members in the mask take 7, so all are read and the position is 3 +
  // 7 = 10, just before AA. The overrun counts as a failure, yet the values are kept, unlike those
  // of a record that lacks a required member.
  const auto bytes = Hex("0E 01 02 05 00 01 00 00 00 3F AA");
  BinaryReader r(bytes);
  const auto value = BaseLibrary::GetValue<RodThrowRequest>()->ReadData(r);
  EXPECT_EQ(value.LureProbability, 0.5f);
  EXPECT_EQ(r.Position(), 10);  // 5 past the declared end of the body
  EXPECT_EQ(r.Failures(), 1u);
  EXPECT_EQ(Errors(), std::vector<std::string>{"'Common.Protocol.RequestAndResponse.RodThrowRequest Read(BinaryReader reader)': "
                                               "'BinaryReader reader' read more data than the size of data type"});
}

TEST_F(ClassRecords, HostileBodyLengthsNeverSeekBackwards) {
  // A negative body length only reports the overrun; a huge one skips past the end.
  const auto negative = Hex("04 04 FF FF FF FF 07 AA");
  BinaryReader r(negative);
  EXPECT_EQ(BaseLibrary::GetValue<UserInfoUpdateRequest>()->ReadData(r).AvatarId, 7);
  EXPECT_EQ(r.Position(), 7);
  EXPECT_EQ(Errors().size(), 1u);
  // 7FFFFFFF is the largest signed 32-bit length. AvatarId is still read, then the skip goes to
  // the end: the bytes 01 02 are not given out as later values, and the next read yields 0.
  const auto huge = Hex("04 04 FF FF FF 7F 07 01 02");
  BinaryReader r2(huge);
  EXPECT_EQ(BaseLibrary::GetValue<UserInfoUpdateRequest>()->ReadData(r2).AvatarId, 7);
  EXPECT_EQ(BaseLibrary::Byte()->ReadData(r2), 0);
  EXPECT_EQ(r2.Remaining(), 0);
}

TEST_F(ClassRecords, ABodyTheInputEndsInsideOfIsAFailure) {
  // RodThrowRequest{5, true, 0.5}: mask, length 7, then 2 + 1 + 4 bytes of members.
  const std::string whole = "0E 01 07 05 00 01 00 00 00 3F";
  ReadStatus ok;
  Decode<RodThrowRequest>(whole.c_str(), &ok);
  EXPECT_TRUE(ok.Ok());
  // The cuts fall inside the last member, between members, inside the first, after the length and
  // after the mask. Each counts as one failure, however many members are missing.
  for (const char* cut : {"0E 01 07 05 00 01 00 00 00", "0E 01 07 05 00 01", "0E 01 07 05", "0E 01 07", "0E"}) {
    ReadStatus status;
    Decode<RodThrowRequest>(cut, &status);
    EXPECT_EQ(status.Failures, 1u) << cut;
  }
}

struct ListThenByte {
  std::optional<std::vector<int32_t>> L;
  uint8_t B = 0;
  ORV_RECORD(ListThenByte, "Orvendal.Testing")
  ORV_M(L, 0, Optional)
  ORV_M(B, 1, Optional)
};
ORV_CODEC_FAMILY(ShortReadRecords);
ORV_DEFINE_CODECS(ShortReadRecords, ListThenByte)
[[maybe_unused]] constexpr auto kShortReadRecordsRegister = &ShortReadRecords::Register;

TEST_F(ClassRecords, ShortFixedWidthReadTakesTheBytesLeft) {
  // The list's two-byte count finds one byte (05): the failed read takes it,
  // so B finds the end of the input, not that byte.
  ReadStatus status;
  const auto value = Decode<ListThenByte>("06 01 03 02 05", &status);
  // An optional compared with a vector is equal only when it is engaged, so the list came back
  // present and empty, not null.
  EXPECT_EQ(value.L, std::vector<int32_t>{});
  EXPECT_EQ(value.B, 0);
  EXPECT_EQ(status.Failures, 1u);

  const auto bytes = Hex("01 02 03");
  BinaryReader r(bytes);
  EXPECT_EQ(BaseLibrary::Int()->ReadData(r), 0);  // the tolerant read takes nothing
  EXPECT_EQ(r.Position(), 0);
  // Moves to 1, which leaves two bytes for a four-byte read. Unlike the tolerant read, Read takes
  // them and throws, so the position ends at 3.
  r.ReadByte();
  EXPECT_THROW(r.Read<int32_t>(), platform::EndOfStreamException);
  EXPECT_EQ(r.Position(), 3);
}

TEST_F(ClassRecords, EmptyRecordsReadInStep) {
  const auto bytes = Hex("00 00 00");
  BinaryReader r(bytes);
  // With no length and no body each of these records is one mask byte, so three reads must move
  // the position by exactly 3.
  const auto codec = BaseLibrary::GetValue<LureMenuVisitRequest>();
  for (int i = 0; i < 3; ++i) codec->ReadData(r);
  EXPECT_EQ(r.Position(), 3);
}

TEST_F(ClassRecords, OptionalDefaultsAreNotSent) {
  Outer outer;
  outer.Required = std::make_shared<Inner>(Inner{"x", 0});
  // -0.0f compares equal to the default 0.0f, so Weight is left out of the bytes and reads back as
  // positive zero.
  outer.Weight = -0.0f;
  const auto bytes = DataTypeExt::ToBytes(outer);
  // Outer has mask 02 and length 5. Within it Inner has mask 02, length 2 and its text as 01 78.
  EXPECT_EQ(ToHex(bytes), "02 01 05 02 01 02 01 78");  // only Required, whose Number 0 is absent too
  EXPECT_FALSE(std::signbit(DataTypeExt::ToDataType<Outer>(bytes).Weight));
  outer.Weight = 1.0f;
  outer.Key.Type = ItemType::Rod;
  EXPECT_EQ(DataTypeExt::ToDataType<Outer>(DataTypeExt::ToBytes(outer)).Key.Type, ItemType::Rod);
}

TEST_F(ClassRecords, RequiredNullMemberRefusesToWrite) {
  AuthenticateRequest request;
  request.AccessToken = "a";
  request.ApplicationVersion = "1";
  BinaryWriter w;
  // The marker byte shows whether a failed write left anything behind it. DeviceToken is null
  // here, and the check comes before the first byte is written, so 55 stands alone.
  w.WriteByte(0x55);
  try {
    BaseLibrary::GetValue<AuthenticateRequest>()->WriteData(w, request);
    FAIL();
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Type: 'AuthenticateRequest', property: 'DeviceToken' is required and must have a value.");
  }
  EXPECT_EQ(ToHex(w.Written()), "55");
  // A nested failure leaves this record's mask in the caller's writer and no more.
  Outer outer;
  // An Inner whose required Text is null. The outer check passes, since the pointer is set, and
  // the mask 02 is written before the nested record throws.
  outer.Required = std::make_shared<Inner>();
  EXPECT_THROW(BaseLibrary::GetValue<Outer>()->WriteData(w, outer), platform::Exception);
  EXPECT_EQ(ToHex(w.Written()), "55 02");
  // The owning entry point returns nothing.
  EXPECT_THROW(DataTypeExt::ToBytes(outer), platform::Exception);
}

TEST_F(ClassRecords, DefaultObjectFillsRequiredReferencesOnly) {
  // Required strings become empty and a required nested record becomes its own default object, so
  // none of them is the null that a write would refuse. Optional ones stay null.
  const auto d = BaseLibrary::GetValue<AuthenticateRequest>()->DefaultObject();
  EXPECT_EQ(d.DeviceToken, std::optional<std::string>(""));
  EXPECT_EQ(d.AccessToken, std::optional<std::string>(""));
  EXPECT_EQ(d.ApplicationVersion, std::optional<std::string>(""));
  EXPECT_FALSE(d.LoginId.has_value());
  EXPECT_FALSE(d.BranchTags.has_value());
  EXPECT_EQ(d.ClientTime, 0);
  const auto outer = BaseLibrary::GetValue<Outer>()->DefaultObject();
  ASSERT_TRUE(outer.Required);
  EXPECT_EQ(outer.Required->Text, std::optional<std::string>(""));
  EXPECT_FALSE(outer.Maybe);
}

TEST_F(ClassRecords, TextFormsAndTheMaskedLogText) {
  AuthenticateRequest request{"device-secret", "token-secret", "1.2.3", std::nullopt, "main", LoginProvider::Google, 77};
  const auto codec = BaseLibrary::GetValue<AuthenticateRequest>();
  // JSON keeps the members in order, a null as null and an enum as its number, unlike the wire
  // form, which leaves absent members out.
  const std::string json = codec->ToViewString(request);
  EXPECT_EQ(json, R"({"DeviceToken":"device-secret","AccessToken":"token-secret","ApplicationVersion":"1.2.3","LoginId":null,)"
                  R"("BranchTags":"main","LoginProvider":2,"ClientTime":77})");
  const auto back = codec->CustomParse(json);
  EXPECT_EQ(back.DeviceToken, request.DeviceToken);
  EXPECT_EQ(back.LoginProvider, LoginProvider::Google);
  EXPECT_FALSE(back.LoginId.has_value());
  // Only the log text hides members: the two secrets turn into *** here, while ToViewString above
  // must keep them so that CustomParse can restore the record.
  EXPECT_EQ(IBaseDTOExt::IBaseDTOToString(request),
            R"({"DeviceToken":"***","AccessToken":"***","ApplicationVersion":"1.2.3","LoginId":null,)"
            R"("BranchTags":"main","LoginProvider":2,"ClientTime":77})");
  EXPECT_THROW(codec->CustomParse("{"), platform::FormatException);
  EXPECT_THROW(codec->CustomParse(R"({"ClientTime":"x"})"), platform::FormatException);
  EXPECT_EQ(BaseLibrary::GetValue<RodThrowRequest>()->ToViewString(RodThrowRequest{1, false, 0.1f}),
            R"({"BaitRadarBonusStorageId":1,"ResetSonar":false,"LureProbability":0.1})");
  // JSON keeps a float's every bit, beyond the seven digits of its text form.
  const auto rodThrow = BaseLibrary::GetValue<RodThrowRequest>();
  const std::string thrown = rodThrow->ToViewString(RodThrowRequest{1, false, 0.33333334f});
  EXPECT_EQ(thrown, R"({"BaitRadarBonusStorageId":1,"ResetSonar":false,"LureProbability":0.33333334})");
  EXPECT_EQ(rodThrow->CustomParse(thrown).LureProbability, 0.33333334f);
}

TEST_F(ClassRecords, LogTextNeverFails) {
  // With no serializer the log path answers {} and logs one line, while ToViewString itself lets
  // the exception out.
  Orvendal::Json::Serializer::SetInstance(nullptr);
  EXPECT_EQ(IBaseDTOExt::IBaseDTOToString(RodThrowRequest{}), "{}");
  EXPECT_EQ(Errors(), std::vector<std::string>{"Exception ToViewString('RodThrowRequest').\r\nException: Serializer not set"});
  EXPECT_THROW(BaseLibrary::GetValue<RodThrowRequest>()->ToViewString(RodThrowRequest{}), platform::Exception);
  // Set again because the two facade calls below need a serializer.
  Orvendal::Json::Serializer::SetInstance(std::make_shared<PlainJsonSerializer>());
  // Records also pass through the facade as they are.
  EXPECT_EQ(Orvendal::Json::Serializer::Serialize(UserInfoUpdateRequest{"n", 2}), R"({"Name":"n","AvatarId":2})");
  EXPECT_EQ(Orvendal::Json::Serializer::Deserialize<UserInfoUpdateRequest>(R"({"AvatarId":9})").AvatarId, 9);
}

// The untyped half, which one codec class serves for every record: a missing
// class record writes nothing and shows as "", a missing struct record is an
// error, and a value of another type is a cast error for both.
// Records of fixed-width members only, which the codec writes and reads
// through a pointer with one capacity check; the bytes are those of the
// member-by-member form.
struct FlatKeyed {
  ItemTypeItemId Key;
  ItemType Kind{};
  bool Flag = false;
  std::optional<float> Ratio;
  std::optional<BoosterTypeEnum> Booster;
  double Points = 0;
  ORV_RECORD(FlatKeyed, "Orvendal.Testing")
  ORV_M(Key, 0, Required)
  ORV_M(Kind, 1, Optional)
  ORV_M(Flag, 2, Optional)
  ORV_M(Ratio, 3, Optional)
  ORV_M(Booster, 4, Optional)
  ORV_M(Points, 5, Optional)
};
// A struct record has no mask and no length, so this one takes 6 * 8 = 48 bytes whatever it holds.
struct SixDoubles {
  double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
  ORV_STRUCT_RECORD(SixDoubles, "Orvendal.Testing")
  ORV_M(A, 0, Required)
  ORV_M(B, 1, Required)
  ORV_M(C, 2, Required)
  ORV_M(D, 3, Required)
  ORV_M(E, 4, Required)
  ORV_M(F, 5, Required)
};
// Up to 288 body bytes: its length may take the two-byte width.
struct WideFlat {
  SixDoubles P, Q, R, S, T, U;
  ORV_RECORD(WideFlat, "Orvendal.Testing")
  ORV_M(P, 0, Optional)
  ORV_M(Q, 1, Optional)
  ORV_M(R, 2, Optional)
  ORV_M(S, 3, Optional)
  ORV_M(T, 4, Optional)
  ORV_M(U, 5, Optional)
};
ORV_CODEC_FAMILY(FlatRecords);
ORV_DEFINE_CODECS(FlatRecords, FlatKeyed, SixDoubles, WideFlat)
[[maybe_unused]] constexpr auto kFlatRecordsRegister = &FlatRecords::Register;

// A record's bytes alone, after 250 bytes in a writer that must grow for
// it, as both elements of a list and kept inline: the four must agree.
template <class T>
std::string EncodedAlike(const T& value) {
  const std::string alone = Encode(value);
  BinaryWriter writer;
  for (int i = 0; i < 250; ++i) writer.WriteByte(0xAA);
  BaseLibrary::GetValue<T>()->WriteData(writer, value);
  EXPECT_EQ(ToHex(writer.Written().subspan(250)), alone);
  // 01 02 is the width of the list's count and the count itself; the elements follow with nothing
  // between them.
  EXPECT_EQ(Encode(std::vector<T>{value, value}), "01 02 " + alone + " " + alone);
  EXPECT_EQ(ToHex(DataTypeExt::ToInlineBytes(value).Span()), alone);
  return alone;
}

std::string Doubles(double v, int count) {
  std::string image = ToHex(DataTypeExt::ToBytes(v)), out;
  for (int i = 0; i < count; ++i) out += (i ? " " : "") + image;
  return out;
}

TEST_F(ClassRecords, FixedWidthRecordsWriteTheMemberByMemberForm) {
  // These take the direct path; a record with text does not.
  const auto flat = [](const TypeDescriptor& type) {
    // The static_cast holds only for record codecs, so the lambda must be given record types.
    return static_cast<const Generic::DTO::RecordDataType&>(*BaseLibrary::GetValue(type)).IsFlat();
  };
  EXPECT_TRUE(flat(TypeOf<FlatKeyed>()));
  EXPECT_TRUE(flat(TypeOf<WideFlat>()));
  EXPECT_TRUE(flat(TypeOf<SixDoubles>()));
  EXPECT_TRUE(flat(TypeOf<RodThrowRequest>()));
  EXPECT_FALSE(flat(TypeOf<UserInfoUpdateRequest>()));

  FlatKeyed full{{ItemType::Rod, 300}, ItemType::Currency, true, 0.5f, BoosterTypeEnum::Speed, 2.0};
  // Bits 1 to 6 make 7E, and 13 is 19 bytes: 3 for the key (02, then 300 as 2C 01), 1 each for
  // Kind and Flag, 4 for Ratio, 2 for Booster and 8 for Points.
  EXPECT_EQ(EncodedAlike(full), "7E 01 13 02 2C 01 01 01 00 00 00 3F 04 00 00 00 00 00 00 00 00 40");
  // The key struct is required, so present even when it is all zero; the
  // others are absent at their defaults, and -0.0 is a default.
  EXPECT_EQ(EncodedAlike(FlatKeyed{}), "02 01 03 00 00 00");
  FlatKeyed some;
  some.Ratio = 0.0f;  // an optional holding its default is present
  some.Points = -0.0;
  // Mask 12 is bit 1 for the key and bit 4 for Ratio, and 07 is 3 + 4 bytes.
  EXPECT_EQ(EncodedAlike(some), "12 01 07 00 00 00 00 00 00 00");

  const SixDoubles ones{1, 1, 1, 1, 1, 1};
  WideFlat wide{ones, ones, ones, ones, ones, ones};
  // 288 does not fit one length byte: 02 is the width, and 20 01 is 0x0120 = 288. A single present
  // member, as in narrow, needs 0x30 = 48 and keeps the one-byte width.
  EXPECT_EQ(EncodedAlike(wide), "7E 02 20 01 " + Doubles(1.0, 36));
  WideFlat narrow;
  narrow.Q = ones;
  EXPECT_EQ(EncodedAlike(narrow), "04 01 30 " + Doubles(1.0, 6));
  EXPECT_EQ(EncodedAlike(WideFlat{}), "00 01 00");

  for (const WideFlat& w : {wide, narrow}) {
    const auto back = DataTypeExt::ToDataType<WideFlat>(DataTypeExt::ToBytes(w));
    EXPECT_EQ(back.Q.F, 1.0);
    EXPECT_EQ(back.P.A, w.P.A);
  }
  EXPECT_TRUE(Errors().empty());
}

// The direct read takes only a one-byte mask and a one-byte length that
// matches the members present; every other form is read member by member
// to the same values.
TEST_F(ClassRecords, FixedWidthRecordsReadAsTheMembersDo) {
  constexpr int64_t kAnywhere = -2;
  // The 19 body bytes of a record with all six members. The cases put different masks and lengths
  // in front of them, add bytes behind or cut the tail.
  const std::string body = "02 2C 01 01 01 00 00 00 3F 04 00 00 00 00 00 00 00 00 40";
  const struct {
    std::string hex;
    bool whole;  // all six members read
    uint32_t failures;
    int64_t position;  // -1: the end
  } cases[] = {
      {"7E 01 13 " + body, true, 0, -1},
      {"7E 02 13 00 " + body, true, 0, -1},          // the length in its two-byte width
      {"7E 01 15 " + body + " 77 77", true, 0, -1},  // members of a newer peer after ours
      {"7E 01 13 " + body + " 77", true, 0, 22},     // the next value follows
      {"FE 01 13 " + body, true, 0, -1},             // a mask bit past our members
      {"7E 01 10 " + body, true, 1, -1},             // a body shorter than its members
      {"7E 01 13 " + body.substr(0, body.size() - 3), false, 1, 22},  // cut inside the last member: to the body's end
      {"7C 01 10 01 01 00 00 00 3F 04 00 00 00 00 00 00 00 00 40", false, 1, kAnywhere},  // the required key is missing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    const auto bytes = Hex(c.hex);
    BinaryReader reader(bytes);
    const FlatKeyed v = BaseLibrary::GetValue<FlatKeyed>()->ReadData(reader);
    EXPECT_EQ(reader.Failures(), c.failures);
    if (c.position != kAnywhere) {
      // 22 is 3 header bytes and the 19 declared ones. In the cut case only 21 bytes exist, so the
      // reader stands one past the input, at the declared end.
      EXPECT_EQ(reader.Position(), c.position < 0 ? static_cast<int64_t>(bytes.size()) : c.position);
    }
    // Both of these cases leave Points at 0: in one its last byte is cut off, in the other its 8
    // bytes are there but the record falls back to its default.
    if (!c.whole) {
      EXPECT_EQ(v.Points, 0.0);
    } else {
      EXPECT_EQ(v.Key.ItemType, ItemType::Rod);
      EXPECT_EQ(v.Key.ItemId, 300);
      EXPECT_EQ(v.Kind, ItemType::Currency);
      EXPECT_TRUE(v.Flag);
      EXPECT_EQ(v.Ratio, std::optional<float>(0.5f));
      EXPECT_EQ(v.Booster, std::optional<BoosterTypeEnum>(BoosterTypeEnum::Speed));
      EXPECT_EQ(v.Points, 2.0);
    }
  }

  // Absent members: blank plain values and empty optionals, over a value that held them.
  const auto bytes = Hex("02 01 03 03 05 00");
  // Only the key is in the input, with type 3 and id 5. The target starts with every member set,
  // so a member that the read left alone would show its old value.
  BinaryReader reader(bytes);
  FlatKeyed into{{ItemType::Rod, 1}, ItemType::Fish, true, 1.0f, BoosterTypeEnum::Luck, 3.0};
  BaseLibrary::GetValue<FlatKeyed>()->ReadDataInto(reader, into);
  EXPECT_EQ(into.Key.ItemType, ItemType::Lure);
  EXPECT_EQ(into.Key.ItemId, 5);
  EXPECT_EQ(into.Kind, ItemType::None);
  EXPECT_FALSE(into.Flag);
  EXPECT_FALSE(into.Ratio);
  EXPECT_FALSE(into.Booster);
  EXPECT_EQ(into.Points, 0.0);
}

TEST(RecordCodecs, UntypedHalfOfClassAndStructRecords) {
  const auto klass = BaseLibrary::GetValue(TypeOf<RodThrowRequest>());
  const auto key = BaseLibrary::GetValue(TypeOf<ItemValue>());
  // Shared by the calls that write nothing or throw, so its length of 0 further down shows that
  // none of them left a byte.
  BinaryWriter nothing;
  klass->ToByteArray(nothing, Object());
  EXPECT_EQ(klass->ToViewString(Object()), "");
  EXPECT_THROW(key->ToByteArray(nothing, Object()), platform::NullReferenceException);
  EXPECT_THROW(key->ToViewString(Object()), platform::NullReferenceException);
  for (const auto& codec : {klass, key}) {
    SCOPED_TRACE(codec->ClassName());
    EXPECT_THROW(codec->ToByteArray(nothing, Object(7)), platform::InvalidCastException);
    EXPECT_THROW(codec->ToViewString(Object(7)), platform::InvalidCastException);
    EXPECT_FALSE(codec->Validate(Object(7)));
    // Stricter than ToByteArray for the class record: the null that was written as nothing above
    // is refused here.
    EXPECT_FALSE(codec->Validate(Object()));
    EXPECT_TRUE(codec->Validate(codec->GetDefaultObject()));
  }
  EXPECT_EQ(nothing.Length(), 0u);

  // A value passes through it as through the typed half.
  BinaryWriter writer;
  klass->ToByteArray(writer, Object(RodThrowRequest{5, true, 0.5f}));
  const auto bytes = writer.ToArray();
  EXPECT_EQ(ToHex(bytes), "0E 01 07 05 00 01 00 00 00 3F");
  BinaryReader reader(bytes);
  const Object back = klass->ToObject(reader);
  ASSERT_NE(back.TryGet<RodThrowRequest>(), nullptr);
  EXPECT_EQ(back.TryGet<RodThrowRequest>()->BaitRadarBonusStorageId, 5);
  EXPECT_EQ(back.TryGet<RodThrowRequest>()->LureProbability, 0.5f);
  const Object parsed = key->Parse(key->ToViewString(Object(ItemValue{ItemType::Currency, 300, 5000})));
  ASSERT_NE(parsed.TryGet<ItemValue>(), nullptr);
  EXPECT_EQ(parsed.TryGet<ItemValue>()->Type, ItemType::Currency);
  EXPECT_EQ(parsed.TryGet<ItemValue>()->Value, 5000);
  // A dash parses to the default record.
  EXPECT_EQ(key->Parse("-").TryGet<ItemValue>()->Id, 0);
}

class StructRecords : public SerializerLogTest {};

TEST_F(StructRecords, MembersBackToBack) {
  // 300 is 0x012C and 5000 is 0x1388, each low byte first, behind one byte for the type. Nothing
  // marks where a member begins, so the reader relies on order and widths alone.
  EXPECT_EQ(Encode(ItemValue{ItemType::Currency, 300, 5000}), "01 2C 01 88 13 00 00");
  const auto v = Decode<ItemValue>("01 2C 01 88 13 00 00");
  EXPECT_EQ(v.Type, ItemType::Currency);
  EXPECT_EQ(v.Id, 300);
  EXPECT_EQ(v.Value, 5000);
  EXPECT_EQ(Encode(ChampionshipLeaderboardIdBotId{{3}, {513}}), "03 01 02");
  EXPECT_EQ(Encode(MinMaxTuple<int16_t>{-1, 2}), "FF FF 02 00");
}

TEST_F(StructRecords, ShortInputReadsMemberByMember) {
  const auto bytes = Hex("0A 00 FF FF");
  BinaryReader r(bytes);
  // ItemId takes 0A 00. The two bytes left are too few for Count, whose tolerant read gives 0 and
  // takes nothing, so the position stays at 2.
  const auto v = BaseLibrary::GetValue<ItemIdCount>()->ReadData(r);
  EXPECT_EQ(v.ItemId, 10);
  EXPECT_EQ(v.Count, 0);
  EXPECT_EQ(r.Position(), 2);
  BinaryReader atEnd(std::span<const uint8_t>{});
  EXPECT_EQ(BaseLibrary::GetValue<ItemIdCount>()->ReadData(atEnd).ItemId, 0);
  EXPECT_TRUE(Errors().empty());
}

TEST(StructRecordText, JoinedByCommasAndParsedBack) {
  const auto key = BaseLibrary::GetValue<ItemTypeItemId>();
  EXPECT_EQ(key->ToViewString(ItemTypeItemId{}), "None,0");
  EXPECT_EQ(key->ToViewString(ItemTypeItemId{ItemType::Rod, 15}), "Rod,15");
  EXPECT_EQ(BaseLibrary::GetValue<BotPointsHour>()->ToViewString(BotPointsHour{}), "0,0");
  EXPECT_EQ(BaseLibrary::GetValue<ChapterIndexQuestIndex>()->ToViewString(ChapterIndexQuestIndex{1, 2}), "1,2");
  EXPECT_EQ(BaseLibrary::GetValue<ChampionshipLeaderboardIdBotId>()->ToViewString({{3}, {513}}), "3,513");
  // Each form must give Rod and 15: the enum by name or by number, with an empty piece skipped and
  // a surplus one ignored.
  for (const char* text : {"Rod,15", "2,15", "Rod,,15", "Rod,15,7"}) {
    const auto v = key->ParseValue(text);
    EXPECT_EQ(v.ItemType, ItemType::Rod) << text;
    EXPECT_EQ(v.ItemId, 15) << text;
  }
  // One piece for two members throws rather than filling in a default.
  EXPECT_THROW(key->ParseValue("Rod"), platform::IndexOutOfRangeException);
  EXPECT_EQ(key->ParseValue("-").ItemId, 0);
  const auto range = BaseLibrary::GetValue<MinMaxTuple<uint8_t>>()->ParseValue("9,2");
  EXPECT_EQ(range.MinValue, 9);
  EXPECT_EQ(range.MaxValue, 2);
}

TEST(RecordAccessors, GetAndSetThroughUntypedValues) {
  const auto& props = IBaseDTOExt::GetCachedPropertiesByDataMemberAttribute(TypeOf<AuthenticateRequest>());
  ASSERT_EQ(props.size(), 7u);
  EXPECT_EQ(props[0].PropertyName, "DeviceToken");
  EXPECT_TRUE(props[0].IsRequired);
  EXPECT_TRUE(props[0].IsSensitive);
  EXPECT_EQ(props[0].Description, "push token of the device");
  // The accessor names the type inside the optional, so values go in as std::string, with an empty
  // Object for null.
  EXPECT_EQ(props[0].PropertyType, TypeOf<std::string>());
  EXPECT_FALSE(props[0].PropertyTypeIsValueType);
  EXPECT_EQ(props[6].Order, 6);
  EXPECT_TRUE(props[6].PropertyTypeIsValueType);

  Object record{AuthenticateRequest{}};
  EXPECT_FALSE(props[0].GetValue(record).HasValue());
  props[0].SetValue(record, Object(std::string("dev")));
  props[6].SetValue(record, Object(12));
  EXPECT_EQ(record.TryGet<AuthenticateRequest>()->DeviceToken, std::optional<std::string>("dev"));
  EXPECT_EQ(*props[6].GetValue(record).TryGet<int32_t>(), 12);
  // An empty Object clears a member that can be null. A plain value member has no such state, so
  // the same call on ClientTime throws.
  props[0].SetValue(record, Object());
  EXPECT_FALSE(record.TryGet<AuthenticateRequest>()->DeviceToken.has_value());
  EXPECT_THROW(props[6].SetValue(record, Object()), platform::NullReferenceException);
  EXPECT_THROW(props[6].SetValue(record, Object(std::string("x"))), platform::InvalidCastException);
  Object notARecord(5);
  EXPECT_THROW(props[0].GetValue(notARecord), platform::InvalidCastException);

  // A struct held untyped is changed in place.
  const auto& keyProps = IBaseDTOExt::GetCachedPropertiesByDataMemberAttribute(TypeOf<ItemValue>());
  Object key{ItemValue{}};
  keyProps[1].SetValue(key, Object(int16_t{44}));
  EXPECT_EQ(key.TryGet<ItemValue>()->Id, 44);
  // A type that is not a record has an empty list, not an error.
  EXPECT_TRUE(IBaseDTOExt::GetCachedPropertiesByDataMemberAttribute(TypeOf<int32_t>()).empty());
}

}  // namespace
}  // namespace Orvendal::Testing
