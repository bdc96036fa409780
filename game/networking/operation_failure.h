#pragma once
// Telling a server's refusal of an operation from any other failure of a
// request, for the models that treat the two apart.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>

namespace game::networking {

struct OperationFailure {
  // Absent when the refusal carried none.
  std::optional<int16_t> Code;
  // The server's debug message, or the code's name when it sent none.
  std::string Message;

  bool Is(int16_t code) const { return Code && *Code == code; }
  template <class TCode>
    requires std::is_enum_v<TCode>
  bool Is(TCode code) const {
    return Is(static_cast<int16_t>(code));
  }
  // The code's name; empty without a code.
  std::string CodeText() const;
};

// The refusal a failure is; none for a failure of another kind (a lost
// connection, a reply that does not decode) or no failure at all.
std::optional<OperationFailure> AsOperationFailure(const std::exception_ptr& failure);

}  // namespace game::networking
