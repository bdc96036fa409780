/*
 * Builds a catalogue from a current store and two earlier ones, then checks which rows and deleted
 * keys a client at a given version is sent, and that a client already at the current version gets
 * no delta.
 */
#include "tools/local_server/store_catalogue.h"

#include <gtest/gtest.h>

namespace LocalServerTests {
namespace {

using StorageBuilder::StoreEntries;

TEST(StoreCatalogue, GivesWhatAClientAtEachVersionNeeds) {
  const StoreEntries v1{1, {{10, {1}}, {11, {2}}, {12, {3}}}};
  const StoreEntries v2{2, {{10, {1}}, {11, {9}}, {13, {4}}}};
  const StoreEntries current{3, {{10, {1}}, {11, {9}}, {14, {5}}}};
  const LocalServer::StoreCatalogue catalogue(current, {v1, v2});
  struct Case {
    int32_t ClientVersion;
    std::vector<int64_t> Updated;
    std::vector<int64_t> Deleted;
  };
  // From version 1, row 11 went from 2 to 9 and row 14 is new, so both are sent; row 10 is
  // unchanged and key 12 is gone.
  const Case cases[] = {
      {1, {11, 14}, {12}},
      {2, {14}, {13}},
      // None, unknown or newer: everything, and every key a known version had.
      {0, {10, 11, 14}, {12, 13}},
      {7, {10, 11, 14}, {12, 13}},
  };
  for (const Case& c : cases) {
    const auto delta = catalogue.DeltaFor(c.ClientVersion);
    ASSERT_TRUE(delta) << c.ClientVersion;
    EXPECT_EQ(delta->Version, 3);
    std::vector<int64_t> updated;
    for (const auto& [key, row] : delta->Updated) {
      updated.push_back(key);
      EXPECT_EQ(row, current.Rows.at(key));
    }
    EXPECT_EQ(updated, c.Updated) << c.ClientVersion;
    EXPECT_EQ(delta->Deleted, c.Deleted) << c.ClientVersion;
  }
  EXPECT_FALSE(catalogue.DeltaFor(3));
  // Already current but for nothing: an empty update, never a failure.
  const LocalServer::StoreCatalogue same(v1, {v1});
  // Version 4 is unknown here, but the one earlier store has the current keys, so none is left to
  // delete.
  EXPECT_TRUE(same.DeltaFor(4)->Deleted.empty());
}

}  // namespace
}  // namespace LocalServerTests
