#include "screen/skin_read_ahead.h"

#include <QRect>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <utility>
#include <vector>

#include "controls/bit_to_frm.h"
#include "players/player_roster.h"
#include "players/store_layout.h"
#include "players/user_store.h"
#include "skins/apply/png_background.h"
#include "skins/apply/skin_messages.h"
#include "skins/apply/skin_pass.h"
#include "skins/apply/skin_pictures.h"
#include "skins/window_tables.h"

namespace orbelia {

namespace {

bool EndsWithPng(std::string_view name) {
  if (name.size() < 4) return false;
  std::string suffix(name.substr(name.size() - 4));
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return suffix == ".png";
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Whether every picture the skin names for the player and main windows' backgrounds is a PNG:
// their headers are then read without the toolkit's image readers.
bool BackgroundsArePng(const skin::SkinFile& file) {
  for (const skin::SkinSection& section : file.sections) {
    const bool background = SameName(section.name, skin::PlayerWindowTable().background) ||
                            SameName(section.name, skin::MainWindowTable().background);
    if (!background) continue;
    for (const auto& [key, value] : section.entries)
      if (key == "Image" && !EndsWithPng(value)) return false;
  }
  return true;
}

// The backgrounds the skin gives the player and the main window, in that order.
std::vector<std::filesystem::path> BackgroundFiles(const skin::SkinFile& file,
                                                   const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  SkinMessages messages;
  QRect frame;
  const SkinPass pass(file, folder, messages, frame);
  for (const skin::WindowTable* table : {&skin::PlayerWindowTable(), &skin::MainWindowTable()}) {
    std::filesystem::path background = pass.BackgroundFile(*table);
    if (!background.empty() && std::find(files.begin(), files.end(), background) == files.end())
      files.push_back(std::move(background));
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

SkinReadAhead::SkinReadAhead(std::filesystem::path folder, Toolkit toolkit)
    : folder_(folder),
      toolkit_(std::make_shared<Gate>()),
      rest_(std::make_shared<Gate>()),
      reading_(found_.get_future()) {
  worker_ = std::thread([this, folder = std::move(folder)] { Read(folder); });
  if (toolkit == Toolkit::kStarted) ToolkitStarted();
}

void SkinReadAhead::Read(const std::filesystem::path& folder) {
  std::vector<std::pair<std::filesystem::path, std::promise<QImage>>> pictures;
  Decodes decodes;
  try {
    const skin::SkinFile file = skin::ReadSkinFile(folder / "skin.all");
    // A picture of another kind has its header read by the toolkit's readers.
    if (!BackgroundsArePng(file)) toolkit_->Wait();
    if (!stop_)
      for (std::filesystem::path& background : BackgroundFiles(file, folder))
        pictures.emplace_back(std::move(background), std::promise<QImage>());
  } catch (const std::exception&) {
    // A skin that cannot be read is reported when it is applied; nothing is decoded ahead.
  }
  for (auto& [file, promise] : pictures) {
    std::shared_future<QImage> decoded = promise.get_future().share();
    // Whoever needs a later picture before its turn opens the gate and waits for it.
    if (!decodes.empty())
      decoded = std::async(std::launch::deferred, [rest = rest_, decoded] {
                  rest->Open();
                  return decoded.get();
                }).share();
    decodes[file] = std::move(decoded);
  }
  // Each picture can be taken as soon as it is decoded.
  found_.set_value(std::move(decodes));
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (i == 1) rest_->Wait();
    QImage picture;
    if (!stop_) picture = DecodePngBackground(pictures[i].first);
    if (picture.isNull()) {
      // Not a PNG libpng alone reads as the toolkit does: the toolkit's readers, once they may.
      toolkit_->Wait();
      if (!stop_) picture = ReadSkinBackground(pictures[i].first);
    }
    WorkOutWindowShapeAhead(picture);
    pictures[i].second.set_value(std::move(picture));
  }
}

SkinReadAhead::~SkinReadAhead() {
  // Pictures still to be decoded are not: the workers stop at their next step.
  stop_ = true;
  toolkit_->Open();
  rest_->Open();
  worker_.join();
  if (checker_.joinable()) checker_.join();
}

void SkinReadAhead::ToolkitStarted() {
  if (checking_.valid()) return;
  std::promise<CheckedSkin> checked;
  checking_ = checked.get_future();
  checker_ = std::thread([this, checked = std::move(checked)]() mutable {
    CheckedSkin check = CheckSkin(folder_);
    std::vector<std::filesystem::path> pictures;
    if (!check.failure) {
      // Where the pass will find them; the check has already found each name's file.
      SkinMessages messages;
      QRect frame;
      const SkinPass pass(*check.file, folder_, messages, frame, check.checks);
      for (const char* glyph : {"GlyphUp", "GlyphDown"})
        for (std::filesystem::path& file : pass.ButtonPictures(skin::PlayerWindowTable(), glyph))
          if (std::find(pictures.begin(), pictures.end(), file) == pictures.end())
            pictures.push_back(std::move(file));
    }
    checked.set_value(std::move(check));
    // Decoded as the buttons read them (skins/shared_pictures.h): each button then finds its
    // picture decoded. What the window does not show goes with the next skin's tidying.
    for (const std::filesystem::path& file : pictures) {
      if (stop_ || drawn_) break;
      ReadSkinPicture(file, SkinPictureFormat::Png);
    }
  });
  toolkit_->Open();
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

const SkinEntry* LastPlayersSkin(UserStore& store, const std::vector<SkinEntry>& skins) {
  // The skin the player window will apply for the last player, as far as the store tells it
  // without the rules that choose one for a player who has none.
  std::optional<StoreKey> program = store.OpenKey(kProgramKey, false);
  if (!program) return nullptr;
  const std::optional<int32_t> last = program->TryReadInteger("LastUser");
  std::optional<StoreKey> player = store.OpenKey(
      PlayerKey(last && *last >= 1 && *last <= PlayerRoster::kGuestSlot ? *last : 1), false);
  if (!player) return nullptr;
  const std::optional<StoredValue> name = player->ReadValue("UserSkinName");
  const auto* text = name ? std::get_if<std::string>(&*name) : nullptr;
  if (!text) return nullptr;
  const QString wanted = QString::fromStdString(*text);
  for (const SkinEntry& entry : skins)
    if (entry.name == wanted) return &entry;
  return nullptr;
}

}  // namespace orbelia
