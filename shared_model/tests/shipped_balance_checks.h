#pragma once
// The consistency checks of a loaded balance store, shared by the shipped
// balance tests: each finding names the table, the row and what is wrong.
// Split in units (the rows' own checks, the columns that name rows of other
// tables, the columns that name items, the timed events), each of which
// reads dozens of tables.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace BalanceTablesTests::ShippedChecks {

using Findings = std::vector<std::string>;

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_enum_v<K>) {
    return ToString(key);
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(key);
  } else {
    return key.ToString();
  }
}

// The ids (or items) of one column, each with the key of the row that holds it.
template <class Out>
using Named = std::vector<std::pair<std::string, Out>>;
using NamedIds = Named<int64_t>;

template <class Out, class Table, class Column>
std::function<Named<Out>()> NamedIn(Column column) {
  return [column] {
    Named<Out> found;
    for (const auto& [key, row] : Table::Instance()->Values()) {
      const auto value = column(*row);
      if constexpr (requires { value.begin(); }) {
        for (const auto& element : value) found.emplace_back(KeyText(key), Out(element));
      } else {
        found.emplace_back(KeyText(key), Out(value));
      }
    }
    return found;
  };
}
template <class Table, class Column>
std::function<NamedIds()> IdsIn(Column column) {
  return NamedIn<int64_t, Table>(column);
}

// A key struct's leading part names a group of rows (a combo, a hint set, a rod's zones).
template <class Table, class Part>
std::function<bool(int64_t)> KeyGroup(Part part) {
  return [part](int64_t id) {
    for (const auto& key : Table::Instance()->Keys())
      if (static_cast<int64_t>(part(key)) == id) return true;
    return false;
  };
}

// Every row's own values, and the rows that start-up and fishing expect.
Findings CheckRows();
// Every column that names a row of another table names one that exists.
Findings CheckReferences();
// Every item that an amount column names has its row in its item type's table.
Findings CheckItems();
// The timed events' tables hold together as the server starts the events and the client loads them.
Findings CheckEvents();

}  // namespace BalanceTablesTests::ShippedChecks
