// The system's font configuration, read on a second thread while the toolkit starts: reading it
// takes about 5 ms, and the toolkit would otherwise read it on the main thread when the first
// window lays out its first text, just before that window shows.
#pragma once

#include <thread>

namespace orbelia {

class EarlyFontConfig {
 public:
  EarlyFontConfig();
  ~EarlyFontConfig();  // waits for the reading to end
  EarlyFontConfig(const EarlyFontConfig&) = delete;
  EarlyFontConfig& operator=(const EarlyFontConfig&) = delete;

 private:
  std::thread reading_;
};

}  // namespace orbelia
