/*
 * Expands the defining macros for the codecs, enumerations, key structs and tables that the header
 * declares, so a type added there must be named in the matching lists here too.
 */
#include "libs/storage/testing/test_tables.h"

#include "libs/serializer/codec_family.h"
#include "libs/serializer/enum_family.h"
#include "libs/serializer/key_struct_family.h"
#include "libs/storage/table_family.h"

namespace StorageTests {

ORV_DEFINE_CODECS(TestKeys, ItemKey, LevelKey, RewardKey, Rarity, Depth, ItemKind)
ORV_DEFINE_ENUMS(Rarity, Depth, ItemKind)
ORV_DEFINE_KEY_STRUCTS(ItemKey, LevelKey, RewardKey)
ORV_DEFINE_TABLES(TestTables, ByteGSI, ShortGSI, RodGSI, RarityGSI, AllRarityGSI, DepthGSI, ByteDynGSI, ShortDynGSI,
                  LevelGSI, RewardGSI, NoteGSI)

}  // namespace StorageTests
