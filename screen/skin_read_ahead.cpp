#include "screen/skin_read_ahead.h"

#include <QRect>
#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>
#include <vector>

#include "skins/apply/skin_messages.h"
#include "skins/apply/skin_pass.h"
#include "skins/apply/skin_pictures.h"
#include "skins/window_tables.h"

namespace orbelia {

namespace {

// The backgrounds the skin in `folder` gives the player and the main window, in that order.
std::vector<std::filesystem::path> BackgroundFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  try {
    const skin::SkinFile file = skin::ReadSkinFile(folder / "skin.all");
    SkinMessages messages;
    QRect frame;
    const SkinPass pass(file, folder, messages, frame);
    for (const skin::WindowTable* table : {&skin::PlayerWindowTable(), &skin::MainWindowTable()}) {
      std::filesystem::path background = pass.BackgroundFile(*table);
      if (!background.empty() && std::find(files.begin(), files.end(), background) == files.end())
        files.push_back(std::move(background));
    }
  } catch (const std::exception&) {
    // A skin that cannot be read is reported when it is applied; nothing is decoded ahead.
  }
  return files;
}

}  // namespace

// Opened any number of times, from any thread; waiting ends once it is open.
struct SkinReadAhead::Gate {
  void Open() {
    open = true;
    open.notify_all();
  }
  void Wait() { open.wait(false); }

  std::atomic<bool> open = false;
};

SkinReadAhead::SkinReadAhead(std::filesystem::path folder)
    : folder_(folder),
      checking_(std::async(std::launch::async, [folder] { return CheckSkin(folder); })),
      rest_(std::make_shared<Gate>()),
      reading_(found_.get_future()),
      worker_([this, folder = std::move(folder)] {
        std::vector<std::pair<std::filesystem::path, std::promise<QImage>>> pictures;
        Decodes decodes;
        for (std::filesystem::path& file : BackgroundFiles(folder)) {
          pictures.emplace_back(std::move(file), std::promise<QImage>());
          std::shared_future<QImage> decoded = pictures.back().second.get_future().share();
          // Whoever needs a later picture before its turn opens the gate and waits for it.
          if (pictures.size() > 1)
            decoded = std::async(std::launch::deferred, [rest = rest_, decoded] {
                        rest->Open();
                        return decoded.get();
                      }).share();
          decodes[pictures.back().first] = std::move(decoded);
        }
        // Each picture can be taken as soon as it is decoded.
        found_.set_value(std::move(decodes));
        for (size_t i = 0; i < pictures.size(); ++i) {
          if (i == 1) rest_->Wait();
          pictures[i].second.set_value(ReadSkinBackgroundAhead(pictures[i].first));
        }
      }) {}

SkinReadAhead::~SkinReadAhead() {
  rest_->Open();
  worker_.join();
}

std::optional<CheckedSkin> SkinReadAhead::TakeCheckedSkin(const std::filesystem::path& folder) {
  if (folder != folder_ || !checking_.valid()) return std::nullopt;
  return checking_.get();
}

void SkinReadAhead::DecodeTheRest() {
  rest_->Open();
}

std::shared_future<QImage> SkinReadAhead::Take(const std::filesystem::path& file) {
  if (!decodes_) decodes_ = reading_.get();
  const auto found = decodes_->find(file);
  if (found == decodes_->end()) return {};
  std::shared_future<QImage> decoding = std::move(found->second);
  decodes_->erase(found);
  return decoding;
}

}  // namespace orbelia
