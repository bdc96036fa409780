#pragma once
// The tables the builder can write and whose row keys a dump names: the
// game's balance tables, entered in the storage registry before any input is read.
namespace StorageBuilder {

void RegisterKnownTables();

}  // namespace StorageBuilder
