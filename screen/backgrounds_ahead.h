// A skin's window backgrounds decoded ahead. At start the skin the last player left is known
// from the store long before the player window applies it, and its backgrounds are the largest
// pictures it brings: they decode on a thread of their own while the windows are built.
#pragma once

#include <QImage>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace orbelia {

class BackgroundsAhead {
 public:
  using Decodes = std::map<std::filesystem::path, std::shared_future<QImage>>;

  // Reads the skin in `folder` and decodes the backgrounds it gives the player and the main
  // window, in that order, on one thread of its own: the windows are built on the other core.
  // The second one waits for DecodeTheRest(): the main window shows after the player window, and
  // until that one is drawn the other core is better spent on it.
  explicit BackgroundsAhead(std::filesystem::path folder);
  BackgroundsAhead(const BackgroundsAhead&) = delete;
  BackgroundsAhead& operator=(const BackgroundsAhead&) = delete;
  ~BackgroundsAhead();

  // The picture being decoded from `file`, handed over once; invalid when none is. Waiting for
  // one that waits for DecodeTheRest() starts its decoding.
  std::shared_future<QImage> Take(const std::filesystem::path& file);

  // Lets the pictures after the first one decode.
  void DecodeTheRest();

 private:
  struct Gate;

  std::shared_ptr<Gate> rest_;
  std::promise<Decodes> found_;
  std::future<Decodes> reading_;
  std::optional<Decodes> decodes_;
  std::thread worker_;
};

}  // namespace orbelia
