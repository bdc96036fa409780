#pragma once
// Two-dimensional arrays (Types::Array2D<T>): the row count and the column
// count (each a width byte and count), then every cell row by row through
// the element codec. A missing array writes 01 00 01 00. Negative sizes, and
// sizes whose cells would pass the read budget, fail the read.
//
// View text: the rows separated by a line feed, the cells of a row by ",".
// Parse text: lines split at CR and LF (empty lines dropped); the first line's
// cells (empty cells kept) fix the column count, later lines drop empty cells
// and must match it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/serializer/collection_data_type.h"
#include "libs/serializer/collection_types.h"
#include "libs/serializer/data_types_size.h"
#include "libs/serializer/record_json.h"
#include "libs/serializer/simple_data_types.h"

namespace Orvendal::ByteParser::DataTypes::Array2D {

inline constexpr std::string_view kArray2DNamespace = "Orvendal.ByteParser.DataTypes.Array2D";

namespace detail {
// The cells of a parse text, by the rule above; throws the column-count
// error naming `codecName`.
struct Grid {
  int32_t Rows = 0;
  int32_t Columns = 0;
  std::vector<std::string_view> Cells;
};
Grid SplitString(std::string_view value, std::string_view codecName);
}  // namespace detail

template <class T, class TA>
class Array2DDataType : public BaseDataType<TA> {
 public:
  uint8_t Size() const override { return 4; }
  TA DefaultObject() const override { return Create(0, 0); }
  void WriteData(BinaryWriter& writer, const TA& data) const override {
    WriteSize(writer, data.GetLength(0), data.GetLength(1));
    if (data.Length() == 0) return;
    const auto& codec = ValueDataType();
    for (int32_t i = 0; i < data.Rows(); ++i)
      for (int32_t j = 0; j < data.Columns(); ++j) codec.WriteValue(writer, data(i, j));
  }
  void WriteNull(BinaryWriter& writer) const override { WriteSize(writer, 0, 0); }
  // Each cell through the element codec's CustomParse: "-" is no default here.
  TA CustomParse(std::string_view value) const override {
    if (value.empty()) return DefaultObject();
    const detail::Grid grid = detail::SplitString(value, this->ClassName());
    TA out(grid.Rows, grid.Columns);
    if (grid.Cells.empty()) return out;
    const auto& codec = ValueDataType();
    for (int32_t i = 0; i < grid.Rows; ++i)
      for (int32_t j = 0; j < grid.Columns; ++j)
        out(i, j) = codec.CustomParse(grid.Cells[static_cast<size_t>(i) * static_cast<size_t>(grid.Columns) + static_cast<size_t>(j)]);
    return out;
  }
  std::string ToViewString(const TA& data) const override { return ToCustomString(data, ToViewStringSeparator()); }
  using BaseDataType<TA>::ToViewString;
  std::string_view Namespace() const override { return kArray2DNamespace; }

 protected:
  Array2DDataType() = default;

  TA Read(BinaryReader& reader) const override {
    const int32_t rows = DataTypesSize::ReadSize(reader);
    const int32_t columns = DataTypesSize::ReadSize(reader);
    if (rows < 0 || columns < 0) throw platform::OverflowException();
    DataTypesSize::CheckReadBudget(reader, static_cast<int64_t>(rows) * columns, sizeof(T));
    TA out = Create(rows, columns);
    if (out.Length() == 0) return out;
    const auto& codec = ValueDataType();
    int32_t i = 0, j = 0;
    const auto put = [&](const T& value) {
      out(i, j) = value;
      if (++j == columns) j = 0, ++i;
    };
    DataTypes::detail::ReadElements(
        reader, static_cast<int64_t>(rows) * columns, [&] { return codec.ReadData(reader); }, put,
        [&](int64_t n, const T& value) {
          while (n--) put(value);
        });
    return out;
  }
  void WriteSize(BinaryWriter& writer, int32_t row, int32_t column) const {
    DataTypesSize::WriteSize(writer, row);
    DataTypesSize::WriteSize(writer, column);
  }
  virtual std::string_view ToViewStringSeparator() const { return ","; }
  // A new array of row rows and column columns of zero cells.
  virtual TA Create(int32_t row, int32_t column) const { return TA(row, column); }
  const BaseDataType<T>& ValueDataType() const { return _valueDataType.Get(); }

 private:
  std::string ToCustomString(const TA& data, std::string_view separator) const {
    std::string out;
    if (data.Length() == 0) return out;
    const auto& codec = ValueDataType();
    for (int32_t i = 0; i < data.Rows(); ++i) {
      if (i) out += '\n';
      out += DataTypes::detail::JoinTexts(static_cast<size_t>(data.Columns()), separator,
                               [&](size_t j) { return codec.ToViewString(data(i, static_cast<int32_t>(j))); });
    }
    return out;
  }

  LazyDataType<T> _valueDataType;
};

#define ORV_ARRAY2D_CODEC_(Name, T)                                   \
  class Name final : public Array2DDataType<T, Types::Array2D<T>> {   \
   public:                                                            \
    std::string ClassName() const override { return #Name; }          \
  };
ORV_ARRAY2D_CODEC_(BooleanArray2DDataType, bool)
ORV_ARRAY2D_CODEC_(ByteArray2DDataType, uint8_t)
ORV_ARRAY2D_CODEC_(SByteArray2DDataType, int8_t)
ORV_ARRAY2D_CODEC_(ShortArray2DDataType, int16_t)
ORV_ARRAY2D_CODEC_(UShortArray2DDataType, uint16_t)
ORV_ARRAY2D_CODEC_(IntArray2DDataType, int32_t)
ORV_ARRAY2D_CODEC_(UIntArray2DDataType, uint32_t)
ORV_ARRAY2D_CODEC_(LongArray2DDataType, int64_t)
ORV_ARRAY2D_CODEC_(ULongArray2DDataType, uint64_t)
ORV_ARRAY2D_CODEC_(FloatArray2DDataType, float)
ORV_ARRAY2D_CODEC_(DoubleArray2DDataType, double)
ORV_ARRAY2D_CODEC_(StringArray2DDataType, std::string)
ORV_ARRAY2D_CODEC_(GuidArray2DDataType, Types::Guid)
#undef ORV_ARRAY2D_CODEC_

// The registry's codec of a two-dimensional array of any other element type.
template <class T>
class BaseSimpleArray2DDataType : public Array2DDataType<T, Types::Array2D<T>> {
 public:
  static std::string GenericName() { return "BaseSimpleArray2DDataType<" + TypeName<T>::Short() + ">"; }
  std::string ClassName() const override { return GenericName(); }
};

}  // namespace Orvendal::ByteParser::DataTypes::Array2D

namespace Orvendal::ByteParser::Json {

// An array of rows, each an array of cells.
template <class T>
struct JsonAdapter<Types::Array2D<T>> {
  static Json ToJson(const Types::Array2D<T>& value, bool redact) {
    Json out = Json::array();
    for (int32_t i = 0; i < value.Rows(); ++i) {
      Json row = Json::array();
      for (int32_t j = 0; j < value.Columns(); ++j) row.push_back(::Orvendal::ByteParser::Json::ToJson<T>(value(i, j), redact));
      out.push_back(std::move(row));
    }
    return out;
  }
  static Types::Array2D<T> FromJson(const Json& json) {
    if (!json.is_array()) throw platform::FormatException("Expected an array, found " + std::string(json.type_name()) + ".");
    const auto rows = static_cast<int32_t>(json.size());
    const auto columns = rows ? static_cast<int32_t>(json[0].size()) : 0;
    Types::Array2D<T> out(rows, columns);
    for (int32_t i = 0; i < rows; ++i) {
      if (!json[i].is_array() || static_cast<int32_t>(json[i].size()) != columns)
        throw platform::FormatException("The rows of a two-dimensional array differ in length.");
      for (int32_t j = 0; j < columns; ++j) out(i, j) = ::Orvendal::ByteParser::Json::FromJson<T>(json[i][j]);
    }
    return out;
  }
};

}  // namespace Orvendal::ByteParser::Json
