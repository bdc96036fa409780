/*
 * Covers two small generic value types: a min/max pair, including where its ordering rule applies
 * and where it does not, and weighted items that simply hold what they are given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "libs/foundation/array_ext.h"
#include "libs/serializer/data_type_ext.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/structs/min_max_tuple.h"
#include "shared_model/structs/random_item.h"

namespace {
using Common::Base::Types::Structs::MinMaxTuple;
using Common::Logic::ByteParser::CustomLibrary;
using Orvendal::ByteParser::BaseLibrary;
using Orvendal::ByteParser::DataTypes::DataTypeExt;
using Orvendal::Extensions::ArrayExt;

TEST(MinMaxTuple, OnlyTheConstructorChecksTheOrder) {
  // Equal bounds are accepted; the constructor rejects only a minimum above the maximum.
  const MinMaxTuple<uint8_t> equal(5, 5);
  EXPECT_EQ(equal.MinValue, 5);
  EXPECT_EQ(equal.MaxValue, 5);
  try {
    MinMaxTuple<int16_t>(3, -1);
    ADD_FAILURE();
  } catch (const platform::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Min value 3 can not be greater than max value -1!");
  }

  MinMaxTuple<int16_t> set(1, 2);
  // Assigning a member skips the check, so 9 and 2 can coexist afterwards.
  set.MinValue = 9;
  EXPECT_EQ(set.MinValue, 9);
  EXPECT_EQ(set.MaxValue, 2);
}

TEST(MinMaxTuple, IsMinThenMaxOnTheWireAndDecodesUnchecked) {
  CustomLibrary::Init();
  // Both bounds are little-endian in the element's width: -1 is FFFF and 300, which is 0x012C, is
  // 2C01.
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(MinMaxTuple<int16_t>(-1, 300))), "FFFF2C01");
  EXPECT_EQ(ArrayExt::Hex(DataTypeExt::ToBytes(MinMaxTuple<uint8_t>(2, 200))), "02C8");

  // Minimum 5 with maximum 2 would throw in the constructor, yet decoding and text parsing both
  // keep such a pair unchanged.
  const std::vector<uint8_t> reversed{0x05, 0x02};
  const auto decoded = DataTypeExt::ToDataType<MinMaxTuple<uint8_t>>(reversed);
  EXPECT_EQ(decoded.MinValue, 5);
  EXPECT_EQ(decoded.MaxValue, 2);
  const auto parsed = BaseLibrary::GetValue<MinMaxTuple<int16_t>>()->CustomParse("7,-3");
  EXPECT_EQ(parsed.MinValue, 7);
  EXPECT_EQ(parsed.MaxValue, -3);
}

TEST(MinMaxTuple, EqualityHashAndText) {
  const MinMaxTuple<uint8_t> a(2, 5), b(2, 5), c(2, 6);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a != c);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_EQ(std::hash<MinMaxTuple<uint8_t>>{}(a), std::hash<MinMaxTuple<uint8_t>>{}(b));
  // The sum is formed in 64 bits and then cut to 32: -3886484791 wraps to 408482505. Computing it
  // in int32_t would overflow, which is undefined in C++.
  EXPECT_EQ(a.GetHashCode(), static_cast<int32_t>(static_cast<uint32_t>(2 * -1521134295LL + 5 - 844216206LL)));
  EXPECT_EQ(a.ToString(), "Min:2,Max:5");
  EXPECT_EQ(MinMaxTuple<int16_t>(-4, -1).ToString(), "Min:-4,Max:-1");
}

TEST(RandomItems, HoldTheirWeightAndValue) {
  // A default-constructed item has weight 0 and a value-initialised payload, false for bool.
  const Common::Base::Types::Classes::RandomItem<bool> none;
  EXPECT_EQ(none.Probability, 0);
  EXPECT_FALSE(none.Value);
  const Common::Base::Types::Classes::RandomItem<bool> yes(0.25, true);
  EXPECT_EQ(yes.Probability, 0.25);
  EXPECT_TRUE(yes.Value);
  const Common::Base::Types::Structs::ValueRandomItem<int16_t> item(3.5, -7);
  EXPECT_EQ(item.Probability, 3.5);
  EXPECT_EQ(item.Value, -7);
}

}  // namespace
