#pragma once
// Scripted outcomes per address, for tests of what loads over a network:
// how the next loads and dependency downloads of an address end, what its
// size query answers. An address without a script behaves as its entry says.
// Scripts last until Clear (a ScopedAssetScript clears on destruction).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::assets {

struct AssetScript {
  // The next that many loads (or downloads) fail; later ones succeed.
  int failLoads = 0;
  int failDownloads = 0;
  // Loads and downloads of the address stay pending.
  bool neverComplete = false;
  // Replaces the entry's download size.
  std::optional<int64_t> downloadSize = std::nullopt;
  bool failSizeQuery = false;
  // Listing the locations of the key (a label) fails.
  bool failLocations = false;
};

class ScriptedAssets {
 public:
  static void Set(const std::string& address, AssetScript script);
  static void Clear();
  // Loads (LoadAssetAsync, InstantiateAsync) and downloads started for the address.
  static int Loads(const std::string& address);
  static int Downloads(const std::string& address);
};

class ScopedAssetScript {
 public:
  ScopedAssetScript() = default;
  ScopedAssetScript(const ScopedAssetScript&) = delete;
  ScopedAssetScript& operator=(const ScopedAssetScript&) = delete;
  ~ScopedAssetScript() { ScriptedAssets::Clear(); }
  ScopedAssetScript& Set(const std::string& address, AssetScript script) {
    ScriptedAssets::Set(address, std::move(script));
    return *this;
  }
};

namespace detail {
class Operation;
// A load of `key` as its script has it: failed or pending; null to load as usual.
std::shared_ptr<Operation> ScriptedLoad(const std::string& key);
}  // namespace detail

}  // namespace platform::assets
