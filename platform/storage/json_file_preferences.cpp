#include "platform/storage/json_file_preferences.h"

#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/log_console.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/held_saves.h"
#include "platform/system/exceptions.h"
#include "platform/system/utf8.h"

namespace platform::storage {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// What tells one file in a place from another written there since.
std::optional<std::array<int64_t, 4>> IdentityOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return std::array<int64_t, 4>{static_cast<int64_t>(info.st_ino), static_cast<int64_t>(info.st_size),
                                static_cast<int64_t>(info.st_ctim.tv_sec), static_cast<int64_t>(info.st_ctim.tv_nsec)};
}

void RequireUtf8(std::string_view text, const char* what) {
  if (!platform::text::IsWellFormedUtf8(text))
    throw ArgumentException("A preference " + std::string(what) + " must be UTF-8 text; this one is not and was not set.",
                            what);
}

}  // namespace

JsonFilePreferences::JsonFilePreferences(fs::path folder, std::string fileName)
    : folder_(std::move(folder)), path_(folder_ / fileName) {
  Load();
}

void JsonFilePreferences::SetInt(std::string_view key, int value) {
  RequireUtf8(key, "key");
  MemoryPreferences::SetInt(key, value);
}

void JsonFilePreferences::SetFloat(std::string_view key, float value) {
  RequireUtf8(key, "key");
  MemoryPreferences::SetFloat(key, value);
}

void JsonFilePreferences::SetString(std::string_view key, std::string_view value) {
  RequireUtf8(key, "key");
  RequireUtf8(value, "value");
  MemoryPreferences::SetString(key, value);
}

bool JsonFilePreferences::KeepAside(std::string_view suffix, const std::string& why) {
  std::string error;
  const auto aside = MoveAside(path_, suffix, &error);
  engine::EngineLog::LogError("Preferences file '" + path_.string() + "' " + std::string(why) +
                              "; starting with empty preferences" +
                              (aside ? ", the file was kept as '" + aside->string() + "'"
                                     : " (could not move it aside: " + error + "; it is not overwritten)"));
  return aside.has_value();
}

void JsonFilePreferences::Load() {
  // Taken before the read: a file replaced between the two then differs.
  const auto identity = IdentityOf(path_);
  std::optional<std::string> text;
  try {
    text = ReadFileIfExists(path_, MaxFileBytes);
  } catch (const IOException& e) {
    unreadFileInPlace_ = !KeepAside(".unreadable", "could not be read (" + e.Message() + ")");
    return;
  }
  if (!text) return;
  Json root = Json::parse(*text, nullptr, false);
  if (!root.is_object()) {
    unreadFileInPlace_ = !KeepAside(".corrupt", "is corrupt");
    return;
  }
  fileIdentity_ = identity;
  fileText_ = std::move(*text);
  for (const auto& [key, value] : root.items()) {
    // Non-negative integers parse as unsigned: compare them as such, or
    // 18446744073709551615 would pass for -1.
    const bool isInt = value.is_number_unsigned()
                           ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                           : value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                 value.get<int64_t>() <= std::numeric_limits<int>::max();
    if (isInt) {
      MemoryPreferences::SetInt(key, static_cast<int>(value.get<int64_t>()));
    } else if (value.is_number_float() && std::isfinite(static_cast<float>(value.get<double>()))) {
      MemoryPreferences::SetFloat(key, static_cast<float>(value.get<double>()));
    } else if (value.is_string()) {
      MemoryPreferences::SetString(key, value.get_ref<const std::string&>());
    } else if (!value.is_null()) {
      engine::EngineLog::LogWarning("Preferences file '" + path_.string() + "': skipped the entry '" + key + "' " +
                                    (value.is_number() ? std::string(value.is_number_float() ? "outside the float range" : "outside the int range")
                                                       : std::string("of unsupported type ") + value.type_name()));
    }
  }
}

void JsonFilePreferences::Save() {
  if (HoldSave(*this)) return;
  std::error_code ec;
  if (unreadFileInPlace_ && fs::symlink_status(path_, ec).type() == fs::file_type::not_found) unreadFileInPlace_ = false;
  if (unreadFileInPlace_) {
    std::string error;
    if (!MoveAside(path_, ".unreadable", &error))
      throw IOException("Preferences file '" + path_.string() +
                        "' could not be read and cannot be moved aside (" + error + "); it is not overwritten");
    unreadFileInPlace_ = false;
  }
  Json root = Json::object();
  for (const auto& [key, value] : Values()) {
    if (const int* i = std::get_if<int>(&value)) root[key] = *i;
    else if (const float* f = std::get_if<float>(&value)) root[key] = static_cast<double>(*f);
    else root[key] = std::get<std::string>(value);
  }
  std::string text = root.dump(2) + "\n";
  // The file holds these values already, as this store left it: each write
  // is an atomic replace with two fsyncs, and saves of unchanged values are
  // common (a start-up makes several).
  if (fileIdentity_ && text == fileText_ && IdentityOf(path_) == fileIdentity_) return;
  fs::create_directories(folder_, ec);
  if (ec) throw IOException("Could not create the folder '" + folder_.string() + "': " + ec.message());
  fileIdentity_.reset();
  WriteFileAtomically(path_, text);
  fileText_ = std::move(text);
  fileIdentity_ = IdentityOf(path_);
}

}  // namespace platform::storage
