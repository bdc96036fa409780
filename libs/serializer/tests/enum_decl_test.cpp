/*
 * Declares small enums with the macros and checks what can be learned about them at run time:
 * names, values, width, sign and sorted values, by type or by type_info alone. It also checks that
 * casts to an enum or int refuse numbers that do not fit.
 */
#include "libs/serializer/enum_decl.h"

#include <gtest/gtest.h>

#include "libs/foundation/cast_to.h"
#include "libs/serializer/enum_family.h"

namespace Orvendal::Testing {
// Legendary has no value of its own and follows Rare, so it is 4.
ORV_ENUM(Rarity, uint8_t, "Orvendal.Testing", None = 0, Common = 1, Rare = 3, Legendary)
ORV_ENUM(Code, int16_t, "Orvendal.Testing", Ok = 0, Failed = -1, First = 300, Same = 300, Last = 32767)
// Named below only by its run-time type: its family registers it before main.
ORV_ENUM(Bait, uint8_t, "Orvendal.Testing", Worm = 1, Fly = 2)
ORV_DEFINE_ENUMS(Rarity, Code, Bait)
}  // namespace Orvendal::Testing

namespace Orvendal {
namespace {
using Testing::Code;
using Testing::Rarity;

TEST(EnumDecl, DescribesNamesAndValuesInDeclarationOrder) {
  const auto& info = EnumInfo<Rarity>();
  EXPECT_EQ(info.Name, "Rarity");
  EXPECT_EQ(info.FullName, "Orvendal.Testing.Rarity");
  ASSERT_EQ(info.Members.size(), 4u);
  EXPECT_EQ(info.Members[3].Name, "Legendary");
  EXPECT_EQ(static_cast<int>(info.Members[3].Value), 4);
  EXPECT_EQ(ToString(Rarity::Rare), "Rare");
  // A value with no member is shown as its number.
  EXPECT_EQ(ToString(static_cast<Rarity>(9)), "9");
}

// Sorting by unsigned bits puts -1 last, since in 16 bits it is 65535, above 32767. Both members
// with value 300 stay in the list.
TEST(EnumDecl, SharedValueNamesTheFirstMemberAndSortsByUnsignedBits) {
  EXPECT_EQ(ToString(static_cast<Code>(300)), "First");
  const EnumTypeInfo* info = FindEnumTypeInfo(typeid(Code));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Width, 2);
  EXPECT_TRUE(info->IsSigned);
  EXPECT_EQ(info->SortedValues, (std::vector<int64_t>{0, 300, 300, 32767, -1}));
}

TEST(EnumDecl, AListedEnumIsKnownByRunTimeTypeBeforeAnyTypedUse) {
  // Uses typeid alone, as a typed call could itself make the enum known.
  const EnumTypeInfo* info = FindEnumTypeInfo(typeid(Testing::Bait));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->FullName, "Orvendal.Testing.Bait");
  EXPECT_EQ(info->NameOf(2), "Fly");
}

// The limit is the underlying type, not the declared members: 255 passes for Rarity without naming
// one, while 300 and -1 do not fit in uint8_t. Fractions are cut towards zero.
TEST(CastTo, ChecksTheUnderlyingRange) {
  EXPECT_EQ(CastTo<Rarity>::From(255), static_cast<Rarity>(255));
  EXPECT_THROW(CastTo<Rarity>::From(300), platform::OverflowException);
  EXPECT_THROW(CastTo<Rarity>::From(-1), platform::OverflowException);
  EXPECT_EQ(CastTo<Code>::From(-32768), static_cast<Code>(-32768));
  EXPECT_THROW(CastTo<Code>::From(32768), platform::OverflowException);
  EXPECT_THROW(CastTo<int>::From(std::nan("")), platform::OverflowException);
  EXPECT_EQ(CastTo<int>::From(-2.9), -2);
}

}  // namespace
}  // namespace Orvendal
