/*
 * Builds one panel for each of three window tables and a fourth for the message texts, all as
 * children of one host widget. BuildDesignPanels initialises the built-in look first, because
 * BuildPanel loads pictures from it while creating labels. BuildPanel returns its own panel but
 * also writes the shared board and held-picture pointers into the DesignPanels it is given.
 * Afterwards widgets are found by object name and panels by the address of their table.
 */
#include "editor/design_panels.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include "assets/builtin_control_look.h"
#include "assets/builtin_look.h"
#include "editor/board_bevel.h"
#include "editor/board_fit.h"
#include "skins/control_builder.h"
#include "skins/table_skin.h"

namespace orbelia::editor {

namespace {

using skin::ControlKind;

QRect ToQRect(const skin::Rect& r) {
  return QRect(r.x, r.y, r.width, r.height);
}

// The label takes its size from the picture; one that fails to load has size 0 by 0 and leaves an
// empty label. The panel owns the label.
QLabel* HeldPicture(QWidget& panel, const QString& name, QStringView lookPicture) {
  auto* label = new QLabel(&panel);
  label->setObjectName(name);
  const QImage picture(look::picturePath(lookPicture));
  label->setPixmap(QPixmap::fromImage(picture));
  label->setGeometry(QRect(QPoint(0, 0), picture.size()));
  label->hide();  // chosen from the control list; the game shows them in the board
  return label;
}

DesignPanel BuildPanel(QWidget& host, const skin::WindowTable& table, int top,
                       DesignPanels& panels) {
  DesignPanel result;
  // Keeps the address, not a copy: PanelOf compares it, so the table must outlive the panel.
  result.table = &table;
  result.panel = new QWidget(&host);
  result.panel->setObjectName(QString::fromLatin1(table.name));
  result.panel->setGeometry(5, top, kPanelWidth, kPanelHeight);
  result.panel->setAutoFillBackground(true);

  // The window's background is a picture like any other here: it can be moved and replaced.
  result.background = new QLabel(result.panel);
  result.background->setObjectName(QString::fromLatin1(table.background));
  result.background->setGeometry(0, 0, table.width, table.height);
  // QLabel centres vertically by default; top left keeps a picture of another size anchored at the
  // window's origin.
  result.background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  result.background->setPixmap(
      QPixmap::fromImage(QImage(look::picturePath(QString::fromLatin1(table.background)))));
  result.controls.push_back({result.background, ControlKind::Picture});

  // Compares addresses, so a copy of the main table would not count as the main window.
  const bool main = &table == &skin::MainWindowTable();
  if (main) {
    panels.imageBoard = new QLabel(result.panel);
    panels.imageBoard->setObjectName(QStringLiteral("ImageBoard"));
    // Lets mouse events through to whatever lies beneath the preview. The label is also left out
    // of the controls list, so it is not offered as a control.
    panels.imageBoard->setAttribute(Qt::WA_TransparentForMouseEvents);
    panels.imageQuad = HeldPicture(*result.panel, QStringLiteral("ImageQuad"), look::kCellTile);
    panels.imageStart = HeldPicture(*result.panel, QStringLiteral("ImageStart"), look::kBallStrip);
    result.controls.push_back({panels.imageQuad, ControlKind::Picture});
    result.controls.push_back({panels.imageStart, ControlKind::Picture});
  }

  for (const skin::ControlSpec& spec : table.controls) {
    if (spec.kind == ControlKind::Board) {
      panels.board = new BoardBevel(result.panel);
      // The table gives the board's area, while the widget is the bevel around it, hence the
      // conversion.
      panels.board->setGeometry(ToQRect(BevelOfSkinBoard(spec.place)));
      result.controls.push_back({panels.board, ControlKind::Board});
      continue;
    }
    // Mouse regions and state holders have nothing a skin can set.
    if (!skin::SkinKindOf(spec.kind)) continue;
    QWidget* w = BuildControl(*result.panel, spec, look::builtinControlLook());
    if (!w) continue;
    // Clears the attribute whatever BuildControl left it at, so the control can be picked with the
    // mouse.
    w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    result.controls.push_back({w, spec.kind});
  }
  return result;
}

}  // namespace

QWidget* DesignPanel::Find(const QString& name) const {
  // The match is case-sensitive and stops at direct children, so widgets nested inside a control
  // are not found.
  return panel->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

const DesignPanel* DesignPanels::PanelOf(const skin::WindowTable& table) const {
  // The result points into this DesignPanels object, so it does not carry over to a copy. A table
  // that none of the three panels was built from gives null.
  for (const DesignPanel* p : all())
    if (p->table == &table) return p;
  return nullptr;
}

DesignPanels BuildDesignPanels(QWidget& host) {
  look::initBuiltinLook();
  DesignPanels panels;
  panels.main = BuildPanel(host, skin::MainWindowTable(), 5, panels);
  panels.user = BuildPanel(host, skin::PlayerWindowTable(), 5 + kPanelStride, panels);
  panels.setting = BuildPanel(host, skin::SettingsWindowTable(), 5 + 2 * kPanelStride, panels);

  panels.messagesPanel = new QWidget(&host);
  panels.messagesPanel->setObjectName(QStringLiteral("Panel5"));
  panels.messagesPanel->setGeometry(5, 5 + 3 * kPanelStride, kPanelWidth, kPanelHeight);
  auto* caption = new QLabel(QStringLiteral("Messages:"), panels.messagesPanel);
  caption->setGeometry(87, 184, 200, 20);
  panels.memo = new QPlainTextEdit(panels.messagesPanel);
  panels.memo->setObjectName(QStringLiteral("MemoKom"));
  panels.memo->setGeometry(87, 208, 828, 297);
  panels.memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList lines;
  // Order matters: the skin loader replaces message slot n at line n of this text.
  for (const std::string& text : skin::BuiltinMessages()) lines << QString::fromStdString(text);
  panels.memo->setPlainText(lines.join(QLatin1Char('\n')));
  return panels;
}

}  // namespace orbelia::editor
