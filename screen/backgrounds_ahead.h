// A skin's window backgrounds decoded ahead. At start the skin the last player left is known
// from the store long before the player window applies it, and its backgrounds are the largest
// pictures it brings: they decode on threads of their own while the windows are built.
#pragma once

#include <QImage>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <thread>

namespace orbelia {

class BackgroundsAhead {
 public:
  using Decodes = std::map<std::filesystem::path, std::shared_future<QImage>>;

  // Reads the skin in `folder` and decodes the backgrounds it gives the player and the main
  // window, in that order, on one thread of its own: the windows are built on the other core.
  explicit BackgroundsAhead(std::filesystem::path folder);
  BackgroundsAhead(const BackgroundsAhead&) = delete;
  BackgroundsAhead& operator=(const BackgroundsAhead&) = delete;
  ~BackgroundsAhead();

  // The picture being decoded from `file`, handed over once; invalid when none is.
  std::shared_future<QImage> Take(const std::filesystem::path& file);

 private:
  std::promise<Decodes> found_;
  std::future<Decodes> reading_;
  std::optional<Decodes> decodes_;
  std::thread worker_;
};

}  // namespace orbelia
