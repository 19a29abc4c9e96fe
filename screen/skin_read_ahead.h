// The last player's skin read ahead. At start the skin the last player left is known from the
// store long before the player window applies it: while the windows are built, one thread
// checks its pictures as applying it begins, and another decodes the backgrounds it gives the
// player and the main window, the largest pictures it brings.
#pragma once

#include <QImage>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "skins/apply/checked_skin.h"

namespace orbelia {

class SkinReadAhead {
 public:
  using Decodes = std::map<std::filesystem::path, std::shared_future<QImage>>;

  // Starts reading the skin in `folder`. The player window's background decodes at once; the
  // main window's waits for DecodeTheRest(): that window shows after the player window, and
  // until that one is drawn a second core is better spent on it.
  explicit SkinReadAhead(std::filesystem::path folder);
  SkinReadAhead(const SkinReadAhead&) = delete;
  SkinReadAhead& operator=(const SkinReadAhead&) = delete;
  ~SkinReadAhead();

  // The skin in `folder` read and checked (CheckSkin), waited for and handed over once; nothing
  // for another folder or a second time.
  std::optional<CheckedSkin> TakeCheckedSkin(const std::filesystem::path& folder);

  // The picture being decoded from `file`, handed over once; invalid when none is. Waiting for
  // one that waits for DecodeTheRest() starts its decoding.
  std::shared_future<QImage> Take(const std::filesystem::path& file);

  // Lets the pictures after the first one decode.
  void DecodeTheRest();

 private:
  struct Gate;

  std::filesystem::path folder_;
  std::future<CheckedSkin> checking_;
  std::shared_ptr<Gate> rest_;
  std::promise<Decodes> found_;
  std::future<Decodes> reading_;
  std::optional<Decodes> decodes_;
  std::thread worker_;
};

}  // namespace orbelia
