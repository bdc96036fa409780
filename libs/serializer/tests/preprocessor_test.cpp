/*
 * Checks ORV_PP_COUNT and ORV_PP_FOR_EACH on lists of 0, 1, 2, 16, 255 and 256 arguments. Each
 * table row runs one list through both macros, and a single loop then compares the count and the
 * visited items with what the row expects.
 */
#include "libs/serializer/preprocessor.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace Orvendal::Testing {
namespace {

// Lists of 0x00 ... 0xff built by pasting, so that the longest list the
// declarations may take is written without 256 literals.
#define PP_ROW(h) h##0, h##1, h##2, h##3, h##4, h##5, h##6, h##7, h##8, h##9, h##a, h##b, h##c, h##d, h##e, h##f
#define PP_256                                                                                            \
  PP_ROW(0x0), PP_ROW(0x1), PP_ROW(0x2), PP_ROW(0x3), PP_ROW(0x4), PP_ROW(0x5), PP_ROW(0x6), PP_ROW(0x7), \
      PP_ROW(0x8), PP_ROW(0x9), PP_ROW(0xa), PP_ROW(0xb), PP_ROW(0xc), PP_ROW(0xd), PP_ROW(0xe), PP_ROW(0xf)
// Two steps, so that PP_256 is expanded to its 256 arguments before the first is split off. Given
// PP_256 directly, PP_REST_ would take it whole as first and leave nothing.
#define PP_REST(...) PP_REST_(__VA_ARGS__)
#define PP_REST_(first, ...) __VA_ARGS__
#define PP_PUSH(out, a) out.push_back(a);
// The lambda is called at once, so each use gives a fresh vector as a plain expression.
#define PP_EACH(...)                              \
  [] {                                            \
    std::vector<int> out;                         \
    ORV_PP_FOR_EACH(PP_PUSH, out, __VA_ARGS__)    \
    return out;                                   \
  }()

// Half-open: Range(1, 256) holds 1 to 255. The difference becomes the vector's size, so to must
// not be below from.
std::vector<int> Range(int from, int to) {
  std::vector<int> out(to - from);
  std::iota(out.begin(), out.end(), from);
  return out;
}

struct ListCase {
  const char* name;
  int count;                  // ORV_PP_COUNT of the list
  std::vector<int> items;     // ORV_PP_FOR_EACH over it
  int expectedCount;
  std::vector<int> expectedItems;
};

TEST(Preprocessor, CountsAndVisitsEveryArgumentInOrderUpToTheBound) {
  const ListCase cases[] = {
      {"none", ORV_PP_COUNT(), PP_EACH(), 0, {}},
      {"one", ORV_PP_COUNT(7), PP_EACH(7), 1, {7}},
      {"two", ORV_PP_COUNT(7, 3), PP_EACH(7, 3), 2, {7, 3}},
      {"sixteen", ORV_PP_COUNT(PP_ROW(0x0)), PP_EACH(PP_ROW(0x0)), 16, Range(0, 16)},
      {"one short of the bound", ORV_PP_COUNT(PP_REST(PP_256)), PP_EACH(PP_REST(PP_256)), 255, Range(1, 256)},
      {"the bound", ORV_PP_COUNT(PP_256), PP_EACH(PP_256), 256, Range(0, 256)},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.count, c.expectedCount);
    EXPECT_EQ(c.items, c.expectedItems);
  }
}

}  // namespace
}  // namespace Orvendal::Testing
