/*
 * Swaps only the effective user id, so that the destructor can return to root, and aborts if that
 * return fails.
 */
#include "support/ordinary_user.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace contournav::testing {

ScopedOrdinaryUser::ScopedOrdinaryUser() {
  if (::geteuid() != 0) {
    active_ = true;
    return;
  }
  switched_ = ::seteuid(kNobodyUid) == 0;
  active_ = switched_;
}

ScopedOrdinaryUser::~ScopedOrdinaryUser() {
  if (switched_ && ::seteuid(0) != 0) {
    std::perror("seteuid back to root");
    std::abort();
  }
}

}  // namespace contournav::testing
