// Starts a child program that writes into a store file and says, with one byte on its standard
// output, when its first write is committed; the kill tests kill it at random moments.
#pragma once

#include <unistd.h>

#include <string>

namespace orbelia::testing {

struct Writer {
  pid_t pid = -1;
  int output = -1;  // read end of the writer's standard output
};

inline Writer StartWriter(const char* program, const std::string& file) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    execl(program, program, file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_ends[1]);
  return {child, pipe_ends[0]};
}

}  // namespace orbelia::testing
