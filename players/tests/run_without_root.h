// Runs a check in a child process that holds no root rights, so that file modes stop writes as
// they do for a player (as root they do not): the child takes the uid and gid of "nobody" when
// the tests run as root.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace orbelia::testing {

// True when `check` returned true in a child process; false when it returned false, threw or
// died. What the child changes in the process (limits, rights) ends with it.
template <typename Check>
bool RunInChild(Check check, bool withoutRoot = false) {
  const pid_t child = fork();
  if (child == 0) {
    if (withoutRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    bool ok = false;
    try {
      ok = check();
    } catch (...) {
    }
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

template <typename Check>
bool RunWithoutRoot(Check check) {
  return RunInChild(check, true);
}

}  // namespace orbelia::testing
