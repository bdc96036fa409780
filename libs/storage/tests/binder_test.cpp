#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "libs/serializer/binary_writer.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/storage/storage_instance.h"
#include "libs/storage/storage_item_instance.h"
#include "libs/storage/testing/test_tables.h"
#include "libs/storage/tests/storage_test_support.h"
#include "libs/storage/table_family.h"

namespace StorageTests {
namespace {

using namespace Orvendal::BalanceStorage;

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

// A column of each kind a row keeps: a number, a text longer than fits in a
// string object, a list, a map, an enumeration, a localised text, and a struct
// record, whose codec reads only untyped.
class EveryKindGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(EveryKindGRSI, "Tests.Grids", GridRowStorageItem,
    (Count, 0, "Count", int32_t),
    (Label, 1, "Label", std::string),
    (Values, 2, "Values", std::vector<int16_t>),
    (Weights, 3, "Weights", Orvendal::Types::Dictionary<TestKind, int16_t>),
    (Kind, 4, "Kind", TestKind),
    (NameTranslate, 5, "Name", TextMap),
    (Item, 6, "Item", ItemKey))
};
ORV_DEFINE_STORAGE_CLASSES(EveryKindGRSI)

// Every cut of a row and a longer one: each column, read typed or boxed,
// holds what the untyped decode of the same bytes gives, and the row encodes
// back to what those values encode to.
TEST_F(BinderTest, EveryColumnKindReadsAsTheUntypedDecodeOfItsBytes) {
  using Orvendal::ByteParser::Methods;
  using Orvendal::ByteParser::Object;
  using Orvendal::ByteParser::ValueText;
  const std::vector<Codec>& codecs = DataTypeStorageTypeCache::Instance().Get(StorageTypeOf<EveryKindGRSI>());
  const Object values[] = {Object(int32_t{-7}),
                           Object(std::string("a label longer than fifteen")),
                           Object(std::vector<int16_t>{3, -4, 500}),
                           Object(Orvendal::Types::Dictionary<TestKind, int16_t>{{TestKind::Second, 9}, {TestKind::First, -1}}),
                           Object(TestKind::Third),
                           Object(std::string(LocalizedDictionaryDataType::kPlaceholder)),
                           Object(ItemKey{ItemKind::Lure, 1234})};
  const std::vector<uint8_t> whole = Methods::ToByteArray(codecs, values);
  std::vector<std::vector<uint8_t>> rows;
  for (size_t cut = 1; cut <= whole.size(); ++cut) rows.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
  rows.push_back(whole);
  rows.back().push_back(0xEE);
  // The codecs' text forms show lists and maps in full.
  const auto text = [&](size_t column, const Object& value) {
    return column == 5 ? value.ToString() : codecs[column]->ToViewString(value);
  };
  for (const std::vector<uint8_t>& bytes : rows) {
    SCOPED_TRACE(bytes.size());
    const std::vector<Object> expected = Methods::ToObjects(codecs, bytes);
    ASSERT_EQ(expected.size(), 7u);
    auto row = Row<EveryKindGRSI>(bytes, log_);
    EXPECT_EQ(text(0, row->Count()), text(0, expected[0]));
    EXPECT_EQ(text(1, row->Label()), text(1, expected[1]));
    EXPECT_EQ(text(2, row->Values()), text(2, expected[2]));
    EXPECT_EQ(text(3, row->Weights()), text(3, expected[3]));
    EXPECT_EQ(text(4, row->Kind()), text(4, expected[4]));
    EXPECT_TRUE(row->NameTranslate().empty());  // its texts are items of their own
    EXPECT_EQ(text(6, row->Item()), text(6, expected[6]));
    const std::vector<Object>& boxed = row->Data();
    ASSERT_EQ(boxed.size(), expected.size());
    for (size_t i = 0; i < boxed.size(); ++i) EXPECT_EQ(text(i, boxed[i]), text(i, expected[i])) << "column " << i;
    EXPECT_EQ(*row->GetBytes(), Methods::ToByteArray(codecs, expected));
  }
  const auto row = Row<EveryKindGRSI>(whole, log_);
  EXPECT_EQ(row->Label(), "a label longer than fifteen");
  EXPECT_EQ(row->Values(), (std::vector<int16_t>{3, -4, 500}));
  EXPECT_EQ(row->Weights().size(), 2u);
  EXPECT_EQ(row->Kind(), TestKind::Third);
  EXPECT_EQ(row->Item(), (ItemKey{ItemKind::Lure, 1234}));
}

// Columns the decode copies as fixed images, of every width, with a text
// between them that it reads through its codec.
class ImagesGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(ImagesGRSI, "Tests.Grids", GridRowStorageItem,
    (Flag, 0, "Flag", bool),
    (Small, 1, "Small", int16_t),
    (Kind, 2, "Kind", TestKind),
    (Label, 3, "Label", std::string),
    (Weight, 4, "Weight", float),
    (Big, 5, "Big", int64_t),
    (Ratio, 6, "Ratio", double),
    (Last, 7, "Last", bool))
};
ORV_DEFINE_STORAGE_CLASSES(ImagesGRSI)

// Every cut of a row, with boolean bytes that are neither 0 nor 1: each
// column holds what the codec's own read of the same bytes gives (a value cut
// short reads as zero and leaves the rest of the row in place), also when the
// rows are made together in one block.
TEST_F(BinderTest, FixedWidthColumnsReadAsTheirCodecsReadThem) {
  using Orvendal::ByteParser::Methods;
  using Orvendal::ByteParser::Object;
  const std::vector<Codec>& codecs = DataTypeStorageTypeCache::Instance().Get(StorageTypeOf<ImagesGRSI>());
  const Object values[] = {Object(true),          Object(int16_t{-300}), Object(TestKind::Second), Object(std::string("mid")),
                           Object(2.5f),          Object(int64_t{-5'000'000'000}), Object(0.125), Object(false)};
  std::vector<uint8_t> whole = Methods::ToByteArray(codecs, values);
  whole[0] = 0x02;
  whole.back() = 0x80;
  std::vector<std::vector<uint8_t>> rows;
  for (size_t cut = 1; cut <= whole.size(); ++cut) rows.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
  std::vector<std::shared_ptr<IBaseStorageItem>> block;
  StorageTypeOf<ImagesGRSI>().CreateBlock(rows.size(), block);
  ASSERT_EQ(block.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<uint8_t>& bytes = rows[i];
    SCOPED_TRACE(bytes.size());
    const std::vector<Object> expected = Methods::ToObjects(codecs, bytes);
    ASSERT_EQ(expected.size(), 8u);
    block[i]->Init(std::make_shared<StorageKey<>>(7), MakeRowBytes(bytes), 1, {}, log_);
    const auto single = Row<ImagesGRSI>(bytes, log_);
    const ImagesGRSI* const made[] = {dynamic_cast<const ImagesGRSI*>(block[i].get()), single.get()};
    for (const ImagesGRSI* row : made) {
      EXPECT_EQ(row->Flag(), *expected[0].TryGet<bool>());
      EXPECT_EQ(row->Small(), *expected[1].TryGet<int16_t>());
      EXPECT_EQ(row->Kind(), *expected[2].TryGet<TestKind>());
      EXPECT_EQ(row->Label(), *expected[3].TryGet<std::string>());
      EXPECT_EQ(row->Weight(), *expected[4].TryGet<float>());
      EXPECT_EQ(row->Big(), *expected[5].TryGet<int64_t>());
      EXPECT_EQ(row->Ratio(), *expected[6].TryGet<double>());
      EXPECT_EQ(row->Last(), *expected[7].TryGet<bool>());
    }
  }
  const auto& full = dynamic_cast<const ImagesGRSI&>(*block.back());
  EXPECT_TRUE(full.Flag());
  EXPECT_TRUE(full.Last());
  EXPECT_EQ(full.Big(), -5'000'000'000);
  EXPECT_EQ(full.Label(), "mid");
}

// A number, a text, a raw list and a second text: the decode keeps a text or
// a list where its bytes lie in the row's bytes when the value is those bytes
// unchanged, and owns it otherwise.
class PlacedGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(PlacedGRSI, "Tests.Grids", GridRowStorageItem,
    (Count, 0, "Count", int32_t),
    (Label, 1, "Label", std::string),
    (Values, 2, "Values", std::vector<int32_t>),
    (Note, 3, "Note", std::string))
  template <class T>
  T Read(uint8_t index) const { return Get<T>(index); }
  const Orvendal::ByteParser::Object& ReadObject(int32_t index) const { return GetObject(index); }
  bool InitValues(std::vector<Orvendal::ByteParser::Object> values) {
    return DataTypesToBytesBinder::Init(std::move(values), nullptr);
  }
};
ORV_DEFINE_STORAGE_CLASSES(PlacedGRSI)

struct PlacedCase {
  const char* name;
  std::string label;
  std::vector<uint8_t> list;  // the list column as written: the count's width and count, then the block
  std::string note;
};

std::vector<PlacedCase> PlacedCases() {
  const std::vector<uint8_t> three = Bytes({0x01, 0x03, 0x03, 0, 0, 0, 0xFC, 0xFF, 0xFF, 0xFF, 0xF4, 0x01, 0, 0});
  return {
      {"ASCII", "pike", three, "n"},
      {"multi-byte UTF-8", "H\xC3\xA4" "cht \xE2\x82\xAC\xF0\x9F\x90\x9F", Bytes({0x01, 0x00}), "\xC3\xA9t\xC3\xA9"},
      {"invalid UTF-8", "ab\xC3(\xFF", three, "ok"},
      {"empty texts", "", three, ""},
      {"a text past a one-byte length, a two-byte count, an encoded surrogate", std::string(200, 'q'),
       Bytes({0x02, 0x01, 0x00, 0x07, 0, 0, 0}), "\xED\xA0\x80"},
  };
}

std::vector<uint8_t> PlacedRow(const PlacedCase& c) {
  Orvendal::ByteParser::BinaryWriter writer;
  writer.Write(int32_t{-7});
  writer.Write7BitEncoded(static_cast<uint32_t>(c.label.size()));
  writer.WriteBytes(c.label.data(), c.label.size());
  writer.WriteBytes(c.list.data(), c.list.size());
  writer.Write7BitEncoded(static_cast<uint32_t>(c.note.size()));
  writer.WriteBytes(c.note.data(), c.note.size());
  return writer.ToArray();
}

// Each column read by its accessor, by the untyped read and boxed holds what
// the codecs' untyped decode of the same bytes gives.
void ExpectPlacedValues(const PlacedGRSI& row, const std::vector<Orvendal::ByteParser::Object>& expected) {
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(row.Count(), *expected[0].TryGet<int32_t>());
  EXPECT_EQ(row.Label(), *expected[1].TryGet<std::string>());
  EXPECT_EQ(row.Values(), *expected[2].TryGet<std::vector<int32_t>>());
  EXPECT_EQ(row.Note(), *expected[3].TryGet<std::string>());
  EXPECT_EQ(*row.ReadObject(1).TryGet<std::string>(), *expected[1].TryGet<std::string>());
  const std::vector<Orvendal::ByteParser::Object>& boxed = row.Data();
  ASSERT_EQ(boxed.size(), 4u);
  EXPECT_EQ(*boxed[1].TryGet<std::string>(), *expected[1].TryGet<std::string>());
  EXPECT_EQ(*boxed[2].TryGet<std::vector<int32_t>>(), *expected[2].TryGet<std::vector<int32_t>>());
  EXPECT_EQ(*boxed[3].TryGet<std::string>(), *expected[3].TryGet<std::string>());
}

// Every cut of each row and a longer one (texts and lists cut short among
// them), in rows made alone and in one block: read, boxed, encoded back and
// read again, and read after an encode that came first. Rows own their bytes
// here, so a value left pointing into bytes the row let go shows under ASan.
TEST_F(BinderTest, TextsAndNumberListsReadAsTheirCodecsReadThemInPlaceOrNot) {
  using Orvendal::ByteParser::Methods;
  using Orvendal::ByteParser::Object;
  const std::vector<Codec>& codecs = DataTypeStorageTypeCache::Instance().Get(StorageTypeOf<PlacedGRSI>());
  for (const PlacedCase& c : PlacedCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> whole = PlacedRow(c);
    std::vector<std::vector<uint8_t>> rows;
    for (size_t cut = 0; cut <= whole.size(); ++cut) rows.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    rows.push_back(whole);
    rows.back().push_back(0xEE);
    std::vector<std::shared_ptr<IBaseStorageItem>> block;
    StorageTypeOf<PlacedGRSI>().CreateBlock(2 * rows.size(), block);
    ASSERT_EQ(block.size(), 2 * rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::vector<uint8_t>& bytes = rows[i];
      SCOPED_TRACE(bytes.size());
      const std::vector<Object> expected = Methods::ToObjects(codecs, bytes);
      const std::vector<uint8_t> encoded = Methods::ToByteArray(codecs, expected);
      std::shared_ptr<PlacedGRSI> single = Row<PlacedGRSI>(bytes, nullptr);
      std::shared_ptr<PlacedGRSI> encodedFirst = Row<PlacedGRSI>(bytes, nullptr);
      std::shared_ptr<IBaseStorageItem> inBlock[] = {block[2 * i], block[2 * i + 1]};
      for (const auto& item : inBlock) item->Init(std::make_shared<StorageKey<>>(7), MakeRowBytes(bytes), 1, {}, nullptr);
      const auto blockRow = std::dynamic_pointer_cast<PlacedGRSI>(inBlock[0]);
      const auto blockEncodedFirst = std::dynamic_pointer_cast<PlacedGRSI>(inBlock[1]);
      for (const auto& row : {single, blockRow}) {
        ExpectPlacedValues(*row, expected);
        EXPECT_EQ(*row->GetBytes(), encoded);
        ExpectPlacedValues(*row, expected);
      }
      for (const auto& row : {encodedFirst, blockEncodedFirst}) {
        EXPECT_EQ(*row->GetBytes(), encoded);
        EXPECT_EQ(*row->GetBytes(), encoded);
        ExpectPlacedValues(*row, expected);
      }
    }
  }
}

// Rows made from values and the default row keep the bytes their values
// encode to, and read and encode as rows decoded from those bytes; a read
// as another type is refused as before.
TEST_F(BinderTest, TextsAndNumberListsOfRowsMadeFromValues) {
  using Orvendal::ByteParser::Methods;
  using Orvendal::ByteParser::Object;
  const std::vector<Codec>& codecs = DataTypeStorageTypeCache::Instance().Get(StorageTypeOf<PlacedGRSI>());
  for (const PlacedCase& c : PlacedCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<Object> values = Methods::ToObjects(codecs, PlacedRow(c));
    auto row = std::dynamic_pointer_cast<PlacedGRSI>(StorageTypeOf<PlacedGRSI>().Create());
    ASSERT_TRUE(row->InitValues(values));
    ExpectPlacedValues(*row, values);
    EXPECT_EQ(*row->GetBytes(), Methods::ToByteArray(codecs, values));
    ExpectPlacedValues(*row, values);
  }
  auto defaults = std::dynamic_pointer_cast<PlacedGRSI>(StorageTypeOf<PlacedGRSI>().Create());
  ASSERT_TRUE(defaults->Init(std::make_shared<StorageKey<>>(5), 1, {}, log_));
  EXPECT_EQ(defaults->Label(), "");
  EXPECT_TRUE(defaults->Values().empty());
  EXPECT_EQ(*defaults->GetBytes(), Bytes({0, 0, 0, 0, 0, 0x01, 0x00, 0}));

  auto row = Row<PlacedGRSI>(PlacedRow(PlacedCases().front()), log_);
  EXPECT_THROW(row->Read<std::vector<int16_t>>(2), platform::InvalidCastException);
  EXPECT_THROW(row->Read<int32_t>(1), platform::InvalidCastException);
  EXPECT_EQ(StorageWarnings().size(), 2u);
  EXPECT_EQ(row->Label(), "pike");
}

// Rows of a store file are views into the file's buffer: rows handed out
// alone and as a table's block read their texts and lists after their store,
// its engine and its cache are gone.
TEST_F(BinderTest, TextsAndNumberListsOfAStoreOutliveItsStoreAndEngine) {
  using Orvendal::ByteParser::Methods;
  using Orvendal::ByteParser::Object;
  const std::vector<Codec>& codecs = DataTypeStorageTypeCache::Instance().Get(StorageTypeOf<PlacedGRSI>());
  const std::vector<PlacedCase> cases = PlacedCases();
  const auto keyOf = [](size_t row) {
    const uint8_t bytes[] = {static_cast<uint8_t>(row)};
    return std::make_shared<GridRowStorageKey<uint8_t>>(1, static_cast<uint8_t>(row), 20, bytes);
  };
  std::vector<std::pair<int64_t, std::vector<uint8_t>>> stored;
  for (size_t i = 0; i < cases.size(); ++i) stored.emplace_back(keyOf(i)->Key(), PlacedRow(cases[i]));
  const std::vector<uint8_t> file = StoreBytes(3, stored);
  WriteFile(StoreFile("prod_1"), file);
  preferences_->SetString(BinaryStoragePersistence::kVersionHashKey, BinaryStoragePersistence::Md5Sum(file));

  std::vector<std::shared_ptr<PlacedGRSI>> alone, ofBlock;
  {
    auto persistence = std::make_shared<BinaryStoragePersistence>();
    persistence->SetEnvironmentAndBranch("prod", 1);
    // One engine for each, so that the block's rows are not the cached ones.
    auto engine = StorageInstance::Create(persistence, std::make_shared<StorageInstanceCache>(), log_);
    auto tableEngine = StorageInstance::Create(persistence, std::make_shared<StorageInstanceCache>(), log_);
    KeySet keys;
    for (size_t i = 0; i < cases.size(); ++i) {
      alone.push_back(engine->Get<PlacedGRSI>(keyOf(i), 3));
      keys.push_back(keyOf(i));
    }
    for (auto& [key, row] : tableEngine->GetAllInner<uint8_t, PlacedGRSI>(keys, 3)) ofBlock.push_back(row);
    // Decoded while the store is there, and not.
    for (const auto& row : alone) static_cast<void>(row->Count());
  }
  ASSERT_EQ(alone.size(), cases.size());
  ASSERT_EQ(ofBlock.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::vector<Object> expected = Methods::ToObjects(codecs, stored[i].second);
    for (const auto& row : {alone[i], ofBlock[i]}) {
      ExpectPlacedValues(*row, expected);
      EXPECT_EQ(*row->GetBytes(), Methods::ToByteArray(codecs, expected));
    }
  }
  EXPECT_TRUE(StorageErrors().empty());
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

// Three threads' first reads of `row`, `read(t)` on thread t, started at once
// with an encode of the row on this thread; the encode's bytes.
template <class R, class Read>
RowBytes ReadBesideAnEncode(R& row, Read read) {
  std::atomic<int> ready{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t)
    readers.emplace_back([&, t] {
      ++ready;
      while (ready.load() < 4) {
      }
      read(t);
    });
  ++ready;
  while (ready.load() < 4) {
  }
  const RowBytes encoded = row.GetBytes();
  for (std::thread& reader : readers) reader.join();
  return encoded;
}

// A row read for the first time on several threads while one of them encodes
// it: every read sees the row's values, and the encode does not free the
// bytes a first read decodes from (a default row's values were given, not
// decoded, so its encode would otherwise not wait for that read).
TEST_F(BinderTest, ConcurrentFirstReadsBesideAnEncodeSeeTheRowsValues) {
  struct Case {
    const char* name;
    bool fromBytes;
    int32_t price;
  };
  const Case cases[] = {{"row from its bytes", true, 300}, {"default row", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 300; ++round) {
      auto row = std::dynamic_pointer_cast<ChestConfigGRSI>(StorageTypeOf<ChestConfigGRSI>().Create());
      if (c.fromBytes) row->Init(std::make_shared<StorageKey<>>(5), MakeRowBytes(kChestRow), 1, {}, nullptr);
      else row->Init(std::make_shared<StorageKey<>>(5), 1, {}, nullptr);
      int32_t seen[3] = {-1, -1, -1};
      const RowBytes encoded = ReadBesideAnEncode(*row, [&](int t) { seen[t] = row->MinChestOpenPrice(); });
      for (int32_t price : seen) EXPECT_EQ(price, c.price);
      EXPECT_EQ(encoded->size(), kChestRow.size());
    }
  }
}

// Texts and lists read for the first time on several threads while one of
// them encodes the row, whose encode differs from its bytes (they have a byte
// too many): the encode leaves the bytes the values lie in, and every read
// sees the row's values.
TEST_F(BinderTest, ConcurrentFirstReadsOfTextsAndListsBesideAnEncode) {
  std::vector<uint8_t> bytes = PlacedRow(PlacedCases().front());
  const std::vector<uint8_t> encoded = bytes;
  bytes.push_back(0xEE);
  for (int round = 0; round < 200; ++round) {
    auto row = Row<PlacedGRSI>(bytes, nullptr);
    std::string labels[3];
    std::vector<int32_t> lists[3];
    const RowBytes written = ReadBesideAnEncode(*row, [&](int t) {
      labels[t] = row->Label();
      lists[t] = row->Values();
    });
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(labels[t], "pike");
      EXPECT_EQ(lists[t], (std::vector<int32_t>{3, -4, 500}));
    }
    EXPECT_EQ(*written, encoded);
  }
}

// ---- per-class tables ----

// Each table names the cache that built it and the class it was built for.
class MarkingCache final : public BaseStorageTypeCache<std::string> {
 public:
  explicit MarkingCache(int mark) : mark_(mark) {}
  mutable std::atomic<int> built{0};

 protected:
  std::vector<std::string> GetElements(const StorageTypeInfo& type, const std::vector<ColumnDecl>&, size_t) const override {
    ++built;
    return {std::to_string(mark_) + " " + type.Name};
  }

 private:
  const int mark_;
};

// Classes of their own, each a separate descriptor with the chest row's columns.
std::vector<std::unique_ptr<StorageTypeInfo>> Classes(int count) {
  std::vector<std::unique_ptr<StorageTypeInfo>> classes;
  for (int i = 0; i < count; ++i) {
    auto type = std::make_unique<StorageTypeInfo>();
    type->Name = "C" + std::to_string(i);
    type->Base = &StorageTypeOf<ChestConfigGRSI>();
    classes.push_back(std::move(type));
  }
  return classes;
}

// More classes than a thread remembers, asked in changing orders: each gets
// its own table, built once, at the same address every time.
TEST(TypeTablesTest, EveryClassKeepsItsOneTable) {
  const auto classes = Classes(40);
  MarkingCache cache(1);
  std::vector<const std::vector<std::string>*> first;
  for (const auto& type : classes) first.push_back(&cache.Get(*type));
  std::vector<size_t> order(classes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::mt19937 random(3);
  for (int round = 0; round < 5; ++round) {
    std::shuffle(order.begin(), order.end(), random);
    for (size_t i : order) {
      const std::vector<std::string>& table = cache.Get(*classes[i]);
      ASSERT_EQ(&table, first[i]);
      ASSERT_EQ(table, std::vector<std::string>{"1 C" + std::to_string(i)});
    }
  }
  EXPECT_EQ(cache.built.load(), 40);
  // A class without columns has the empty table, and asks nothing.
  EXPECT_TRUE(cache.Get(StorageTypeOf<StorageConfigGRSI>()).empty());
  EXPECT_EQ(cache.built.load(), 40);
}

// A cache made where a destroyed one was, asked on the same thread for the
// same class, builds and hands out its own table.
TEST(TypeTablesTest, ANewCacheNeverHandsOutAnEarlierOnesTables) {
  const auto classes = Classes(1);
  std::optional<MarkingCache> cache;
  for (int mark = 1; mark <= 3; ++mark) {
    cache.emplace(mark);
    EXPECT_EQ(cache->Get(*classes[0]), std::vector<std::string>{std::to_string(mark) + " C0"});
    EXPECT_EQ(cache->built.load(), 1);
  }
  // Two caches at once keep theirs apart too.
  MarkingCache other(9);
  EXPECT_EQ(other.Get(*classes[0]), std::vector<std::string>{"9 C0"});
  EXPECT_EQ(cache->Get(*classes[0]), std::vector<std::string>{"3 C0"});
}

// A thread remembers its tables in places it gives back as it ends; a
// destructor of the ending thread that runs after that still gets its table.
TEST(TypeTablesTest, AnAskFromAnEndingThreadAfterItsPlacesWentIsAnswered) {
  const auto classes = Classes(1);
  MarkingCache cache(1);
  const std::vector<std::string>* askedAtEnd = nullptr;
  std::thread([&] {
    // Made before the thread's first ask, so destroyed after the places.
    struct AtEnd {
      MarkingCache& cache;
      const StorageTypeInfo& type;
      const std::vector<std::string>*& asked;
      ~AtEnd() { asked = &cache.Get(type); }
    };
    thread_local AtEnd atEnd{cache, *classes[0], askedAtEnd};
    EXPECT_EQ(cache.Get(*classes[0]), std::vector<std::string>{"1 C0"});
  }).join();
  ASSERT_NE(askedAtEnd, nullptr);
  EXPECT_EQ(*askedAtEnd, std::vector<std::string>{"1 C0"});
  EXPECT_EQ(cache.built.load(), 1);
}

// Threads asking for the same classes at once, each in its own order, are
// all handed the one table of each class that stays.
TEST(TypeTablesTest, ConcurrentFirstAsksShareOneTable) {
  const auto classes = Classes(24);
  MarkingCache cache(1);
  constexpr int kThreads = 8;
  std::vector<std::vector<const std::vector<std::string>*>> seen(kThreads, std::vector<const std::vector<std::string>*>(classes.size()));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 3; ++round)
        for (size_t k = 0; k < classes.size(); ++k) {
          const size_t i = (k * 5 + static_cast<size_t>(t)) % classes.size();
          const auto* table = &cache.Get(*classes[i]);
          if (round > 0 && table != seen[static_cast<size_t>(t)][i]) ADD_FAILURE() << "class " << i << " changed table";
          seen[static_cast<size_t>(t)][i] = table;
        }
    });
  }
  for (auto& thread : threads) thread.join();
  for (size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(*seen[0][i], std::vector<std::string>{"1 C" + std::to_string(i)});
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[static_cast<size_t>(t)][i], seen[0][i]) << "class " << i;
  }
}

}  // namespace
}  // namespace StorageTests
