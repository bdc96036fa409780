/*
 * Builds a small schema in layers: enumerations and key structs, then row classes, then one table
 * class for each row class. A table picks its key handling through its base template and returns a
 * grid number from GridKey that no other table here returns. Rows come from one macro, except the
 * note row, which puts a text before its number. The families declared at the end are defined in
 * test_tables.cpp, and AllTestTables reads its list from the table family.
 */
#pragma once
// Concrete tables over every key variant, each with its own row type, for the
// storage tests and the store builder's tests. Every row has a price and a
// localised name (which takes no row bytes).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "libs/serializer/enum_decl.h"
#include "libs/serializer/key_struct.h"
#include "libs/serializer/record_decl.h"
#include "libs/storage/dynamic_gsi.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "libs/storage/static_gsi.h"
#include "libs/storage/storage_preloader.h"

namespace StorageTests {

// None is zero and the values run without gaps to 5. RarityGSI names None as excluded, while
// AllRarityGSI does not.
ORV_ENUM(Rarity, uint8_t, "Tests.Enums", None = 0, Common = 1, Uncommon = 2, Rare = 3, Exceptional = 4, Legendary = 5)
ORV_ENUM(Depth, int16_t, "Tests.Enums", Shallow = 16, Deep = 300, Abyss = 1000)
ORV_ENUM(ItemKind, uint8_t, "Tests.Enums", Rod = 3, Lure = 4)

// Item kind, then item id: 3 key bytes.
struct ItemKey {
  ItemKind ItemType{};
  // Alignment normally leaves a padding byte before this member, so the three key bytes are not
  // the struct's memory image. RodGSI::ConvertKey fills the members by position, so their order
  // matters there as well.
  int16_t ItemId = 0;
  ORV_STRUCT_RECORD(ItemKey, "Tests.Keys")
  ORV_M(ItemType, 0, Required)
  ORV_M(ItemId, 1, Required)
  ORV_KEY_STRUCT(ItemKey)
};

// Two members in three key bytes.
struct LevelKey {
  int16_t Id = 0;
  uint8_t Level = 0;
  ORV_STRUCT_RECORD(LevelKey, "Tests.Keys")
  ORV_M(Id, 0, Required)
  ORV_M(Level, 1, Required)
  ORV_KEY_STRUCT(LevelKey)
};

// Three members in four key bytes.
struct RewardKey {
  // These members fill four bytes in memory without padding, unlike the two structs above.
  int16_t Id = 0;
  uint8_t Index = 0;
  uint8_t SubIndex = 0;
  ORV_STRUCT_RECORD(RewardKey, "Tests.Keys")
  ORV_M(Id, 0, Required)
  ORV_M(Index, 1, Required)
  ORV_M(SubIndex, 2, Required)
  ORV_KEY_STRUCT(RewardKey)
};


using Orvendal::BalanceStorage::ByteDynamicGSI;
using Orvendal::BalanceStorage::ByteStaticGSI;
using Orvendal::BalanceStorage::DtoDynamicGSI;
using Orvendal::BalanceStorage::EnumKeyGSI;
using Orvendal::BalanceStorage::GridRowStorageItem;
using Orvendal::BalanceStorage::MultiKeyStaticGSI;
using Orvendal::BalanceStorage::ShortDynamicGSI;
using Orvendal::BalanceStorage::ShortStaticGSI;
using Orvendal::BalanceStorage::StorageTypeList;
using Orvendal::BalanceStorage::TextMap;

// Each expansion is a separate class with the same two columns, so no two tables share a row type.
// Name() reads its column by the literal index 1, which must stay the index given to
// NameTranslate.
#define STORAGE_TEST_ROW(Row)                                                                             \
  class Row : public GridRowStorageItem {                                                                 \
    ORV_STORAGE_CLASS(Row, "Tests.Grids", GridRowStorageItem, (Price, 0, "Price", int32_t),               \
                      (NameTranslate, 1, "Name", TextMap))                                                \
    std::string Name() const { return GetLocalized(1); }                                                  \
  };

STORAGE_TEST_ROW(ByteRowGRSI)
STORAGE_TEST_ROW(ShortRowGRSI)
STORAGE_TEST_ROW(ItemRowGRSI)
STORAGE_TEST_ROW(RarityRowGRSI)
STORAGE_TEST_ROW(AllRarityRowGRSI)
STORAGE_TEST_ROW(DepthRowGRSI)
STORAGE_TEST_ROW(ByteDynRowGRSI)
STORAGE_TEST_ROW(ShortDynRowGRSI)
STORAGE_TEST_ROW(LevelRowGRSI)
STORAGE_TEST_ROW(RewardRowGRSI)
#undef STORAGE_TEST_ROW

class NoteRowGRSI : public GridRowStorageItem {
  // The text comes first, so where Price starts depends on the row: a Note of "ab" takes one
  // length byte and two text bytes, which puts Price at byte 3.
  ORV_STORAGE_CLASS(NoteRowGRSI, "Tests.Grids", GridRowStorageItem, (Note, 0, "Note", std::string), (Price, 1, "Price", int32_t))
};

class ByteGSI : public ByteStaticGSI<ByteRowGRSI> {
  ORV_STORAGE_CLASS(ByteGSI, "Tests.Grids", ByteStaticGSI<ByteRowGRSI>)
  uint8_t GridKey() const override { return 53; }
};

class ShortGSI : public ShortStaticGSI<ShortRowGRSI> {
  ORV_STORAGE_CLASS(ShortGSI, "Tests.Grids", ShortStaticGSI<ShortRowGRSI>)
  uint8_t GridKey() const override { return 54; }
};

using ItemStaticBase = MultiKeyStaticGSI<ItemKey, ItemRowGRSI, int16_t>;
// The rods 1..n.
class RodGSI : public ItemStaticBase {
  ORV_STORAGE_CLASS(RodGSI, "Tests.Grids", ItemStaticBase)
  uint8_t GridKey() const override { return 55; }

 protected:
  // Place 3 becomes the key {Rod, 3}. The cast keeps 16 bits, so 40000 would become -25536; places
  // must stay within 32767.
  ItemKey ConvertKey(int32_t i) const override { return ItemKey{ItemKind::Rod, static_cast<int16_t>(i)}; }
  int16_t Convert(int32_t i) const override { return static_cast<int16_t>(i); }
  // Overloads the conversion above by parameter type; widening loses nothing, so any int16_t
  // survives the trip there and back.
  int32_t Convert(int16_t i) const override { return i; }
};

using RarityBase = EnumKeyGSI<Rarity, RarityRowGRSI>;
class RarityGSI : public RarityBase {
  ORV_STORAGE_CLASS(RarityGSI, "Tests.Grids", RarityBase)
  uint8_t GridKey() const override { return 56; }
  // Counts the calls of ExcludeInnerKeys; mutable because that override is const.
  mutable int excludeAsked = 0;

 protected:
  std::vector<Rarity> ExcludeInnerKeys() const override {
    ++excludeAsked;
    return {Rarity::None};
  }
};

// Keeps None, whose key bytes are all zero: its row key is the table's 64-bit key.
using AllRarityBase = EnumKeyGSI<Rarity, AllRarityRowGRSI>;
class AllRarityGSI : public AllRarityBase {
  ORV_STORAGE_CLASS(AllRarityGSI, "Tests.Grids", AllRarityBase)
  uint8_t GridKey() const override { return 57; }
};

using DepthBase = EnumKeyGSI<Depth, DepthRowGRSI>;
// Depth's values are neither consecutive nor within one byte (300 is 0x012C), so its keys can't be
// had by counting up from the first.
class DepthGSI : public DepthBase {
  ORV_STORAGE_CLASS(DepthGSI, "Tests.Grids", DepthBase)
  uint8_t GridKey() const override { return 58; }
};

class ByteDynGSI : public ByteDynamicGSI<ByteDynRowGRSI> {
  ORV_STORAGE_CLASS(ByteDynGSI, "Tests.Grids", ByteDynamicGSI<ByteDynRowGRSI>)
  uint8_t GridKey() const override { return 59; }
};

class ShortDynGSI : public ShortDynamicGSI<ShortDynRowGRSI> {
  ORV_STORAGE_CLASS(ShortDynGSI, "Tests.Grids", ShortDynamicGSI<ShortDynRowGRSI>)
  uint8_t GridKey() const override { return 60; }
};

using LevelBase = DtoDynamicGSI<LevelKey, LevelRowGRSI>;
// Its grid number is out of sequence with its neighbours' but still unique among these tables.
class LevelGSI : public LevelBase {
  ORV_STORAGE_CLASS(LevelGSI, "Tests.Grids", LevelBase)
  uint8_t GridKey() const override { return 12; }
};

using RewardBase = DtoDynamicGSI<RewardKey, RewardRowGRSI>;
class RewardGSI : public RewardBase {
  ORV_STORAGE_CLASS(RewardGSI, "Tests.Grids", RewardBase)
  uint8_t GridKey() const override { return 61; }
};

// Shares its base template with ShortDynGSI, but its rows vary in length.
class NoteGSI : public ShortDynamicGSI<NoteRowGRSI> {
  ORV_STORAGE_CLASS(NoteGSI, "Tests.Grids", ShortDynamicGSI<NoteRowGRSI>)
  uint8_t GridKey() const override { return 62; }
};

ORV_CODEC_FAMILY(TestKeys);
// The name must match the first argument of ORV_DEFINE_TABLES, and the line must precede
// AllTestTables, which calls TestTables::Tables().
ORV_TABLE_FAMILY(TestTables);

// Every table above, in id order of declaration.
inline const StorageTypeList& AllTestTables() { return TestTables::Tables(); }

}  // namespace StorageTests
