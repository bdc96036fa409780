#pragma once
// The codec of a localised column. A localised column holds no bytes in its
// row: each of its texts is an item of its own (LocalizedSI, keyed by row key,
// language code and column index). The codec only makes the column
// recognisable; registered last for the text-map type, it makes every column
// of that type a localised one.
//
// Its text form is a set of translations, two capital letters and a colon
// before each text: "EN:Hello DE:Hallo".
#include <string>
#include <string_view>

#include "libs/serializer/dictionary_data_types.h"
#include "libs/storage/text_map.h"

namespace Orvendal::BalanceStorage {

class LocalizedDictionaryDataType final : public ByteParser::DataTypes::Generic::DictionaryDataType<TextMap> {
 public:
  static constexpr std::string_view kPlaceholder = "<Localized data>";

  uint8_t Size() const override { return 0; }
  // Reads nothing: the column's value in a decoded row is the placeholder.
  ByteParser::Object ToObject(ByteParser::BinaryReader&) const override { return ByteParser::Object(std::string(kPlaceholder)); }
  void ToByteArray(ByteParser::BinaryWriter&, const ByteParser::Object&) const override {}
  const ByteParser::DataTypes::ValueSlot* Slot() const override { return nullptr; }
  void WriteData(ByteParser::BinaryWriter&, const TextMap&) const override {}
  TextMap CustomParse(std::string_view text) const override;

  std::string ClassName() const override { return "LocalizedDictionaryDataType"; }
  std::string_view Namespace() const override { return "Orvendal.BalanceStorage"; }

 protected:
  // Consumes nothing and logs to the application log: no row holds bytes for it.
  TextMap Read(ByteParser::BinaryReader& reader) const override;
};

}  // namespace Orvendal::BalanceStorage
