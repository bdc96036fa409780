#pragma once
// How a client trusts servers. The peer certificate and the host name are
// always verified; only the set of trusted authorities can be changed.
#include <string>

namespace platform::net {

struct TlsOptions {
  // A PEM file of trusted authorities; empty: the system's store.
  std::string caFile;
};

}  // namespace platform::net
