// storage_builder: the balance store's tool. `dump <file>` prints a store.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <vector>

#include "platform/storage/atomic_file.h"
#include "tools/storage_builder/store_dump.h"

int main(int argc, char** argv) {
  CLI::App app{"Balance store builder"};
  app.require_subcommand(1);
  std::string file;
  CLI::App* dump = app.add_subcommand("dump", "Print the version and every entry of a store file");
  dump->add_option("file", file, "The store file")->required();
  CLI11_PARSE(app, argc, argv);

  std::optional<std::string> bytes;
  try {
    bytes = platform::storage::ReadFileIfExists(file);
  } catch (const std::exception& e) {
    std::cerr << "Cannot read '" << file << "': " << e.what() << "\n";
    return 1;
  }
  if (!bytes) {
    std::cerr << "No such file: '" << file << "'\n";
    return 1;
  }
  const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
  const auto result = StorageBuilder::StoreDump::Dump(std::span<const uint8_t>(data, bytes->size()));
  if (!result.Ok) {
    std::cerr << file << ": " << result.Error << "\n";
    return 2;
  }
  std::cout << result.Text;
  return 0;
}
