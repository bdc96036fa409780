#pragma once
// The balance store of one environment and branch, held in memory and kept
// in "<data>/Storage/<env>_<branch>.bytes". The downloaded file is trusted
// only when its MD5 digest equals the preference "StorageVersionHash" (or
// the pending digest of a write that was cut short, below), it decodes
// completely, and its version is not older than the shipped store's
// ("<resources>/Storage/<name>" with "<name>_version"); otherwise the
// shipped store is used, else an empty store of version 0.
//
// File and digest are kept in step across a crash: `Store` records the new
// digest as pending (and saves the preferences) before it replaces the file,
// then commits it. A load accepts the committed or the pending digest and
// commits a pending one it accepted, so a kill at any point leaves the last
// good store trusted.
//
// The preference store and the persistent data folder are touched from the
// main thread only: off it the digest reads as 32 zeros, so the file is never
// trusted there, and nothing is recorded.
//
// A load never fails: an unreadable file is an Error line in the application
// log and counts as a failed check; it is moved aside, never overwritten
// unread (a `Store` fails with IOException while it cannot be moved). The
// new name and paths take effect only once the new store is in memory, so a
// later Store writes the store it loaded to its own file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>

#include "libs/storage/binary_storage_dto.h"
#include "libs/storage/storage_persistence.h"

namespace Orvendal::BalanceStorage {

class BinaryStoragePersistence final : public IStoragePersistence {
 public:
  static constexpr std::string_view kVersionHashKey = "StorageVersionHash";
  // The digest of a file being written, until it is committed.
  static constexpr std::string_view kPendingVersionHashKey = "StorageVersionHashPending";
  // Far above any real store; a larger file is not read.
  static constexpr size_t kMaxStoreBytes = size_t{1} << 30;

  // Loads the store of the pair when it differs from the loaded one.
  void SetEnvironmentAndBranch(const std::optional<std::string>& environment, std::optional<int32_t> branchId);

  void SaveKeys(const UpdatedRows& updated, int32_t storageVersion) override;
  // Encodes the store (refusing a row over 65,535 bytes before anything is
  // written), records the digest as pending, replaces the file atomically,
  // then commits the digest. Every failure to write is an IOException.
  void Store() override;
  void Remove(int64_t key) override;
  int32_t GetVersion() const;
  int32_t GetVersion(const IStorageKey<>& key, int32_t storageVersion) const override;
  KeyVersions GetVersions(const KeySet& keys, int32_t storageVersion) const override;
  RowBytes LoadKey(const IStorageKey<>& key, int32_t storageItemVersion) const override;
  KeyRows LoadKeys(const KeyVersions& keyStorageItemVersions) const override;
  std::vector<int32_t> GetVersionsAt(KeyRefs keys, int32_t storageVersion) const override;
  std::vector<RowBytes> LoadKeysAt(KeyRefs keys, std::span<const int32_t> storageItemVersions) const override;
  void GetVersionsInto(KeyRefs keys, int32_t storageVersion, std::span<int32_t> versions) const override;
  size_t LoadKeysInto(KeyRefs keys, std::span<const int32_t> storageItemVersions, std::span<RowBytes> rows) const override;
  // The rows the store's buffer lends, held by that buffer once a request.
  size_t LendKeysInto(KeyRefs keys, std::span<const int32_t> storageItemVersions, std::span<const RowView*> views,
                      std::vector<std::shared_ptr<const void>>& holders) const override;

  // Records the calling thread as the main thread (main() and test fixtures).
  static void InitializeMainThreadId();

  // "{0}_{1}" of environment and branch; the environment alone without a branch.
  static std::string StorageName(const std::optional<std::string>& environment, std::optional<int32_t> branchId);
  // 32 lower-case hexadecimal digits.
  static std::string Md5Sum(std::span<const uint8_t> bytes);

  const std::optional<std::filesystem::path>& PersistentPath() const { return persistenPath_; }

 private:
  // Under rowsMutex_.
  const BinaryStorageDTO& Loaded() const;
  BinaryStorageDTO& Loaded();
  BinaryStorageDTO Choose(const std::string& resourcesSubPath, const std::string& resourcesVersionPath,
                          const std::optional<std::filesystem::path>& persistentPath);
  std::shared_ptr<const std::string> ReadDownloaded(const std::filesystem::path& path);
  // Under rowsMutex_: the stored row of `key`, or null.
  const StoredRow* FindLocked(int64_t key) const;
  RowBytes LoadKeyLocked(const IStorageKey<>& key) const;

  std::optional<std::string> environment_;
  std::optional<int32_t> branchId_;
  bool loaded_ = false;
  std::string resourcesSubPath_;
  std::string resourcesVersionPath_;
  std::optional<std::filesystem::path> persistenPath_;
  std::unique_ptr<BinaryStorageDTO> binaryStorageDTO_;
  // The rows are read by preload workers while the main thread writes a
  // sync's changes or loads another branch's store.
  mutable std::shared_mutex rowsMutex_;
  // A downloaded file that could not be read nor moved aside.
  std::optional<std::filesystem::path> unreadFileInPlace_;
};

}  // namespace Orvendal::BalanceStorage
