// Runs a stretch of a test with the rights of an ordinary user, so that file permissions apply:
// a process running as root takes the effective user id of "nobody" until the object dies; any
// other process is an ordinary user already and changes nothing.
#pragma once

#include <sys/types.h>

namespace contournav::testing {

class ScopedOrdinaryUser {
 public:
  ScopedOrdinaryUser();
  ~ScopedOrdinaryUser();
  ScopedOrdinaryUser(const ScopedOrdinaryUser&) = delete;
  ScopedOrdinaryUser& operator=(const ScopedOrdinaryUser&) = delete;

  // False when the rights could not be dropped (root without the right to change its user id):
  // permissions do not apply, and the test should skip what needs them.
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  bool switched_ = false;
};

// The user id the tests switch to when they run as root.
inline constexpr uid_t kNobodyUid = 65534;

}  // namespace contournav::testing
