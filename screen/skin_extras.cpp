#include "screen/skin_extras.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>

#include "controls/vt_png_button.h"
#include "players/window/player_window.h"
#include "screen/about_window.h"
#include "screen/help_window.h"
#include "screen/main_window.h"
#include "screen/settings_window.h"
#include "screen/window_titles.h"
#include "skins/apply/skin_pass.h"
#include "skins/skin_file.h"

namespace orbelia {

namespace fs = std::filesystem;

namespace {

constexpr QColor kGround(32, 32, 38);
constexpr QColor kPlaceholderTop(62, 62, 70);
constexpr QColor kPlaceholderBottom(40, 40, 46);
constexpr QColor kPlaceholderInk(112, 112, 124);

std::optional<bool> HeaderLanguage(const fs::path& folder) {
  std::error_code error;
  const fs::path file = folder / "skin.all";
  if (folder.empty() || !fs::is_regular_file(file, error)) return std::nullopt;
  try {
    for (const std::string& line : skin::ReadSkinFile(file).header) {
      if (line == "Language=en") return true;
      if (line == "Language=pl") return false;
    }
  } catch (const std::exception&) {
    // A skin.all that cannot be read names no language; applying it reports the fault.
  }
  return std::nullopt;
}

// A picture the skin's folder holds under that name, read as any picture a skin names (a link
// out of the folder gives none).
QImage FolderPicture(const fs::path& folder, const char* name) {
  if (folder.empty()) return {};
  return ReadSkinPicture(skin::SkinFilePath(folder, name).value_or(fs::path()));
}

// A picture frame with a hill and a sun: "no picture here", in any language.
void PaintPlaceholder(QPainter& p, const QRectF& box) {
  QLinearGradient ground(box.topLeft(), box.bottomLeft());
  ground.setColorAt(0, kPlaceholderTop);
  ground.setColorAt(1, kPlaceholderBottom);
  p.fillRect(box, ground);
  const qreal side = std::min(box.width(), box.height()) * 0.42;
  const QRectF icon(box.center() - QPointF(side * 0.65, side / 2), QSizeF(side * 1.3, side));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kPlaceholderInk, std::max<qreal>(1.5, side / 18)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(icon, side / 10, side / 10);
  QPainterPath hill;
  hill.moveTo(icon.left() + icon.width() * 0.1, icon.bottom() - icon.height() * 0.15);
  hill.lineTo(icon.left() + icon.width() * 0.42, icon.top() + icon.height() * 0.4);
  hill.lineTo(icon.left() + icon.width() * 0.62, icon.top() + icon.height() * 0.62);
  hill.lineTo(icon.left() + icon.width() * 0.74, icon.top() + icon.height() * 0.5);
  hill.lineTo(icon.right() - icon.width() * 0.1, icon.bottom() - icon.height() * 0.15);
  hill.closeSubpath();
  p.setBrush(kPlaceholderInk);
  p.setPen(Qt::NoPen);
  p.drawPath(hill);
  p.drawEllipse(QPointF(icon.left() + icon.width() * 0.74, icon.top() + icon.height() * 0.28),
                side / 11, side / 11);
}

}  // namespace

bool SkinSpeaksEnglish(const fs::path& folder) {
  return HeaderLanguage(folder).value_or(HelpWindow::English());
}

QImage PreviewPicture(const QImage& preview, QSize size) {
  if (size.isEmpty()) return {};
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&out);
  if (preview.isNull()) {
    PaintPlaceholder(p, QRectF(out.rect()));
    return out;
  }
  out.fill(kGround);
  const QSize fitted = preview.size().scaled(size, Qt::KeepAspectRatio);
  const QRect place(
      QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(place, preview);
  return out;
}

// Paints the preview into the settings window's SkinScreenShot before the control paints itself.
// A picture the skin's skin.all gives the control covers it; the control itself stays as the
// skin left it.
class SkinExtras::PreviewPainter : public QObject {
 public:
  explicit PreviewPainter(QLabel* place) : place_(place) {
    if (place_) place_->installEventFilter(this);
  }
  // The picture is read when the control first paints: the settings window is seldom open.
  void Show(std::function<QImage()> preview) {
    load_ = std::move(preview);
    preview_ = {};
    shown_ = {};
    if (place_) place_->update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == place_ && event->type() == QEvent::Paint && place_->pixmap().isNull()) {
      if (load_) preview_ = std::exchange(load_, nullptr)();
      if (shown_.size() != place_->size()) shown_ = PreviewPicture(preview_, place_->size());
      QPainter(place_).drawImage(0, 0, shown_);
    }
    return false;
  }

 private:
  QPointer<QLabel> place_;
  std::function<QImage()> load_;  // set until the preview is read
  QImage preview_;
  QImage shown_;  // the preview at the control's size
};

SkinExtras::SkinExtras(TFormUser& players) : players_(players) {}

SkinExtras::~SkinExtras() = default;

void SkinExtras::AddWindows(TForm1& main, TFrmSet& settings, TFormInfo& about) {
  main_ = &main;
  settings_ = &settings;
  about_ = &about;
  preview_ = std::make_unique<PreviewPainter>(
      qobject_cast<QLabel*>(settings.Control(QStringLiteral("SkinScreenShot"))));
}

void SkinExtras::Apply(const fs::path& folder) {
  const WindowTitles titles = WindowTitlesIn(SkinSpeaksEnglish(folder));
  players_.setWindowTitle(titles.players);
  if (!main_) return;

  preview_->Show([folder] { return FolderPicture(folder, kSkinPreviewFile); });

  // The about window has no part in skin.all: its background comes from the folder, its close
  // button looks like the main window's.
  const auto* close = qobject_cast<const TVtPngButton*>(main_->Control(QStringLiteral("BtnClose")));
  about_->Wear([folder] { return FolderPicture(folder, kSkinAboutFile); }, close);

  settings_->setWindowTitle(titles.settings);
  about_->setWindowTitle(titles.about);
}

}  // namespace orbelia
