#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(AtomicFile, WholeFilesReadBackAtEverySize) {
  const fs::path folder = fs::temp_directory_path() / ("atomic_file_test_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path path = folder / "data.bin";
  EXPECT_EQ(platform::storage::ReadFileIfExists(path), std::nullopt);
  for (const size_t size : {size_t{0}, size_t{1}, size_t{4096}, size_t{(1 << 20) + 3}}) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    platform::storage::WriteFileAtomically(path, bytes);
    EXPECT_EQ(platform::storage::ReadFileIfExists(path), bytes) << size;
  }
  fs::remove_all(folder);
}

// Files whose reported size is not their length (here zero) are read to
// their end all the same.
TEST(AtomicFile, FilesLongerThanTheirReportedSize) {
  const auto status = platform::storage::ReadFileIfExists("/proc/self/status");
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(status->find("Name:"), std::string::npos);
  EXPECT_GT(status->size(), 100u);
}

}  // namespace
