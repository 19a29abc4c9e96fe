// The last player's skin read ahead. At start the skin the last player left is known from the
// store long before the player window applies it: while the toolkit starts and the windows are
// built, one thread checks its pictures as applying it begins, and another decodes the
// backgrounds it gives the player and the main window, the largest pictures it brings.
#pragma once

#include <QImage>
#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "skins/apply/checked_skin.h"
#include "skins/skin_list.h"

namespace orbelia {

class UserStore;

class SkinReadAhead {
 public:
  using Decodes = std::map<std::filesystem::path, std::shared_future<QImage>>;
  // Whether the toolkit (the application object) exists yet. Before it does, only what needs
  // none of its image readers is done: the skin's file read, PNG headers and PNG backgrounds of
  // the common kind decoded with libpng; the rest waits for ToolkitStarted().
  enum class Toolkit { kStarted, kStarting };

  // Starts reading the skin in `folder`. The player window's background decodes at once; the
  // main window's waits for DecodeTheRest(): that window shows after the player window, and
  // until that one is drawn a second core is better spent on it.
  explicit SkinReadAhead(std::filesystem::path folder, Toolkit toolkit = Toolkit::kStarted);
  SkinReadAhead(const SkinReadAhead&) = delete;
  SkinReadAhead& operator=(const SkinReadAhead&) = delete;
  ~SkinReadAhead();

  // The application object exists: the check of the skin's pictures begins, and what waited for
  // the toolkit's readers goes on.
  void ToolkitStarted();

  // The skin in `folder` read and checked (CheckSkin), waited for and handed over once; nothing
  // for another folder, a second time or before ToolkitStarted().
  std::optional<CheckedSkin> TakeCheckedSkin(const std::filesystem::path& folder);

  // The picture being decoded from `file`, handed over once; invalid when none is. Waiting for
  // one that waits for DecodeTheRest() starts its decoding.
  std::shared_future<QImage> Take(const std::filesystem::path& file);

  // Lets the pictures after the first one decode.
  void DecodeTheRest();

  // The player window has been drawn: the button pictures it showed are taken, and the thread
  // that checked the skin decodes no more of them ahead. Until then it decodes, once the check
  // is handed over, the pictures the player window's buttons show first (up, then down).
  void PlayerWindowDrawn() { drawn_ = true; }

  const std::filesystem::path& folder() const { return folder_; }

 private:
  struct Gate;
  void Read(const std::filesystem::path& folder);  // the worker

  std::filesystem::path folder_;
  std::future<CheckedSkin> checking_;
  std::thread checker_;
  std::atomic<bool> drawn_ = false;
  std::shared_ptr<Gate> toolkit_;
  std::shared_ptr<Gate> rest_;
  std::atomic<bool> stop_ = false;
  // The skin's file as the worker read it, or what reading it threw.
  std::promise<std::shared_ptr<const skin::SkinFile>> fileReading_;
  std::shared_future<std::shared_ptr<const skin::SkinFile>> fileRead_;
  std::promise<Decodes> found_;
  std::future<Decodes> reading_;
  std::optional<Decodes> decodes_;
  std::thread worker_;
};

// The listed skin the store names as the last player's (UserSkinName), as far as the store tells
// it without the rules that choose one for a player who has none; null when it names none of
// `skins`. Reads only.
const SkinEntry* LastPlayersSkin(UserStore& store, const std::vector<SkinEntry>& skins);

}  // namespace orbelia
