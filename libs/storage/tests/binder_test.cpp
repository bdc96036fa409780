#include <gtest/gtest.h>

#include <thread>

#include "libs/storage/storage_item_instance.h"
#include "libs/storage/tests/storage_test_support.h"

namespace StorageTests {
namespace {

using Orvendal::ByteParser::BaseLibrary;

// 300, 7, 1.5f little-endian.
const std::vector<uint8_t> kChestRow = Bytes({0x2C, 0x01, 0x00, 0x00, 0x07, 0x00, 0x00, 0xC0, 0x3F});

template <class T>
std::shared_ptr<T> Row(std::optional<std::vector<uint8_t>> bytes, StorageLoggerPtr log, int64_t key = 5) {
  auto row = std::dynamic_pointer_cast<T>(StorageTypeOf<T>().Create());
  row->Init(std::make_shared<StorageKey<>>(key), bytes ? MakeRowBytes(*bytes) : nullptr, 1, {}, std::move(log));
  return row;
}

class BinderTest : public StorageFixture {};

TEST_F(BinderTest, NineByteRowDecodesAndShortOrLongRowsAreEvenedOut) {
  auto row = Row<ChestConfigGRSI>(kChestRow, log_);
  EXPECT_EQ(row->MinChestOpenPrice(), 300);
  EXPECT_EQ(row->NumberOfDropsOfNonRareCards(), 7);
  EXPECT_EQ(row->ProbabilityOfDroppingExceptionalOrLegendaryCard(), 1.5f);
  EXPECT_TRUE(storageWriter_->Entries().empty());

  auto shortRow = Row<ChestConfigGRSI>(Bytes({0x2C, 0x01, 0x00, 0x00}), log_);
  EXPECT_EQ(shortRow->MinChestOpenPrice(), 300);
  EXPECT_EQ(shortRow->NumberOfDropsOfNonRareCards(), 0);
  EXPECT_EQ(shortRow->ProbabilityOfDroppingExceptionalOrLegendaryCard(), 0.0f);
  EXPECT_EQ(*shortRow->GetBytes(), Bytes({0x2C, 0x01, 0, 0, 0, 0, 0, 0, 0}));

  std::vector<uint8_t> longer = kChestRow;
  longer.push_back(0xEE);
  auto longRow = Row<ChestConfigGRSI>(longer, log_);
  EXPECT_EQ(longRow->ProbabilityOfDroppingExceptionalOrLegendaryCard(), 1.5f);
  EXPECT_EQ(*longRow->GetBytes(), kChestRow);
}

TEST_F(BinderTest, InitWithAndWithoutBytes) {
  auto refused = std::dynamic_pointer_cast<ChestConfigGRSI>(StorageTypeOf<ChestConfigGRSI>().Create());
  EXPECT_FALSE(refused->Init(std::make_shared<StorageKey<>>(5), MakeRowBytes({}), 1, {}, log_));
  EXPECT_EQ(StorageErrors(), std::vector<std::string>{"DataTypesToBytesBinder.Init - BaseDataTypes.Count == 0"});
  EXPECT_EQ(refused->SK()->Key(), 5);  // keyed even when the bytes were refused

  auto text = Row<OnlyTextGRSI>(std::nullopt, log_);
  ASSERT_EQ(text->Data().size(), 1u);
  EXPECT_EQ(*text->Data()[0].TryGet<std::string>(), "<Localized data>");

  auto empty = Row<StorageConfigGRSI>(std::nullopt, log_);
  EXPECT_TRUE(empty->BaseDataTypes().empty());
  EXPECT_TRUE(empty->Data().empty());
  EXPECT_TRUE(empty->GetBytes()->empty());

  auto defaults = std::dynamic_pointer_cast<ChestConfigGRSI>(StorageTypeOf<ChestConfigGRSI>().Create());
  EXPECT_TRUE(defaults->Init(std::make_shared<StorageKey<>>(5), 1, {}, log_));
  EXPECT_EQ(*defaults->GetBytes(), std::vector<uint8_t>(9, 0));
  EXPECT_EQ(defaults->MinChestOpenPrice(), 0);
}

TEST_F(BinderTest, MismatchedReadsWarnThenFail) {
  auto row = Row<ChestConfigGRSI>(kChestRow, log_);
  EXPECT_THROW(row->Read<int32_t>(1), platform::InvalidCastException);
  EXPECT_EQ(StorageWarnings(), std::vector<std::string>{
                                   "DataTypesToBytesBinder.Get - Incorrect cast type for key 5, at index 1, cast type "
                                   "System.Int32, desired type " + BaseLibrary::GetValue<uint8_t>()->ToString() + "."});
  storageWriter_->Clear();
  EXPECT_THROW(row->Read<int32_t>(3), platform::IndexOutOfRangeException);
  EXPECT_TRUE(storageWriter_->Entries().empty());

  for (int32_t index : {-1, 3}) {
    try {
      row->ReadObject(index);
      FAIL();
    } catch (const platform::IndexOutOfRangeException& e) {
      EXPECT_EQ(e.Message(), "Requested out of bounds storage index for key 5, at index " + std::to_string(index));
    }
  }
}

TEST_F(BinderTest, LocalisedColumnReadsAsTextOnly) {
  auto row = Row<MixedGRSI>(Bytes({1, 0, 0, 0, 2, 0, 0, 0}), log_);
  // The localised column takes no bytes: the third column starts at byte 4.
  EXPECT_EQ(row->First(), 1);
  EXPECT_EQ(row->Second(), 2);
  EXPECT_TRUE(row->NameTranslate().empty());
  try {
    row->Read<int32_t>(1);
    FAIL();
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Incorrect data type for key 5, at index 1, requested type String, desired type "
                           "LocalizedDictionaryDataType.");
  }
  const auto warnings = StorageWarnings();
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("desired type System.String."), std::string::npos);
  EXPECT_NE(warnings[1].find("desired type Orvendal.BalanceStorage.LocalizedDictionaryDataType."), std::string::npos);
  EXPECT_EQ(StorageTypeOf<MixedGRSI>().Columns().size(), 3u);
  auto descriptions = std::dynamic_pointer_cast<BaseStorageItem>(row)->Descriptions();
  EXPECT_EQ(descriptions, (std::vector<std::string>{"First", "Name", "Second"}));
}

TEST_F(BinderTest, EnumerationAndItsUnderlyingIntegerAreInterchangeable) {
  auto row = Row<KindGRSI>(Bytes({2}), log_);
  EXPECT_EQ(row->Kind(), TestKind::Third);
  EXPECT_EQ(row->Read<uint8_t>(0), 2);  // with a warning: the column's type is the enumeration
  EXPECT_EQ(StorageWarnings().size(), 1u);
  EXPECT_THROW(row->Read<int16_t>(0), platform::InvalidCastException);

  auto fromInteger = std::dynamic_pointer_cast<KindGRSI>(StorageTypeOf<KindGRSI>().Create());
  ASSERT_TRUE(fromInteger->InitValues({Orvendal::ByteParser::Object(uint8_t{1})}));
  EXPECT_EQ(fromInteger->Kind(), TestKind::Second);
  EXPECT_EQ(*fromInteger->GetBytes(), Bytes({1}));
}

// The cast of a handed-out item: to its own class without a search of the
// class graph, to any of its bases or markers by the full cast, and never to
// another class.
TEST_F(BinderTest, ItemsCastToTheirClassAndBasesOnly) {
  using Orvendal::BalanceStorage::detail::CastItem;
  const std::shared_ptr<IBaseStorageItem> item = Row<ChestConfigGRSI>(kChestRow, log_);
  const auto exact = CastItem<ChestConfigGRSI>(item);
  EXPECT_EQ(exact->MinChestOpenPrice(), 300);
  EXPECT_EQ(exact.use_count(), item.use_count());  // shares the item's ownership
  EXPECT_EQ(CastItem<GridRowStorageItem>(item).get(), exact.get());
  EXPECT_EQ(CastItem<Orvendal::BalanceStorage::IGridRowStorageItem>(item).get(),
            static_cast<Orvendal::BalanceStorage::IGridRowStorageItem*>(exact.get()));
  EXPECT_EQ(CastItem<BaseStorageItem>(item).get(), exact.get());
  EXPECT_THROW(CastItem<KindGRSI>(item), platform::InvalidCastException);
  EXPECT_THROW(CastItem<ChestConfigGRSI>(nullptr), platform::InvalidCastException);
}

TEST_F(BinderTest, ConcurrentFirstReadsSeeTheSameValues) {
  for (int round = 0; round < 20; ++round) {
    auto row = Row<ChestConfigGRSI>(kChestRow, nullptr);
    int32_t seen[2] = {};
    std::thread other([&] { seen[0] = row->MinChestOpenPrice(); });
    seen[1] = row->MinChestOpenPrice();
    other.join();
    EXPECT_EQ(seen[0], 300);
    EXPECT_EQ(seen[1], 300);
  }
}

}  // namespace
}  // namespace StorageTests
