// What a skin brings besides the three windows its skin.all describes: the preview the settings
// window shows for it, the about window's look (its background, and the close button of the main
// window) and the windows' titles in the skin's language. Applied after each skin, and once for
// the built-in look.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>

namespace orbelia {

class TForm1;
class TFormInfo;
class TFormUser;
class TFrmSet;

// Picture files a skin folder may hold beside skin.all.
inline constexpr const char* kSkinPreviewFile = "Preview.png";
inline constexpr const char* kSkinAboutFile = "ImageInfoBgn.png";

// The language a skin's header names ("Language=en" or "=pl"); the system's when it names none
// or there is no skin.
bool SkinSpeaksEnglish(const std::filesystem::path& folder);

// What the preview place shows: `preview` scaled into `size` with its shape kept, on a neutral
// ground; without a preview, a neutral placeholder.
QImage PreviewPicture(const QImage& preview, QSize size);

class SkinExtras {
 public:
  // Everything given must outlive this. At start the player window comes first; the other
  // windows join with AddWindows.
  explicit SkinExtras(TFormUser& players);
  ~SkinExtras();
  void AddWindows(TForm1& main, TFrmSet& settings, TFormInfo& about);

  // `folder` is the skin's folder, empty for the built-in look: to the windows there are.
  void Apply(const std::filesystem::path& folder);

 private:
  class PreviewPainter;

  TForm1* main_ = nullptr;
  TFrmSet* settings_ = nullptr;
  TFormUser& players_;
  TFormInfo* about_ = nullptr;
  std::unique_ptr<PreviewPainter> preview_;
};

}  // namespace orbelia
