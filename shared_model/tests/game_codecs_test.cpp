/*
 * Pins down how the model's own codecs are registered, how they lay values out in bytes and how
 * they read text. CustomLibrary::Init puts the codecs into the registry shared by the whole
 * process, and tests then reach them through BaseLibrary::GetValue or the DataTypeExt helpers, so
 * each test that needs a codec calls Init first. Two small records declared midway show how the
 * same values behave as optional members.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/serializer/codec_family.h"
#include "libs/foundation/array_ext.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/byte_parser/enum_data_types.h"
#include "shared_model/byte_parser/nullable_data_types.h"
#include "shared_model/byte_parser/struct_data_types.h"

namespace {
using namespace Common::Base::Types::Enums;
using Common::Logic::ByteParser::CodecClass;
using Common::Logic::ByteParser::CustomLibrary;
using Orvendal::ByteParser::BaseLibrary;
using Orvendal::ByteParser::DataTypes::DataTypeExt;
using Orvendal::Extensions::ArrayExt;
namespace engine = platform::engine;

std::vector<std::string> Names(const std::vector<CodecClass>& classes) {
  std::vector<std::string> names;
  for (const CodecClass& c : classes) names.emplace_back(c.Name);
  return names;
}

// Reads two hex digits per byte, so "03" gives one byte of value 3. Comparing i + 1 with the size
// keeps an empty string from underflowing, and a lone last digit is ignored. The substring is
// copied because std::stoi takes a std::string, not a view.
std::vector<uint8_t> Bytes(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(CustomLibrary, GroupsListTheModelsCodecClassesInDeclarationOrder) {
  // The three groups below add up to this total: 13 enumerations, 4 nullable ones and 5 structs
  // make 22. A new codec class changes both its group's list and the two totals.
  EXPECT_EQ(CustomLibrary::Types().size(), 22u);
  EXPECT_EQ(Names(CustomLibrary::GetByNamespace("ByteParser.Enums")),
            (std::vector<std::string>{"CurrencyItemTypeDataType", "DevicePlatformTypeDataType", "ItemTypeDataType",
                                      "ShopItemTypeDataType", "LoginProviderDataType", "ItemRarityDataType",
                                      "PersonalItemTypeDataType", "OfferTypeEnumDataType", "OfferCategoryEnumDataType",
                                      "OfferPopupShowTypeEnumDataType", "OfferAppearConditionEnumDataType",
                                      "FishStateDataType", "TutorialConfigsDataType"}));
  EXPECT_EQ(Names(CustomLibrary::GetByNamespace("ByteParser.Nullable")),
            (std::vector<std::string>{"CurrencyItemTypeNullableDataType", "DevicePlatformTypeNullableDataType",
                                      "ItemTypeNullableDataType", "LoginProviderNullableDataType"}));
  EXPECT_EQ(Names(CustomLibrary::GetByNamespace("ByteParser.Structs")),
            (std::vector<std::string>{"ColorDataType", "QuaternionDataType", "Vector2DataType", "Vector3DataType",
                                      "Vector4DataType"}));
  // An unknown group gives an empty list rather than an error, while the empty name further down
  // selects all the classes.
  EXPECT_TRUE(CustomLibrary::GetByNamespace("ByteParser.Arrays").empty());
  EXPECT_EQ(CustomLibrary::GetByNamespace("").size(), 22u);
}

TEST(CustomLibrary, InitRegistersTheModelsCodecsAndTheLocalisedOneAndASecondCallDoesNothing) {
  CustomLibrary::Init();
  // Kept until the end of the test, where it is put back into the registry.
  const auto itemType = BaseLibrary::GetValue<ItemType>();
  EXPECT_EQ(itemType->ToString(), "Common.Logic.ByteParser.Enums.ItemTypeDataType");
  EXPECT_EQ(BaseLibrary::GetValue<std::optional<LoginProvider>>()->ToString(),
            "Common.Logic.ByteParser.Nullable.LoginProviderNullableDataType");
  EXPECT_EQ(BaseLibrary::GetValue<engine::Vector2>()->ToString(), "Common.Logic.ByteParser.Structs.Vector2DataType");
  EXPECT_NE(std::dynamic_pointer_cast<const Orvendal::BalanceStorage::LocalizedDictionaryDataType>(
                BaseLibrary::GetValue<Orvendal::BalanceStorage::TextMap>()),
            nullptr);
  // Enumerations outside the thirteen get the registry's own codec.
  EXPECT_EQ(BaseLibrary::GetValue<CardType>()->ClassName(), "EnumDataType<CardType>");

  // Replaces the ItemType codec with the generic one to make a second Init observable: had Init
  // registered again, the check after it would find ItemTypeDataType instead of the replacement.
  BaseLibrary::Add(std::make_shared<const Orvendal::ByteParser::DataTypes::EnumDataType<ItemType>>());
  CustomLibrary::Init();
  EXPECT_EQ(BaseLibrary::GetValue<ItemType>()->ClassName(), "EnumDataType<ItemType>");
  // The registry outlives this test, so the model's codec must be restored or later tests would
  // get the generic one for ItemType.
  BaseLibrary::Add(itemType);
}

TEST(GameCodecs, EngineValuesAreTheirFloatsInOrderWithNothingElse) {
  CustomLibrary::Init();
  // Each float is four little-endian bytes: 1 is 0x3F800000 and appears as 0000803F, 0.5 is
  // 0x3F000000 and appears as 0000003F. Four components give 16 bytes with no header.
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(engine::Color{1, 0.5f, 0, 1})), "0000803F0000003F000000000000803F");
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(engine::Quaternion{1, 2, 3, 4})), "0000803F000000400000404000008040");
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(engine::Vector2{-2, 0.25f})), "000000C00000803E");
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(engine::Vector4{0, 0, 0, 1})), "000000000000000000000000" "0000803F");

  const std::vector<uint8_t> twelve = Bytes("0000803F0000004000004040");
  EXPECT_EQ(DataTypeExt::ToDataType<engine::Vector3>(twelve), (engine::Vector3{1, 2, 3}));
  // One byte short: the tolerant read gives the all-zero default.
  EXPECT_EQ(DataTypeExt::ToDataType<engine::Vector3>(std::span(twelve).first(11)), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(DataTypeExt::ToDataType<engine::Color>(std::span(twelve).first(11)), (engine::Color{0, 0, 0, 0}));
  // The codec's default is all zero, not the identity rotation, which has a 1 in its last
  // component.
  EXPECT_EQ(BaseLibrary::GetValue<engine::Quaternion>()->DefaultObject(), (engine::Quaternion{0, 0, 0, 0}));

  EXPECT_EQ(BaseLibrary::GetValue<engine::Color>()->Size(), 16);
  EXPECT_EQ(BaseLibrary::GetValue<engine::Quaternion>()->Size(), 16);
  EXPECT_EQ(BaseLibrary::GetValue<engine::Vector2>()->Size(), 8);
  EXPECT_EQ(BaseLibrary::GetValue<engine::Vector3>()->Size(), 12);
  EXPECT_EQ(BaseLibrary::GetValue<engine::Vector4>()->Size(), 16);
}

TEST(GameCodecs, EngineValueTextIsCommaSeparatedInvariantFloats) {
  CustomLibrary::Init();
  EXPECT_EQ(BaseLibrary::GetValue<engine::Color>()->CustomParse("1,0,0,1"), (engine::Color{1, 0, 0, 1}));
  // Empty parts are dropped before the components are assigned, so "0.5,,2" yields 0.5 and 2. The
  // next line shows that a surplus part is ignored; too few parts or a part that is no number
  // throws.
  EXPECT_EQ(BaseLibrary::GetValue<engine::Vector2>()->CustomParse("0.5,,2"), (engine::Vector2{0.5f, 2}));
  EXPECT_EQ(BaseLibrary::GetValue<engine::Vector2>()->CustomParse("1,2,3"), (engine::Vector2{1, 2}));
  EXPECT_EQ(BaseLibrary::GetValue<engine::Quaternion>()->CustomParse("0,0,0,1"), engine::Quaternion::identity());
  EXPECT_THROW(BaseLibrary::GetValue<engine::Vector3>()->CustomParse("1,2"), platform::IndexOutOfRangeException);
  EXPECT_THROW(BaseLibrary::GetValue<engine::Vector2>()->CustomParse("1,x"), platform::FormatException);
}

// Carries a single nullable enumeration, to show how an absent value is told apart inside a
// record, where the codec alone would write no bytes.
struct WithOptionalItem {
  std::optional<ItemType> Item;
  ORV_RECORD(WithOptionalItem, "Tests")
  ORV_M(Item, 0, Optional)
};

// Both members are optional and have non-zero defaults of their own, which is what separates
// "equal to the type's default" from "all zero" in the test below.
struct WithEngineValues {
  engine::Color Tint;
  engine::Quaternion Turn;
  ORV_RECORD(WithEngineValues, "Tests")
  ORV_M(Tint, 0, Optional)
  ORV_M(Turn, 1, Optional)
};
ORV_CODEC_FAMILY(GameCodecTestRecords);
ORV_DEFINE_CODECS(GameCodecTestRecords, WithOptionalItem, WithEngineValues)
[[maybe_unused]] constexpr auto kGameCodecTestRecordsRegister = &GameCodecTestRecords::Register;

TEST(GameCodecs, EngineValueMembersAreAbsentOnlyWhenAllZero) {
  CustomLibrary::Init();
  // The types' own defaults hold a 1 (opaque black, the identity turn): they are sent.
  const WithEngineValues ones{engine::Color{0, 0, 0, 1}, engine::Quaternion{0, 0, 0, 1}};
  // Both members are written, each as twelve zero bytes followed by 0000803F for the final 1. The
  // third header byte, 0x20, is 32 and matches the two 16-byte values; in the empty record it is
  // 00.
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(ones)),
            "060120" "000000000000000000000000" "0000803F" "000000000000000000000000" "0000803F");
  EXPECT_EQ(DataTypeExt::ToDataType<WithEngineValues>(DataTypeExt::ToBytes(ones)).Tint, ones.Tint);
  const WithEngineValues zeros{engine::Color::clear(), engine::Quaternion{0, 0, 0, 0}};
  // With both members all zero nothing follows the three header bytes.
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(zeros)), "000100");
  // -0 is the default too, by the type's own equality.
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(WithEngineValues{engine::Color{-0.0f, 0, 0, 0}, zeros.Turn})), "000100");

  // Absent members, and the record's default, are all zero.
  const auto absent = DataTypeExt::ToDataType<WithEngineValues>(Bytes("000100"));
  EXPECT_EQ(absent.Tint, engine::Color::clear());
  EXPECT_EQ(absent.Turn, (engine::Quaternion{0, 0, 0, 0}));
  const auto blank = BaseLibrary::GetValue<WithEngineValues>()->DefaultObject();
  EXPECT_EQ(blank.Tint, engine::Color::clear());
  EXPECT_EQ(blank.Turn, (engine::Quaternion{0, 0, 0, 0}));
}

TEST(GameCodecs, OptionalEnumIsItsByteWhenPresentAndNothingWhenAbsent) {
  CustomLibrary::Init();
  const auto codec = BaseLibrary::GetValue<std::optional<ItemType>>();
  // The codec is passed explicitly here. An empty optional produces no bytes at all, so on its own
  // it leaves no marker to read back.
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(std::optional<ItemType>(), *codec)), "");
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(std::optional<ItemType>(ItemType::Lure), *codec)), "03");
  EXPECT_EQ(DataTypeExt::ToDataType<std::optional<ItemType>>(Bytes("03")), ItemType::Lure);
  // The reported size is 0 although a present value takes one byte.
  EXPECT_EQ(codec->Size(), 0);
  EXPECT_EQ(codec->DefaultObject(), std::nullopt);
  // Empty text means no value. Otherwise a name or its number is accepted, so "Lure" and "3"
  // agree, but names are case-sensitive and "lure" throws.
  EXPECT_EQ(codec->CustomParse(""), std::nullopt);
  EXPECT_EQ(codec->CustomParse("Lure"), ItemType::Lure);
  EXPECT_EQ(codec->CustomParse("3"), ItemType::Lure);
  EXPECT_THROW(codec->CustomParse("lure"), platform::Exception);

  // Inside a record the presence mask tells which.
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(WithOptionalItem{})), "000100");
  const std::vector<uint8_t> present = DataTypeExt::ToBytes(WithOptionalItem{ItemType::Lure});
  // The last byte, 03, is Lure itself; the three before it are the record's header, whose third
  // byte is 01 for this one-byte payload.
  EXPECT_EQ(ArrayExt::Hex(present), "02010103");
  EXPECT_EQ(DataTypeExt::ToDataType<WithOptionalItem>(present).Item, ItemType::Lure);
  EXPECT_EQ(DataTypeExt::ToDataType<WithOptionalItem>(Bytes("000100")).Item, std::nullopt);
}

}  // namespace
