/*
 * Registers the key structs themselves, from the same KeyStructTypes list.
 */
#include "shared_model/byte_parser/key_struct_types.h"

namespace Common::Logic::ByteParser {

void RegisterKeyStructTypes() { RegisterTypes(KeyStructTypes<TypeList>{}); }

}  // namespace Common::Logic::ByteParser
