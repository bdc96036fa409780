/*
 * Exercises whole-file reads, atomic replacement and side files on real files in a temporary
 * folder. The fixture supplies the folder, a writer that bypasses the code under test, and a
 * sorted listing that shows whether stray files were left behind. Failed reads are compared by
 * their message, and one test forks writers to watch replacement from another process.
 */
#include "platform/storage/atomic_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class AtomicFileTest : public ::testing::Test {
 protected:
  static void Plain(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // Sorted, because directory_iterator gives entries in no fixed order and the tests compare whole
  // lists.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder_)) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Returns a text in either case, so a read that unexpectedly succeeds fails the caller's match
  // and shows "no error".
  static std::string ReadError(const fs::path& path, size_t cap) {
    try {
      ReadFileIfExists(path, cap);
    } catch (const IOException& e) {
      return e.Message();
    }
    return "no error";
  }

  // Declared before folder_, which is initialised from it.
  const platform::test_data::TempFolder temp_{"atomic_file_test"};
  const fs::path folder_ = temp_.Path();
};

TEST_F(AtomicFileTest, WholeFilesReadBackAtEverySize) {
  const fs::path path = folder_ / "data.bin";
  // A missing file gives an empty optional, not an exception; an empty file, the first size below,
  // gives an empty string instead.
  EXPECT_EQ(ReadFileIfExists(path, 16), std::nullopt);
  for (const size_t size : {size_t{0}, size_t{1}, size_t{4096}, size_t{(1 << 20) + 3}}) {
    std::string bytes(size, '\0');
    // The bytes run 7, 38, 69 and so on, so a chunk lost or shifted by a few bytes would show. The
    // largest size, 1048579, ends three bytes past a round block.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    WriteFileAtomically(path, bytes);
    EXPECT_EQ(ReadFileIfExists(path, 64u << 20), bytes) << size;
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"data.bin"});  // no temporary left behind
}

// Files whose reported size is not their length (here zero) are read to
// their end all the same, and still stop at the cap.
TEST_F(AtomicFileTest, FilesLongerThanTheirReportedSize) {
  const auto status = ReadFileIfExists("/proc/self/status", 1u << 20);
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(status->find("Name:"), std::string::npos);
  // Also makes sure that the cap of 50 in the next check is really exceeded.
  EXPECT_GT(status->size(), 100u);
  EXPECT_THAT(ReadError("/proc/self/status", 50), HasSubstr("larger than 50 bytes"));
}

TEST_F(AtomicFileTest, OnlyRegularFilesWithinTheCapAreRead) {
  const fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder_ / "zero");
  fs::create_directory(folder_ / "folder");
  Plain(folder_ / "exact", std::string(100, 'x'));
  Plain(folder_ / "over", std::string(101, 'x'));
  struct Case {
    const char* name;
    const char* error;
  } const cases[] = {
      {"fifo", "not a regular file"},  // would wait for a writer forever
      {"zero", "not a regular file"},  // would read until memory runs out
      {"folder", "not a regular file"},
      {"over", "larger than 100 bytes"},
  };
  // The cap is inclusive: 101 bytes are refused here, while the file of exactly 100 is read whole
  // below.
  for (const Case& c : cases) EXPECT_THAT(ReadError(folder_ / c.name, 100), HasSubstr(c.error)) << c.name;
  EXPECT_THAT(ReadError("/dev/zero", 1u << 20), HasSubstr("not a regular file"));
  EXPECT_EQ(ReadFileIfExists(folder_ / "exact", 100)->size(), 100u);
}

TEST_F(AtomicFileTest, PlantedTemporaryNamesAreNeverWrittenThrough) {
  const fs::path path = folder_ / "protected.key";
  const fs::path victim = folder_ / "victim";
  Plain(victim, "untouched");
  ::chmod(victim.c_str(), 0644);
  // The names a fixed-temporary writer would have used: a link and a file.
  fs::create_symlink(victim, folder_ / "protected.key.tmp");
  Plain(folder_ / "protected.key.tmp.1", "stale");
  // With no mask in force, the 0600 checked at the end has to come from the mode argument. The
  // former mask is put back right after the write.
  const mode_t previous = ::umask(0);
  WriteFileAtomically(path, "secret", 0600);
  ::umask(previous);

  EXPECT_EQ(ReadFileIfExists(victim, 64), "untouched");
  EXPECT_TRUE(fs::is_symlink(folder_ / "protected.key.tmp"));
  EXPECT_EQ(ReadFileIfExists(folder_ / "protected.key.tmp.1", 64), "stale");
  EXPECT_EQ(ReadFileIfExists(path, 64), "secret");
  struct stat info {};
  ASSERT_EQ(::stat(victim.c_str(), &info), 0);
  // A writer that followed the planted link would have changed this mode or the text checked
  // above.
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Two processes replace one file again and again while a reader watches:
// the reader only ever sees one writer's whole content.
TEST_F(AtomicFileTest, TwoWritersInTwoProcessesNeverPublishAShortFile) {
  const fs::path path = folder_ / "preferences.json";
  constexpr size_t kSize = 64 * 1024;
  // Gives the reader a whole file from its first look, before either writer has run.
  WriteFileAtomically(path, std::string(kSize, 'a'));
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      const std::string bytes(kSize, static_cast<char>('a' + w));
      // The child ends through _exit on both paths, so it never runs on into the parent's checks
      // or clean-up.
      try {
        for (int i = 0; i < 150; ++i) WriteFileAtomically(path, bytes);
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
  }
  int torn = 0;
  int running = 2;
  while (running > 0) {
    const auto bytes = ReadFileIfExists(path, kSize * 2);
    // Missing, of another length, or mixed content counts as torn: all 65536 bytes must equal the
    // first. The size test comes first, so the first byte exists when it is read.
    if (!bytes || bytes->size() != kSize || std::count(bytes->begin(), bytes->end(), (*bytes)[0]) != kSize) ++torn;
    running = 0;
    // With WNOHANG, waitpid returns 0 only while the child still runs. A child already collected
    // gives -1 afterwards and is not counted again.
    for (pid_t writer : writers) running += ::waitpid(writer, nullptr, WNOHANG) == 0 ? 1 : 0;
  }
  for (pid_t writer : writers) ::waitpid(writer, nullptr, 0);
  EXPECT_EQ(torn, 0);
  const auto last = ReadFileIfExists(path, kSize * 2);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->size(), kSize);
  EXPECT_EQ(Names(), std::vector<std::string>{"preferences.json"});
}

TEST_F(AtomicFileTest, SideFilesCountUpAndOnlyTheNewestFewAreKept) {
  const fs::path path = folder_ / "preferences.json";
  for (int i = 0; i < 8; ++i) {
    Plain(path, "broken " + std::to_string(i));
    const auto aside = MoveAside(path, ".corrupt");
    ASSERT_TRUE(aside.has_value());
    // Numbering goes on from the newest name and does not refill those of removed files: the
    // eighth copy ends in .7 although fewer are left.
    EXPECT_EQ(aside->filename().string(), i == 0 ? "preferences.json.corrupt" : "preferences.json.corrupt." + std::to_string(i));
  }
  std::vector<std::string> expected;
  for (int i = 8 - static_cast<int>(kKeptSideFiles); i < 8; ++i) expected.push_back("preferences.json.corrupt." + std::to_string(i));
  // Names() sorts as text, so the expected list has to be in the same order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(ReadFileIfExists(folder_ / "preferences.json.corrupt.7", 64), "broken 7");
  // Another kind of side file, or a file of a similar name, is not counted.
  Plain(path, "other");
  EXPECT_EQ(MoveAside(path, ".unreadable")->filename().string(), "preferences.json.unreadable");
  std::string error;
  // A failed move gives an empty optional and puts the reason in error.
  EXPECT_EQ(MoveAside(folder_ / "missing", ".corrupt", &error), std::nullopt);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace platform::storage
