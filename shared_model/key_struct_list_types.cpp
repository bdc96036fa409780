/*
 * Registers the ListsOf forms of the key structs with the byte parser.
 */
#include "shared_model/byte_parser/key_struct_types.h"

namespace Common::Logic::ByteParser {

void RegisterKeyStructListTypes() { RegisterTypes(typename KeyStructTypes<ListsOf>::type{}); }

}  // namespace Common::Logic::ByteParser
