#pragma once
// The readable form of a store file: its version and every entry in key order
// (key in decimal, the key's full text where its kind is known, row length,
// row bytes in hex). Unlike the game's tolerant load, a dump refuses anything
// that is not exactly one store record.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "libs/storage/storage_key.h"

namespace StorageBuilder {

class StoreDump {
 public:
  // Gives the key object of a 64-bit key whose kind it recognises, else null.
  // Table keys (1 to 255) are always recognised; the tables add their own kinds.
  using KeyKind = std::function<Orvendal::BalanceStorage::StorageKeyPtr(int64_t key)>;
  static void AddKeyKind(KeyKind kind);

  struct Result {
    bool Ok = false;
    std::string Text;   // the dump, when Ok
    std::string Error;  // why the bytes are not a store, when not Ok
  };
  static Result Dump(std::span<const uint8_t> bytes);
};

}  // namespace StorageBuilder
