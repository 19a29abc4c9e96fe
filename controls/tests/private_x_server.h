#pragma once

#include <sys/types.h>
#include <string>

namespace orbelia::test {

// An Xvfb of our own on a display number it picks itself (-displayfd), so parallel test runs
// never share or wait for a display. Stopped, and killed if it must be, on destruction.
class PrivateXServer {
 public:
  PrivateXServer() = default;
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;
  ~PrivateXServer();

  static bool Installed();
  // Waits at most timeoutMs for the server to accept connections.
  bool Start(int width, int height, int timeoutMs);
  const std::string& Display() const { return display_; }
  const std::string& Error() const { return error_; }

 private:
  void Stop();

  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace orbelia::test
