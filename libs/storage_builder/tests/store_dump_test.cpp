/*
 * Checks StoreDump::Dump against one small hand-written store: the exact text printed for it, and
 * the refusal of inputs that differ from a complete store.
 */
#include "libs/storage_builder/store_dump.h"

#include <gtest/gtest.h>

#include <vector>

namespace StorageBuilder {
namespace {

// Takes ints so that hex numbers and character constants can share one list; the cast keeps the
// low eight bits of each.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

// Version 5; row 778 = 2C 01 and table key 10 with an empty row.
const std::vector<uint8_t> kStore = Bytes({0x06, 0x01, 0x1C, 0x05, 0x00, 0x00, 0x00, 0x01, 0x02,
                                           0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0x0A, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x2C, 0x01});

TEST(StoreDumpTest, PrintsVersionAndEntriesInKeyOrder) {
  const auto result = StoreDump::Dump(kStore);
  // Stops the test here on a failure, showing the parser's message instead of a confusing text
  // mismatch.
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(result.Text,
            "version 5\n"
            "entries 2\n"
            "10 (Key = 10, bytes=[10]) length 0: \n"
            "778 length 2: 2c01\n");
}

TEST(StoreDumpTest, RefusesWhatIsNotAStore) {
  std::vector<uint8_t> trailing = kStore;
  trailing.push_back(0);
  // One byte short, as trailing is one byte long.
  std::vector<uint8_t> truncated(kStore.begin(), kStore.end() - 1);
  for (const auto& bytes : {std::vector<uint8_t>{}, Bytes({'h', 'e', 'l', 'l', 'o'}), trailing, truncated}) {
    const auto result = StoreDump::Dump(bytes);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Error.empty());
  }
}

}  // namespace
}  // namespace StorageBuilder
