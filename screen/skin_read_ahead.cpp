#include "screen/skin_read_ahead.h"

#include <QRect>
#include <algorithm>
#include <atomic>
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

// The backgrounds the skin gives the player and the main window, in that order.
std::vector<std::filesystem::path> BackgroundFiles(const SkinPass& pass) {
  std::vector<std::filesystem::path> files;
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
      fileRead_(fileReading_.get_future().share()),
      reading_(found_.get_future()) {
  worker_ = std::thread([this, folder = std::move(folder)] { Read(folder); });
  if (toolkit == Toolkit::kStarted) ToolkitStarted();
}

void SkinReadAhead::Read(const std::filesystem::path& folder) {
  std::vector<std::pair<std::filesystem::path, std::promise<QImage>>> pictures;
  Decodes decodes;
  // Read once, for the check too.
  std::shared_ptr<const skin::SkinFile> skinFile;
  try {
    skinFile = std::make_shared<const skin::SkinFile>(skin::ReadSkinFile(folder / "skin.all"));
  } catch (...) {
    // A skin that cannot be read is reported when it is applied; nothing is decoded ahead.
    fileReading_.set_exception(std::current_exception());
  }
  if (skinFile) {
    fileReading_.set_value(skinFile);
    try {
      SkinMessages messages;
      QRect frame;
      const SkinPass pass(*skinFile, folder, messages, frame);
      // A picture of another kind has its header read by the toolkit's readers.
      if (!pass.BackgroundsNamedPng({&skin::PlayerWindowTable(), &skin::MainWindowTable()}))
        toolkit_->Wait();
      if (!stop_)
        for (std::filesystem::path& background : BackgroundFiles(pass))
          pictures.emplace_back(std::move(background), std::promise<QImage>());
    } catch (const std::exception&) {
      // Its pictures are judged when it is applied; nothing is decoded ahead.
    }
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
    CheckedSkin check;
    try {
      check = CheckSkin(folder_, fileRead_.get());
    } catch (...) {
      check.failure = std::current_exception();  // what reading it threw
    }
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
