#include "screen/backgrounds_ahead.h"

#include <QRect>
#include <algorithm>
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

BackgroundsAhead::BackgroundsAhead(std::filesystem::path folder)
    : reading_(found_.get_future()), worker_([this, folder = std::move(folder)] {
        std::vector<std::pair<std::filesystem::path, std::promise<QImage>>> pictures;
        Decodes decodes;
        for (std::filesystem::path& file : BackgroundFiles(folder)) {
          pictures.emplace_back(std::move(file), std::promise<QImage>());
          decodes[pictures.back().first] = pictures.back().second.get_future().share();
        }
        // Each picture can be taken as soon as it is decoded.
        found_.set_value(std::move(decodes));
        for (auto& [file, picture] : pictures) picture.set_value(ReadSkinBackground(file));
      }) {}

BackgroundsAhead::~BackgroundsAhead() {
  worker_.join();
}

std::shared_future<QImage> BackgroundsAhead::Take(const std::filesystem::path& file) {
  if (!decodes_) decodes_ = reading_.get();
  const auto found = decodes_->find(file);
  if (found == decodes_->end()) return {};
  std::shared_future<QImage> decoding = std::move(found->second);
  decodes_->erase(found);
  return decoding;
}

}  // namespace orbelia
