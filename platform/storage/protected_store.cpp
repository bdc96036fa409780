/*
 * Seals each named value into a file of its own with AES-GCM and opens it again on reading. The
 * constructor makes the folder and loads or creates the key that the later calls need. Get and Has
 * go through ReadLocked, which moves a file it cannot open aside and reports the value as absent;
 * Set uses the same step before it replaces an existing file. Get, Has, Set and Delete take the
 * mutex, and ReadLocked relies on it being held.
 */
#include "platform/storage/protected_store.h"

#include <sys/stat.h>

#include "platform/crypto/aes_gcm.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/engine/log_console.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

// File layout: magic, nonce, then ciphertext with its tag. The name is the
// associated data.
constexpr std::string_view kMagic = "PSV1";
constexpr mode_t kSecretMode = 0600;
// Far above a key or a sealed token; a larger file is not read.
constexpr size_t kMaxFileBytes = 1u << 20;

std::string_view AsText(const crypto::Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void EnsurePrivateFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A folder that exists already sets no error, so this throws only when there is no usable
  // folder.
  if (ec) throw IOException("Could not create the folder '" + folder.string() + "': " + ec.message());
  ::chmod(folder.c_str(), 0700);
}

}  // namespace

ProtectedStore::ProtectedStore(fs::path folder)
    : folder_(std::move(folder)), valuesFolder_(folder_ / ValuesFolderName) {
  EnsurePrivateFolder(valuesFolder_);
  LoadOrCreateKey();
}

void ProtectedStore::LoadOrCreateKey() {
  const fs::path path = folder_ / KeyFileName;
  std::optional<std::string> stored;
  try {
    stored = ReadFileIfExists(path, kMaxFileBytes);
  } catch (const IOException& e) {
    engine::EngineLog::LogError("Protected store key could not be read: " + e.Message());
    // A read failure ends construction instead of leading to a new key: values sealed under the
    // old key would not open with another one.
    throw;
  }
  if (stored && stored->size() == crypto::kAesGcmKeySize) {
    key_.assign(stored->begin(), stored->end());
    struct stat info {};
    // The mask picks the group and other bits: 0644 leaves 0044 and is narrowed, 0600 leaves 0 and
    // stays.
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 0077) != 0) {
      ::chmod(path.c_str(), kSecretMode);
      engine::EngineLog::LogWarning("Protected store key file was readable by others; its mode is now 0600");
    }
    return;
  }
  if (stored) {
    std::string error;
    auto aside = MoveAside(path, ".invalid", &error);
    engine::EngineLog::LogError("Protected store key file has the wrong size; " +
                                (aside ? "it was kept as '" + aside->string() + "'" : "it could not be moved aside: " + error) +
                                " and a new key was made");
    // Must come before the write below, which would replace the file that could not be moved.
    if (!aside) throw IOException("Could not keep the invalid protected store key aside: " + error);
  }
  key_ = crypto::RandomBytes(crypto::kAesGcmKeySize);
  WriteFileAtomically(path, AsText(key_), kSecretMode);
}

fs::path ProtectedStore::ValuePath(std::string_view name) const {
  return valuesFolder_ / (crypto::ToHexLower(crypto::Sha256(name)) + ".bin");
}

void ProtectedStore::KeepAside(const fs::path& path, std::string_view name, std::string_view reason) {
  std::string error;
  auto aside = MoveAside(path, ".unreadable", &error);
  engine::EngineLog::LogError("Protected value '" + std::string(name) + "' " + std::string(reason) + "; " +
                              (aside ? "it was kept as '" + aside->string() + "'"
                                     : "it could not be moved aside (" + error + ") and was left in place") +
                              " and reads as absent");
}

// The caller holds mutex_. A missing file is simply absent, with no log line; the other failures
// pass through KeepAside, so even a lookup can rename a file.
std::optional<std::string> ProtectedStore::ReadLocked(std::string_view name) {
  const fs::path path = ValuePath(name);
  std::optional<std::string> file;
  try {
    file = ReadFileIfExists(path, kMaxFileBytes);
  } catch (const IOException&) {
    KeepAside(path, name, "could not be read");
    return std::nullopt;
  }
  if (!file) return std::nullopt;
  const size_t header = kMagic.size() + crypto::kAesGcmNonceSize;
  // The shortest valid file is magic, nonce and tag around an empty value. Checking the size first
  // keeps the subspans below inside the file.
  if (file->size() < header + crypto::kAesGcmTagSize || std::string_view(*file).substr(0, kMagic.size()) != kMagic) {
    KeepAside(path, name, "is not in the protected format");
    return std::nullopt;
  }
  const auto bytes = crypto::AsBytes(*file);
  auto plain = crypto::AesGcmOpen(key_, bytes.subspan(kMagic.size(), crypto::kAesGcmNonceSize), bytes.subspan(header),
                                  crypto::AsBytes(name));
  if (!plain) {
    KeepAside(path, name, "failed its integrity check");
    return std::nullopt;
  }
  return std::string(plain->begin(), plain->end());
}

std::optional<std::string> ProtectedStore::Get(std::string_view name) {
  std::lock_guard lock(mutex_);
  return ReadLocked(name);
}

bool ProtectedStore::Has(std::string_view name) {
  std::lock_guard lock(mutex_);
  // Opens the value instead of looking for its file, so a damaged one counts as absent.
  return ReadLocked(name).has_value();
}

void ProtectedStore::Set(std::string_view name, std::string_view value) {
  std::lock_guard lock(mutex_);
  // A fresh nonce for each write, because GCM loses its protection when one repeats under the same
  // key.
  const auto nonce = crypto::RandomBytes(crypto::kAesGcmNonceSize);
  const auto sealed = crypto::AesGcmSeal(key_, nonce, crypto::AsBytes(value), crypto::AsBytes(name));
  std::string file(kMagic);
  file.append(AsText(nonce));
  file.append(AsText(sealed));
  const fs::path path = ValuePath(name);
  // A value that is present but unreadable is kept aside first, so writing
  // never destroys it; one that cannot be moved is not overwritten.
  std::error_code ec;
  // ReadLocked moves an unreadable file away, so the second exists call tells whether that worked.
  // A readable value stops at the middle test and is replaced; only a file that is unreadable and
  // still in place throws.
  if (fs::exists(path, ec) && !ReadLocked(name) && fs::exists(path, ec))
    throw IOException("The protected value '" + std::string(name) +
                      "' could not be read nor moved aside; it is not overwritten");
  WriteFileAtomically(path, file, kSecretMode);
}

void ProtectedStore::Delete(std::string_view name) {
  std::lock_guard lock(mutex_);
  std::error_code ec;
  // Removing a file that is not there sets no error, so deleting an absent name succeeds.
  fs::remove(ValuePath(name), ec);
  if (ec) throw IOException("Could not delete the protected value '" + std::string(name) + "': " + ec.message());
}

size_t MovePreferencesToProtectedStore(IPreferences& preferences, IProtectedStore& store,
                                       std::span<const std::string_view> names) {
  size_t moved = 0;
  for (auto name : names) {
    if (!preferences.HasKey(name)) continue;
    // The store is written before the preference is deleted, so a Set that throws leaves the plain
    // value where it was.
    if (!store.Has(name)) store.Set(name, preferences.GetString(name));
    preferences.DeleteKey(name);
    ++moved;
  }
  if (moved > 0) preferences.Save();
  return moved;
}

}  // namespace platform::storage
