/*
 * Turns a parse text into a flat, row-by-row list of cells with its dimensions, which
 * Array2DDataType::CustomParse indexes as row * columns + column; the cells are views, so the text
 * must outlive the grid.
 */
#include "libs/serializer/array2d_data_types.h"

#include "platform/system/format.h"

namespace Orvendal::ByteParser::DataTypes::Array2D::detail {

Grid SplitString(std::string_view value, std::string_view codecName) {
  Grid grid;
  const auto lines = ::Orvendal::Extensions::StringExt::SplitAtAny(value, "\r\n");
  if (lines.empty()) return grid;
  grid.Cells = ::Orvendal::Extensions::StringExt::SplitAtAny(lines[0], ",", true);
  grid.Columns = static_cast<int32_t>(grid.Cells.size());
  grid.Rows = static_cast<int32_t>(lines.size());
  for (size_t row = 1; row < lines.size(); ++row) {
    // For "1,,3" and then "4,,6", the first line fixes three columns, the second yields two cells,
    // and row 1 throws.
    const auto cells = ::Orvendal::Extensions::StringExt::SplitAtAny(lines[row], ",");
    if (cells.size() != static_cast<size_t>(grid.Columns))
      throw platform::Exception(platform::FormatText(
          "Exception in method {3}.SplitString expected column count = {0}, but in row = {1} column count = {2}", grid.Columns,
          static_cast<int64_t>(row), static_cast<int64_t>(cells.size()), codecName));
    grid.Cells.insert(grid.Cells.end(), cells.begin(), cells.end());
  }
  return grid;
}

}  // namespace Orvendal::ByteParser::DataTypes::Array2D::detail
