/*
 * Applies a skin folder's skin.all to panels that are already built and returns the header lines.
 * One SkinPass serves all three panels, reaching their widgets through callbacks and writing the
 * board area into the shared frame variable. The message texts, the board's bevel and the picture
 * marks follow once the pass is done.
 */
#include "editor/editor_skin_loader.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>

#include "editor/board_bevel.h"
#include "editor/board_fit.h"
#include "editor/design_panels.h"
#include "editor/skin_picture_mark.h"
#include "skins/apply/skin_messages.h"
#include "skins/apply/skin_pass.h"
#include "skins/skin_file.h"

namespace orbelia::editor {

namespace {

// Counted over the file's header lines, so an author is accepted at indexes 0 to 4.
constexpr size_t kAuthorLines = 5;
constexpr qsizetype kMaxAuthor = 255;

bool SameName(std::string_view a, const QString& b) {
  return QString::fromStdString(std::string(a)).compare(b, Qt::CaseInsensitive) == 0;
}

// Searches main, player, then settings, and the first match wins. Unlike DesignPanel::Find it
// ignores case.
QWidget* FindIgnoringCase(const DesignPanels& panels, std::string_view name) {
  for (const DesignPanel* panel : panels.all())
    for (const DesignControl& c : panel->controls)
      if (SameName(name, c.widget->objectName())) return c.widget;
  return nullptr;
}

bool NamesPicture(const std::string& key) {
  return key == "Image" || key == "ImageRuler" || key == "ImageThumb";
}

void SetPixmap(QLabel* label, const QImage& picture) {
  if (label) label->setPixmap(QPixmap::fromImage(picture));
}

// Slots 1..15 of [Messages] replace those lines of the memo; other slots are passed over.
void ApplyMessages(const skin::SkinFile& file, QPlainTextEdit& memo) {
  // Splitting keeps empty lines, and the padding guarantees that lines[slot - 1] exists for slots
  // up to 15. Lines beyond that are kept.
  QStringList lines = memo.toPlainText().split(QLatin1Char('\n'));
  while (lines.size() < kMessageLines) lines << QString();
  bool changed = false;
  for (const skin::SkinSection& section : file.sections) {
    if (section.header != "[Messages]") continue;
    for (const auto& [key, value] : section.entries) {
      if (key.empty()) continue;
      const int slot = skin::ParseSkinInteger(key);  // the pass has refused what is no number
      // Key "15" writes index 14, while "0" and "16" are skipped. If a slot occurs twice, the
      // later entry wins.
      if (slot < 1 || slot > kMessageLines) continue;
      lines[slot - 1] = QString::fromStdString(value);
      changed = true;
    }
  }
  // setPlainText also clears the undo history, so a skin without messages leaves the memo
  // untouched.
  if (changed) memo.setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace

LoadedSkinHeader LoadSkinIntoPanels(const std::filesystem::path& folder, DesignPanels& panels) {
  const skin::SkinFile file = skin::ReadSkinFile(folder / "skin.all");

  LoadedSkinHeader header;
  for (size_t i = 0; i < file.header.size(); ++i) {
    const std::string& line = file.header[i];
    // Only the first such line within the limit counts. Later ones are dropped rather than added
    // to otherHeader, because this branch takes them all.
    if (line.starts_with("Autor=")) {
      if (i < kAuthorLines && !header.author)
        header.author = QString::fromStdString(line.substr(6)).left(kMaxAuthor);
    } else if (!line.empty() && !line.starts_with("Version=")) {
      header.otherHeader.push_back(line);
    }
  }

  SkinMessages messages;
  // Starts from the board's present area, so a skin that sets no board leaves frame equal to
  // frameBefore.
  QRect frame = [&] {
    const skin::Rect r = SkinBoardOfBevel(
        {panels.board->x(), panels.board->y(), panels.board->width(), panels.board->height()});
    return QRect(r.x, r.y, r.width, r.height);
  }();
  const QRect frameBefore = frame;
  SkinPass pass(file, folder, messages, frame);
  pass.SetEditorKeys(true);
  // A skin whose pictures would take too much is refused before the panels change.
  pass.CheckPictures(
      {&skin::MainWindowTable(), &skin::PlayerWindowTable(), &skin::SettingsWindowTable()});
  for (const DesignPanel* panel : panels.all()) {
    SkinWindow window;
    window.table = panel->table;
    window.control = [panel](const QString& name) { return panel->Find(name); };
    window.setBackground = [panel](const QImage& picture) {
      SetPixmap(panel->background, picture);
    };
    window.setPicture = [&panels](std::string_view name, const QImage& picture) {
      // Any name other than "ImageQuad" lands on the balls' picture.
      SetPixmap(name == "ImageQuad" ? panels.imageQuad : panels.imageStart, picture);
      return true;
    };
    // [Board] sets the frame in each pass, to the same values.
    pass.Apply(window);
  }
  // Must follow the pass, which has by then refused message keys that are not numbers.
  ApplyMessages(file, *panels.memo);

  if (frame != frameBefore) {
    const skin::Rect bevel =
        BevelOfSkinBoard({frame.x(), frame.y(), frame.width(), frame.height()});
    panels.board->setGeometry(bevel.x, bevel.y, bevel.width, bevel.height);
  }

  // Pictures the skin names go back into it when saved.
  for (const skin::SkinSection& section : file.sections) {
    // A section without entries is skipped too, since none_of is true for an empty range.
    if (std::none_of(section.entries.begin(), section.entries.end(),
                     [](const auto& entry) { return NamesPicture(entry.first); }))
      continue;
    if (QWidget* w = FindIgnoringCase(panels, section.name)) MarkSkinPicture(*w);
  }
  return header;
}

}  // namespace orbelia::editor
