/*
 * Fills the serializer's registry with the model's codecs and types at start-up. Init takes the
 * class list from Types, filters it by namespace ending, creates and adds the codecs group by
 * group, and then registers the type families, the protocol and the storage types. The model's own
 * codecs are therefore already in place when the families are registered.
 */
#include "shared_model/byte_parser/custom_library.h"

#include <atomic>

#include "libs/storage/localized_dictionary_data_type.h"
#include "shared_model/byte_parser/enum_data_types.h"
#include "shared_model/byte_parser/nullable_data_types.h"
#include "shared_model/byte_parser/struct_data_types.h"
#include "shared_model/enums/shared_enums.h"
#include "shared_model/protocol/protocol_families.h"
#include "shared_model/storage/storage_helper.h"
#include "shared_model/storage/storage_key_type.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Logic::ByteParser {

const std::vector<CodecClass>& CustomLibrary::Types() {
  // Built on the first call and shared afterwards, so the returned reference stays valid. The
  // order here is the order of registration within a group.
  static const std::vector<CodecClass> types{
      CodecClass::Of<Enums::CurrencyItemTypeDataType>(),
      CodecClass::Of<Enums::DevicePlatformTypeDataType>(),
      CodecClass::Of<Enums::ItemTypeDataType>(),
      CodecClass::Of<Enums::ShopItemTypeDataType>(),
      CodecClass::Of<Enums::LoginProviderDataType>(),
      CodecClass::Of<Enums::ItemRarityDataType>(),
      CodecClass::Of<Enums::PersonalItemTypeDataType>(),
      CodecClass::Of<Enums::OfferTypeEnumDataType>(),
      CodecClass::Of<Enums::OfferCategoryEnumDataType>(),
      CodecClass::Of<Enums::OfferPopupShowTypeEnumDataType>(),
      CodecClass::Of<Enums::OfferAppearConditionEnumDataType>(),
      CodecClass::Of<Enums::FishStateDataType>(),
      CodecClass::Of<Enums::TutorialConfigsDataType>(),
      CodecClass::Of<Nullable::CurrencyItemTypeNullableDataType>(),
      CodecClass::Of<Nullable::DevicePlatformTypeNullableDataType>(),
      CodecClass::Of<Nullable::ItemTypeNullableDataType>(),
      CodecClass::Of<Nullable::LoginProviderNullableDataType>(),
      CodecClass::Of<Structs::ColorDataType>(),
      CodecClass::Of<Structs::QuaternionDataType>(),
      CodecClass::Of<Structs::Vector2DataType>(),
      CodecClass::Of<Structs::Vector3DataType>(),
      CodecClass::Of<Structs::Vector4DataType>(),
  };
  return types;
}

std::vector<CodecClass> CustomLibrary::GetByNamespace(std::string_view namespaceEndWith) {
  std::vector<CodecClass> classes;
  // The ending "ByteParser.Enums" matches "Common.Logic.ByteParser.Enums". Matches keep their
  // order in the list, and an ending that fits no class gives an empty result.
  for (const CodecClass& c : Types())
    if (!c.Namespace.empty() && c.Namespace.ends_with(namespaceEndWith)) classes.push_back(c);
  return classes;
}

void CustomLibrary::Add(std::span<const CodecClass> classes) {
  // Create returns a codec pointer, so this calls the overload inherited from BaseLibrary and not
  // this method again.
  for (const CodecClass& c : classes) Add(c.Create());
}

void CustomLibrary::Init() {
  // Start-up runs it once on one thread; the flag only makes a repeat a no-op.
  static std::atomic<bool> initialized{false};
  // The flag is raised before the work starts, so a call that ends in an exception is not repeated
  // by the next one.
  if (initialized.exchange(true)) return;
  for (const std::string_view group :
       {"ByteParser.Enums", "ByteParser.Nullable", "ByteParser.Structs", "ByteParser.Arrays"})
    Add(GetByNamespace(group));
  Add(std::make_shared<const Orvendal::BalanceStorage::LocalizedDictionaryDataType>());
  namespace Types = Common::Base::Types;
  // Types is the namespace alias from the line above, not the member function of that name.
  Orvendal::ByteParser::RegisterFamilies<Types::Enums::SharedEnums, Types::Structs::KeyStructs,
                                         Types::Structs::KeyStructLists, Common::Storage::StorageKeyTypes>();
  Common::Protocol::RegisterProtocolFamilies();
  Common::Storage::StorageHelper::Types();
}

}  // namespace Common::Logic::ByteParser
