#include "platform/storage/json_file_preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace platform::storage {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

[[noreturn]] void ThrowIo(const fs::path& path, std::string_view what, int error) {
  throw IOException("Could not " + std::string(what) + " '" + path.string() + "': " + std::strerror(error));
}

void WriteAll(int fd, const std::string& text, const fs::path& path) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIo(path, "write", errno);
    }
    done += static_cast<size_t>(n);
  }
}

// The first name beside `path` that is free, so an earlier corrupt copy is
// never replaced.
fs::path AsideName(const fs::path& path) {
  fs::path aside = path;
  aside += ".corrupt";
  for (int i = 1; fs::exists(aside); ++i) {
    aside = path;
    aside += ".corrupt." + std::to_string(i);
  }
  return aside;
}

}  // namespace

JsonFilePreferences::JsonFilePreferences(fs::path folder, std::string fileName)
    : folder_(std::move(folder)), path_(folder_ / fileName) {
  Load();
}

void JsonFilePreferences::Load() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    engine::EngineLog::LogError("Preferences file '" + path_.string() + "' could not be read; starting with empty preferences");
    return;
  }
  Json root = Json::parse(text.str(), nullptr, false);
  if (!root.is_object()) {
    const fs::path aside = AsideName(path_);
    fs::rename(path_, aside, ec);
    engine::EngineLog::LogError("Preferences file '" + path_.string() + "' is corrupt; starting with empty preferences" +
                                (ec ? " (could not move it aside: " + ec.message() + ")"
                                    : ", the file was kept as '" + aside.string() + "'"));
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
        value.get<int64_t>() <= std::numeric_limits<int>::max()) {
      SetInt(key, static_cast<int>(value.get<int64_t>()));
    } else if (value.is_number_float()) {
      SetFloat(key, static_cast<float>(value.get<double>()));
    } else if (value.is_string()) {
      SetString(key, value.get_ref<const std::string&>());
    } else if (!value.is_null()) {
      engine::EngineLog::LogWarning("Preferences file '" + path_.string() + "': skipped the entry '" + key +
                                    "' of unsupported type " + value.type_name());
    }
  }
}

void JsonFilePreferences::Save() {
  Json root = Json::object();
  for (const auto& [key, value] : Values()) {
    if (const int* i = std::get_if<int>(&value)) root[key] = *i;
    else if (const float* f = std::get_if<float>(&value)) root[key] = static_cast<double>(*f);
    else root[key] = std::get<std::string>(value);
  }
  const std::string text = root.dump(2) + "\n";

  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) ThrowIo(folder_, "create the folder", ec.value());

  fs::path temp = path_;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowIo(temp, "create", errno);
  try {
    WriteAll(fd, text, temp);
    if (::fsync(fd) != 0) ThrowIo(temp, "flush", errno);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    ThrowIo(temp, "close", error);
  }
  if (::rename(temp.c_str(), path_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    ThrowIo(path_, "replace", error);
  }
  // The rename itself is durable only once the folder is flushed.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    const bool synced = ::fsync(dir) == 0;
    const int error = errno;
    ::close(dir);
    if (!synced) ThrowIo(folder_, "flush the folder", error);
  }
}

}  // namespace platform::storage
