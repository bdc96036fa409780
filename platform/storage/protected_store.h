#pragma once
// The protected store for tokens and credentials (the phone keystore's
// role). Each value is encrypted with AES-256-GCM under a device key kept in
// its own file (mode 0600) in the persistent data folder, and bound to its
// name, so a value file moved under another name fails to open.
//
// A value that cannot be read or fails its tag is reported on the engine log
// (by name only), moved to a side file that is never overwritten, and reads
// as absent; it is never replaced in place, so a broken file can still be
// recovered by hand. Nothing secret reaches the disk in the clear or any log
// line. Safe to use from several threads.
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"
#include "platform/storage/preferences.h"

namespace platform::storage {

class IProtectedStore {
 public:
  virtual ~IProtectedStore() = default;
  virtual std::optional<std::string> Get(std::string_view name) = 0;
  // Throws IOException when the value cannot be written; the stored value
  // then stays as it was.
  virtual void Set(std::string_view name, std::string_view value) = 0;
  virtual bool Has(std::string_view name) = 0;
  virtual void Delete(std::string_view name) = 0;
};

class ProtectedStore final : public IProtectedStore {
 public:
  static constexpr const char* KeyFileName = "protected.key";
  static constexpr const char* ValuesFolderName = "protected";

  // Creates the key on first use. A key file of the wrong size is reported,
  // kept aside, and replaced by a new key (values sealed under the old one
  // then read as absent and are kept aside in turn).
  explicit ProtectedStore(std::filesystem::path folder);

  std::optional<std::string> Get(std::string_view name) override;
  void Set(std::string_view name, std::string_view value) override;
  bool Has(std::string_view name) override;
  void Delete(std::string_view name) override;

  // Where the value of `name` lives: a hash of the name, so no name can
  // point the store outside its folder.
  std::filesystem::path ValuePath(std::string_view name) const;

 private:
  void LoadOrCreateKey();
  std::optional<std::string> ReadLocked(std::string_view name);
  void KeepAside(const std::filesystem::path& path, std::string_view name, std::string_view reason);

  std::filesystem::path folder_;
  std::filesystem::path valuesFolder_;
  crypto::Bytes key_;
  std::mutex mutex_;
};

// Moves each named value from the plain preferences into the protected
// store, once: a value is written to the store (unless the store already
// holds one, which then wins), deleted from the preferences, and the
// preferences are saved. Returns the number of names moved.
size_t MovePreferencesToProtectedStore(IPreferences& preferences, IProtectedStore& store,
                                       std::span<const std::string_view> names);

}  // namespace platform::storage
