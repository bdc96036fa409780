// storage_builder: the balance store's tool.
//   dump <file>                      prints a store
//   build <description> --out DIR    writes DIR/Storage/<env>_<branch> and its _version
//                                    from a description file or a folder of sources,
//                                    and with --delta FILE the same entries as a delta
//                                    (or, with --delta-from OLD, the difference from OLD)
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <iostream>
#include <vector>

#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage_builder/store_builder.h"
#include "libs/storage_builder/store_dump.h"
#include "platform/storage/atomic_file.h"
#include "tools/storage_builder/app/known_tables.h"

namespace {

// Far above any description, delta or store the builder handles.
constexpr size_t kMaxInputBytes = size_t{1} << 30;

// Returns nothing both when the file is missing and when reading it throws. The message is already
// printed by then, so callers just return exit code 1.
std::optional<std::string> ReadText(const std::string& file) {
  std::optional<std::string> bytes;
  try {
    bytes = platform::storage::ReadFileIfExists(file, kMaxInputBytes);
  } catch (const std::exception& e) {
    std::cerr << "Cannot read '" << file << "': " << e.what() << "\n";
    return std::nullopt;
  }
  if (!bytes) std::cerr << "No such file: '" << file << "'\n";
  return bytes;
}

// Exits with 1 if the file can't be read and with 2 if its bytes can't be dumped as a store.
int Dump(const std::string& file) {
  const auto bytes = ReadText(file);
  if (!bytes) return 1;
  // The span borrows the string's memory, so bytes has to stay alive until Dump returns.
  const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
  const auto result = StorageBuilder::StoreDump::Dump(std::span<const uint8_t>(data, bytes->size()));
  if (!result.Ok) {
    std::cerr << file << ": " << result.Error << "\n";
    return 2;
  }
  std::cout << result.Text;
  return 0;
}

// An empty delta or deltaFrom means that the option was not given. deltaFrom takes effect only
// together with delta.
struct BuildOptions {
  std::string description, out, environment = "prod", delta, deltaFrom;
  int32_t branch = 1;
};

int Build(const BuildOptions& options) {
  using StorageBuilder::StoreBuilder;
  // A path that doesn't exist is not a directory, so it goes on to ReadText, which reports it.
  const bool folder = std::filesystem::is_directory(options.description);
  std::optional<std::string> text;
  // Text is read only for a single file, so it holds a value whenever the else branch below uses
  // it.
  if (!folder && !(text = ReadText(options.description))) return 1;
  try {
    StorageBuilder::StoreEntries entries;
    if (folder) {
      const StorageBuilder::FolderSources sources = StoreBuilder::ReadFolder(options.description);
      entries = StoreBuilder::Build(sources.Description);
      // Comes before Write, so an exception thrown here leaves no new store behind.
      StoreBuilder::CheckRecordedMd5(sources, entries);
    } else {
      entries = StoreBuilder::BuildText(*text);
    }
    // The store is written before the delta is worked out. A later failure returns an error code
    // but leaves this store in place.
    const auto path = StoreBuilder::Write(entries, options.out, options.environment, options.branch);
    std::cout << "wrote " << path.string() << ": version " << entries.Version << ", " << entries.Rows.size()
              << " entries, md5 " << Orvendal::BalanceStorage::BinaryStoragePersistence::Md5Sum(StoreBuilder::StoreBytes(entries))
              << "\n";
    if (options.delta.empty()) return 0;
    // Starts as the complete set of entries and is replaced by the difference when an older
    // description is given.
    StorageBuilder::StoreDelta delta = StoreBuilder::Complete(entries);
    if (!options.deltaFrom.empty()) {
      const auto from = ReadText(options.deltaFrom);
      if (!from) return 1;
      // The older entries come first and the new ones second. The older side is read as
      // description text, so it can't be a folder.
      delta = StoreBuilder::Difference(StoreBuilder::BuildText(*from), entries);
    }
    platform::storage::WriteFileAtomically(options.delta, StoreBuilder::DeltaJson(delta).dump(2) + "\n");
    std::cout << "wrote " << options.delta << ": " << delta.Updated.size() << " updated, " << delta.Deleted.size()
              << " deleted\n";
    return 0;
  } catch (const StorageBuilder::BuildError& e) {
    // Build errors exit with 2, while other standard exceptions, such as a failed write, exit with
    // 1.
    std::cerr << options.description << ": " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "Cannot write the store: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Balance store builder"};
  // Exactly one subcommand must be given, so at the end of main anything that isn't dump is build.
  app.require_subcommand(1);
  std::string file;
  CLI::App* dump = app.add_subcommand("dump", "Print the version and every entry of a store file");
  dump->add_option("file", file, "The store file")->required();

  BuildOptions options;
  CLI::App* build = app.add_subcommand("build", "Write a store (and optionally a delta) from a JSON description");
  build->add_option("description", options.description, "The JSON description, or a folder of table sources with VERSION")
      ->required();
  build->add_option("--out", options.out, "The folder that receives Storage/<env>_<branch>")->required();
  build->add_option("--env", options.environment, "The server environment")->capture_default_str();
  build->add_option("--branch", options.branch, "The branch")->capture_default_str();
  build->add_option("--delta", options.delta, "Also write the entries as a delta to this file");
  build->add_option("--delta-from", options.deltaFrom, "Make the delta the difference from this older description");
  // Fills the variables bound above, which is why they are declared before it. On bad arguments or
  // a help request the macro returns from main itself.
  CLI11_PARSE(app, argc, argv);

  // Has to run before either command, since both rely on the registered tables.
  StorageBuilder::RegisterKnownTables();
  if (*dump) return Dump(file);
  return Build(options);
}
