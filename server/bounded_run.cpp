/*
 * Puts timeout(1) in front of the caller's command, describes the child's streams and folder as
 * spawn file actions, starts it and blocks until it ends. No shell is involved, so arguments with
 * spaces or quotes arrive unchanged.
 */
#include "server/bounded_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace orbelia {

bool RunBounded(const BoundedCommand& run) {
  if (run.command.empty()) return false;
  std::vector<std::string> command = {"timeout", "-k", "5", std::to_string(run.seconds)};
  command.insert(command.end(), run.command.begin(), run.command.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of `command`, which must stay unchanged until the spawn.
  for (auto& arg : command) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.output.c_str(),
                                   O_WRONLY | O_CREAT | (run.appendOutput ? O_APPEND : O_TRUNC),
                                   0644);
  // File actions run in the order added: standard output is already on its file when it is copied
  // here.
  if (run.errorsToOutput)
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // Added after the opens, so a relative output path is resolved in the caller's folder.
  if (!run.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, run.folder.c_str());
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "timeout", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // timeout exits with 124 when the time runs out, so that also gives false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace orbelia
