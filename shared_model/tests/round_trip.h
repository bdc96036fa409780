#pragma once
// The round trip of every column: the description in data/all_tables.json
// (one row per keyed table, every member of an enumeration-keyed one, each
// column a value of its own) is built, loaded and read back through the
// tables' typed accessors.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/serializer/data_type_ext.h"
#include "libs/storage/grid_storage_item.h"
#include "libs/storage/storage.h"
#include "platform/testing/fixture.h"
#include "shared_model/storage/storage_helper.h"
#include "shared_model/tests/balance_store_fixture.h"

namespace BalanceTablesTests {

class RoundTripTest : public BalanceStoreTest {
 protected:
  void SetUp() override {
    BalanceStoreTest::SetUp();
    description_ = nlohmann::json::parse(platform::test_data::FixtureText("all_tables.json"));
    Load(description_["tables"]);
  }
  void TearDown() override {
    for (const auto& line : StorageErrors()) ADD_FAILURE() << line;
    for (const auto& line : AppErrors()) ADD_FAILURE() << line;
    BalanceStoreTest::TearDown();
  }

  // Compares one column of one row with the description.
  struct Column {
    const nlohmann::json& values;
    template <class T>
    void operator()(const T& actual, const char* name) const {
      SCOPED_TRACE(name);
      ASSERT_TRUE(values.contains(name));
      const nlohmann::json& given = values[name];
      if constexpr (std::is_same_v<T, std::string>) {
        if (given.is_object()) {
          EXPECT_EQ(actual, given["EN"].get<std::string>());
          return;
        }
      }
      const std::string text = given.is_string() ? given.get<std::string>() : given.dump();
      const T expected = Orvendal::ByteParser::BaseLibrary::GetValue<T>()->CustomParse(text);
      EXPECT_EQ(actual, expected) << text;
      EXPECT_NE(actual, T{}) << "the description gives " << text << ", the default";
    }
  };

  // Every row of the named table in the description, found by its key and
  // read through `check`. The table is reached by its descriptor: only the
  // row class is compiled here.
  template <class Row, class Check>
  void Expect(const std::string& tableName, Check check) {
    SCOPED_TRACE(tableName);
    ASSERT_TRUE(description_["tables"].contains(tableName));
    const nlohmann::json& rows = description_["tables"][tableName]["rows"];
    const Orvendal::BalanceStorage::StorageTypeInfo* type = nullptr;
    for (const auto* table : Common::Storage::StorageHelper::Types())
      if (table->Name == tableName) type = table;
    ASSERT_NE(type, nullptr);
    const auto engine = Orvendal::BalanceStorage::Storage::StorageInstance();
    const auto grid = std::dynamic_pointer_cast<Orvendal::BalanceStorage::GridStorageItem<>>(
        engine->GetGrid(*type, Orvendal::BalanceStorage::Storage::Version()));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Count(), static_cast<int32_t>(rows.size()));
    std::vector<std::string> keyTexts;
    for (const nlohmann::json& row : rows) keyTexts.push_back(row["key"].get<std::string>());
    const auto rowKeys = grid->RowKeysOf(keyTexts);
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(keyTexts[i]);
      const auto row = std::dynamic_pointer_cast<const Row>(
          engine->Get(rowKeys[i], Orvendal::BalanceStorage::StorageTypeOf<Row>(), Orvendal::BalanceStorage::Storage::Version()));
      ASSERT_NE(row, nullptr);
      check(Column{rows[i]["values"]}, *row);
    }
  }

  nlohmann::json description_;
};

}  // namespace BalanceTablesTests
