/*
 * Holds the one set of ORV_DEFINE calls for the enum, codec family and storage classes that the
 * test header declares.
 */
#include "libs/storage/tests/storage_test_support.h"
#include "libs/serializer/codec_family.h"
#include "libs/serializer/enum_family.h"
#include "libs/storage/table_family.h"

namespace StorageTests {

ORV_DEFINE_CODECS(StorageTestEnums, TestKind)
ORV_DEFINE_ENUMS(TestKind)

ORV_DEFINE_STORAGE_CLASSES(ChestConfigGRSI, MixedGRSI, TitleGRSI, OnlyTextGRSI, StorageConfigGRSI, KindGRSI, TestGridGSI)

}  // namespace StorageTests
