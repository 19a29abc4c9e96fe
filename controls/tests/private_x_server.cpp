/*
 * Runs an Xvfb child process for tests and learns its display number through a pipe. Start forks,
 * the child becomes Xvfb, and the parent reads until a whole line has arrived, the time is up or
 * the pipe closes. On failure error_ says why and no child is left running. Stop ends and reaps
 * the child, from the destructor or after a failed start.
 */
#include "controls/tests/private_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace orbelia::test {

namespace {

// Must match the "3" passed after -displayfd in Start.
constexpr int kDisplayFd = 3;  // where the child writes its display number

std::string FindXvfb() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The comparison includes dirs.size() so that a trailing colon still gives a last, empty entry.
  // An empty entry means the current directory: "/a::/b" is searched as /a, . and /b.
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? end : end - start);
    const std::string candidate = (dir.empty() ? "." : dir) + "/Xvfb";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

}  // namespace

bool PrivateXServer::Installed() {
  return !FindXvfb().empty();
}

bool PrivateXServer::Start(int width, int height, int timeoutMs) {
  const std::string xvfb = FindXvfb();
  if (xvfb.empty()) {
    error_ = "Xvfb is not installed";
    return false;
  }
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a crashed test
    dup2(fds[1], kDisplayFd);          // dup2 clears close-on-exec on the copy
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl(xvfb.c_str(), "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten",
          "tcp", "-noreset", static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
  }
  // While the parent held a write end, read could never report end of file after Xvfb died.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    error_ = std::string("fork: ") + std::strerror(errno);
    return false;
  }

  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (number.find('\n') == std::string::npos) {
    // Recomputed on each pass, so a number arriving in pieces cannot stretch the total wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    pollfd wait{fds[0], POLLIN, 0};
    if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0) {
      error_ = "Xvfb did not report a display in time";
      break;
    }
    char buffer[32];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) {
      error_ = "Xvfb exited before it was ready";
      break;
    }
    number.append(buffer, static_cast<size_t>(got));
  }
  close(fds[0]);
  // Only the newline proves the number is complete; "12" could be the start of "120".
  if (number.find('\n') == std::string::npos) {
    Stop();
    return false;
  }
  display_ = ":" + number.substr(0, number.find('\n'));
  return true;
}

PrivateXServer::~PrivateXServer() {
  Stop();
}

void PrivateXServer::Stop() {
  // Also makes a second call harmless: kill with -1 would signal every process this user may
  // signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  for (int i = 0; i < 100; ++i) {  // up to two seconds, then no more patience
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid_, SIGKILL);
  // May block, since SIGKILL cannot be ignored, and it keeps the child from staying a zombie.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace orbelia::test
