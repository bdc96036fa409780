#include "libs/storage/binary_storage_persistence.h"

#include <algorithm>
#include <cstring>

#include "libs/foundation/log.h"
#include "libs/serializer/data_type_ext.h"
#include "platform/async/main_thread.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {
namespace {

namespace fs = std::filesystem;
using Logger::Log;

constexpr std::string_view kZeroDigest = "00000000000000000000000000000000";

std::string RememberedDigest(std::string_view key) {
  if (!platform::async::IsMainThread()) return std::string(kZeroDigest);
  return platform::storage::PreferencesHolder::Current().GetString(key, "");
}

// The digest of a file about to replace the store, saved before the file is
// touched: a kill after the replace then still finds it.
void RecordPending(const std::string& digest) {
  if (!platform::async::IsMainThread()) return;
  auto& preferences = platform::storage::PreferencesHolder::Current();
  preferences.SetString(BinaryStoragePersistence::kPendingVersionHashKey, digest);
  preferences.Save();
}

void RecordDigest(const std::string& digest) {
  if (!platform::async::IsMainThread()) return;
  auto& preferences = platform::storage::PreferencesHolder::Current();
  preferences.SetString(BinaryStoragePersistence::kVersionHashKey, digest);
  preferences.DeleteKey(BinaryStoragePersistence::kPendingVersionHashKey);
  preferences.Save();
}

std::span<const uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::shared_ptr<const std::string> Shared(std::optional<std::string> bytes) {
  return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
}

// A shipped asset that cannot be read is reported and treated as absent.
std::shared_ptr<const std::string> ReadOrReport(const fs::path& path, std::string_view what) {
  try {
    return Shared(platform::storage::ReadFileIfExists(path, BinaryStoragePersistence::kMaxStoreBytes));
  } catch (const std::exception& e) {
    Log::Error("Storage: the {0} '{1}' could not be read, it is not used: {2}", what, path.string(), e.what());
    return nullptr;
  }
}

fs::path ResourcePath(const std::string& name) { return platform::engine::ApplicationPaths::resourcesPath() / name; }

}  // namespace

void BinaryStoragePersistence::InitializeMainThreadId() { platform::async::RecordMainThread(); }

std::string BinaryStoragePersistence::StorageName(const std::optional<std::string>& environment,
                                                  std::optional<int32_t> branchId) {
  std::string name = environment.value_or(std::string());
  if (branchId) name += "_" + std::to_string(*branchId);
  return name;
}

std::string BinaryStoragePersistence::Md5Sum(std::span<const uint8_t> bytes) {
  std::string hex = platform::crypto::ToHexLower(platform::crypto::Md5(bytes));
  if (hex.size() < 32) hex.insert(0, 32 - hex.size(), '0');
  return hex;
}

void BinaryStoragePersistence::SetEnvironmentAndBranch(const std::optional<std::string>& environment,
                                                       std::optional<int32_t> branchId) {
  if (loaded_ && environment == environment_ && branchId == branchId_) return;
  const std::string name = StorageName(environment, branchId);
  const std::string resourcesSubPath = "Storage/" + name;
  const std::string resourcesVersionPath = resourcesSubPath + "_version";
  std::optional<fs::path> persistentPath = persistenPath_;
  if (platform::async::IsMainThread())
    persistentPath = platform::engine::ApplicationPaths::persistentDataPath() / "Storage" / (name + ".bytes");

  auto store = std::make_unique<BinaryStorageDTO>(Choose(resourcesSubPath, resourcesVersionPath, persistentPath));

  std::unique_lock lock(rowsMutex_);
  // The old rows are freed after the lock; rows handed out keep their bytes.
  std::swap(binaryStorageDTO_, store);
  lock.unlock();
  environment_ = environment;
  branchId_ = branchId;
  resourcesSubPath_ = resourcesSubPath;
  resourcesVersionPath_ = resourcesVersionPath;
  persistenPath_ = std::move(persistentPath);
  loaded_ = true;
}

// A downloaded file that cannot be read is moved aside, so no later Store
// overwrites what may still be recovered; where it cannot be moved, Store
// refuses to write over it.
std::shared_ptr<const std::string> BinaryStoragePersistence::ReadDownloaded(const fs::path& path) {
  try {
    return Shared(platform::storage::ReadFileIfExists(path, kMaxStoreBytes));
  } catch (const std::exception& e) {
    std::string error;
    const auto aside = platform::storage::MoveAside(path, ".unreadable", &error);
    Log::Error("Storage: the store file '{0}' could not be read, it is not used: {1}; {2}", path.string(), e.what(),
               aside ? "it was kept as '" + aside->string() + "'" : "it could not be moved aside (" + error + ")");
    if (!aside) unreadFileInPlace_ = path;
    return nullptr;
  }
}

BinaryStorageDTO BinaryStoragePersistence::Choose(const std::string& resourcesSubPath,
                                                  const std::string& resourcesVersionPath,
                                                  const std::optional<fs::path>& persistentPath) {
  std::shared_ptr<const std::string> file;
  if (persistentPath) file = ReadDownloaded(*persistentPath);
  if (file && !file->empty()) {
    const std::string fileDigest = Md5Sum(AsBytes(*file));
    const std::string committed = RememberedDigest(kVersionHashKey);
    const std::string pending = RememberedDigest(kPendingVersionHashKey);
    const bool isCommitted = !committed.empty() && fileDigest == committed;
    const bool isPending = !isCommitted && !pending.empty() && fileDigest == pending;
    ByteParser::ReadStatus status;
    BinaryStorageDTO downloaded;
    if (isCommitted || isPending) downloaded = BinaryStorageCodec::ByteBinaryStorageDto(file, &status);
    if ((isCommitted || isPending) && !status.Ok()) {
      Log::Error("Storage: the store file '{0}' matches its digest but does not decode completely; it is not used.",
                 persistentPath->string());
    } else if (isCommitted || isPending) {
      // The write of this file was cut short before its digest was committed.
      if (isPending) {
        try {
          RecordDigest(fileDigest);
        } catch (const std::exception& e) {
          Log::Warn("Storage: the digest of the store file could not be committed: {0}", e.what());
        }
      }
      const std::shared_ptr<const std::string> versionAsset = ReadOrReport(ResourcePath(resourcesVersionPath), "shipped version");
      if (!versionAsset) return downloaded;
      int32_t shippedVersion = 0;
      if (versionAsset->size() < 4) {
        Log::Error("Storage: the shipped version '{0}' holds {1} bytes instead of at least 4; it counts as version 0.",
                   resourcesVersionPath, static_cast<int64_t>(versionAsset->size()));
      } else {
        std::memcpy(&shippedVersion, versionAsset->data(), sizeof shippedVersion);
      }
      if (downloaded.Version >= shippedVersion) return downloaded;
    }
  }
  return BinaryStorageCodec::ByteBinaryStorageDto(ReadOrReport(ResourcePath(resourcesSubPath), "shipped store"));
}

const BinaryStorageDTO& BinaryStoragePersistence::Loaded() const {
  if (!binaryStorageDTO_) throw platform::InvalidOperationException("The balance store is not loaded yet.");
  return *binaryStorageDTO_;
}

BinaryStorageDTO& BinaryStoragePersistence::Loaded() {
  return const_cast<BinaryStorageDTO&>(static_cast<const BinaryStoragePersistence*>(this)->Loaded());
}

void BinaryStoragePersistence::SaveKeys(const UpdatedRows& updated, int32_t storageVersion) {
  std::unique_lock lock(rowsMutex_);
  BinaryStorageDTO& store = Loaded();
  store.Version = storageVersion;
  for (const auto& [key, bytes] : updated) store.KeyValues->insert_or_assign(key, bytes);
}

void BinaryStoragePersistence::Store() {
  std::shared_lock lock(rowsMutex_);
  const std::vector<uint8_t> bytes = BinaryStorageCodec::Encode(Loaded());
  lock.unlock();
  const std::string digest = Md5Sum(bytes);
  if (persistenPath_ && !persistenPath_->empty()) {
    if (unreadFileInPlace_ == persistenPath_) {
      std::string error;
      if (!platform::storage::MoveAside(*persistenPath_, ".unreadable", &error) && fs::exists(*persistenPath_))
        throw platform::IOException("The store file '" + persistenPath_->string() +
                                    "' could not be read and cannot be moved aside (" + error + "); it is not overwritten");
      unreadFileInPlace_.reset();
    }
    if (persistenPath_->has_parent_path()) {
      std::error_code ec;
      fs::create_directories(persistenPath_->parent_path(), ec);
      if (ec)
        throw platform::IOException("Could not create the folder '" + persistenPath_->parent_path().string() +
                                    "': " + ec.message());
    }
    RecordPending(digest);
    platform::storage::WriteFileAtomically(
        *persistenPath_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  RecordDigest(digest);
}

void BinaryStoragePersistence::Remove(int64_t key) {
  std::unique_lock lock(rowsMutex_);
  Loaded().KeyValues->erase(key);
}

int32_t BinaryStoragePersistence::GetVersion() const {
  std::shared_lock lock(rowsMutex_);
  return Loaded().Version;
}

int32_t BinaryStoragePersistence::GetVersion(const IStorageKey<>&, int32_t) const { return 1; }

KeyVersions BinaryStoragePersistence::GetVersions(const KeySet& keys, int32_t) const {
  KeyVersions versions;
  versions.reserve(keys.size());
  for (const StorageKeyPtr& key : keys) versions.emplace_back(key, 1);
  return versions;
}

RowBytes BinaryStoragePersistence::LoadKey(const IStorageKey<>& key, int32_t) const {
  std::shared_lock lock(rowsMutex_);
  return LoadKeyLocked(key);
}

const StoredRow* BinaryStoragePersistence::FindLocked(int64_t key) const {
  if (!binaryStorageDTO_) return nullptr;
  const StorageRows& rows = *binaryStorageDTO_->KeyValues;
  const auto it = rows.find(key);
  return it == rows.end() ? nullptr : &it->second;
}

RowBytes BinaryStoragePersistence::LoadKeyLocked(const IStorageKey<>& key) const {
  const StoredRow* row = FindLocked(key.Key());
  return row ? row->Share() : nullptr;
}

KeyRows BinaryStoragePersistence::LoadKeys(const KeyVersions& keyStorageItemVersions) const {
  KeyRows rows;
  rows.reserve(keyStorageItemVersions.size());
  std::shared_lock lock(rowsMutex_);
  for (const auto& entry : keyStorageItemVersions) rows.emplace_back(entry.first, LoadKeyLocked(*entry.first));
  return rows;
}

std::vector<int32_t> BinaryStoragePersistence::GetVersionsAt(KeyRefs keys, int32_t storageVersion) const {
  std::vector<int32_t> versions(keys.size());
  GetVersionsInto(keys, storageVersion, versions);
  return versions;
}

std::vector<RowBytes> BinaryStoragePersistence::LoadKeysAt(KeyRefs keys, std::span<const int32_t> storageItemVersions) const {
  std::vector<RowBytes> rows(keys.size());
  LoadKeysInto(keys, storageItemVersions, rows);
  return rows;
}

void BinaryStoragePersistence::GetVersionsInto(KeyRefs, int32_t, std::span<int32_t> versions) const {
  std::fill(versions.begin(), versions.end(), 1);
}

size_t BinaryStoragePersistence::LoadKeysInto(KeyRefs keys, std::span<const int32_t>, std::span<RowBytes> rows) const {
  const size_t count = std::min(keys.size(), rows.size());
  std::shared_lock lock(rowsMutex_);
  for (size_t i = 0; i < count; ++i) rows[i] = LoadKeyLocked(*keys[i]);
  return count;
}

size_t BinaryStoragePersistence::LendKeysInto(KeyRefs keys, std::span<const int32_t>, std::span<const RowView*> views,
                                              std::vector<std::shared_ptr<const void>>& holders) const {
  const size_t count = std::min(keys.size(), views.size());
  std::shared_lock lock(rowsMutex_);
  // Every row the map's block lends is held by the block: one count for the request.
  bool blockHeld = false;
  for (size_t i = 0; i < count; ++i) {
    const StoredRow* row = FindLocked(keys[i]->Key());
    views[i] = row ? row->get() : nullptr;
    if (!row || (row->Lent() && blockHeld)) continue;
    holders.push_back(row->Share());
    blockHeld = blockHeld || row->Lent();
  }
  return count;
}

}  // namespace Orvendal::BalanceStorage
