#pragma once
// The tables the builder can write: the game's table families, entered in the
// storage registry before a description is read.
namespace StorageBuilder {

void RegisterKnownTables();

}  // namespace StorageBuilder
