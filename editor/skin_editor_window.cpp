/*
 * Lets an author load a skin into live widgets, change them and write them out as a skin folder.
 * LoadSkin fills the design panels and then puts the window's event filter on their controls, so
 * that a press selects and drags a control instead of operating it. Select wraps the chosen
 * control in an InspectedControl for the inspector, whose edits come back through the Changed
 * signal, while drags, arrow keys and the font dialog change the widget directly and refresh the
 * inspector afterwards. These routes meet in SetModified, which drives the title and the question
 * on closing. Save writes the panels through a SkinFolderSave.
 */
#include "editor/skin_editor_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRubberBand>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/board_bevel.h"
#include "editor/board_fit.h"
#include "editor/board_preview.h"
#include "editor/editor_skin_loader.h"
#include "editor/editor_skin_writer.h"
#include "editor/inspected_control.h"
#include "editor/property_inspector.h"
#include "editor/skin_folder_save.h"
#include "editor/skin_name.h"
#include "editor/skin_picture_mark.h"
#include "skins/apply/skin_pass.h"
#include "skins/apply/widget_skin_values.h"
#include "skins/skin_file.h"
#include "skins/skin_list.h"

namespace orbelia::editor {

namespace fs = std::filesystem;

namespace {

const QString kTitle = QStringLiteral("Orbelia - skinmaker 1.0");
constexpr int kColumnWidth = 200;

// The text becomes UTF-8 bytes. FillSkinList stores folders with the reverse conversion, so a
// folder name in UTF-8 survives the trip through the list item.
fs::path PathOf(const QString& text) {
  return fs::path(text.toStdString());
}

// The callbacks keep the bare parent pointer, so they must not outlive that widget. The window
// holds them as its own member, which meets this.
SkinEditorWindow::Dialogs DefaultDialogs(QWidget* parent) {
  SkinEditorWindow::Dialogs d;
  d.confirm = [parent](const QString& text) {
    return QMessageBox::question(parent, kTitle, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
  };
  d.askToSave = [parent](const QString& text) {
    const auto answer = QMessageBox::question(
        parent, kTitle, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Escape counts as Cancel, so it gives -1 and the window stays open.
    return answer == QMessageBox::Save ? 1 : answer == QMessageBox::Discard ? 0 : -1;
  };
  d.inform = [parent](const QString& text) { QMessageBox::information(parent, kTitle, text); };
  d.error = [parent](const QString& text) { QMessageBox::critical(parent, kTitle, text); };
  d.openPicture = [parent](const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
  };
  d.chooseFont = [parent](const QFont& current) -> std::optional<QFont> {
    // On cancel the dialog still returns a font, the initial one, so the flag and not the font
    // tells whether the author chose.
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, current, parent);
    return chosen ? std::optional<QFont>(font) : std::nullopt;
  };
  return d;
}

// The pictures whose change redraws the board preview.
bool ShowsInBoardPreview(const QString& name) {
  return name == QLatin1String("ImageQuad") || name == QLatin1String("ImageBgn") ||
         name == QLatin1String("ImageUBgn") || name == QLatin1String("ImageSBgn");
}

}  // namespace

// Signals are connected after the panels and the right column are built, because the handlers use
// the widgets made there. FitBoard then runs once by hand, so the preview matches the board before
// a skin is loaded.
SkinEditorWindow::SkinEditorWindow(Folders folders, QWidget* parent)
    : QWidget(parent), folders_(std::move(folders)), dialogs_(DefaultDialogs(this)) {
  setObjectName(QStringLiteral("TFormEdytor"));
  resize(1260, 786);
  setMinimumSize(600, 450);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  layout->addWidget(splitter);

  scroll_ = new QScrollArea(splitter);
  scroll_->setObjectName(QStringLiteral("EDPanel"));
  host_ = new QWidget;
  // The fixed size makes the scroll area scroll the host instead of squeezing it: four panel
  // strides below a margin of 5, with 5 more on either side of the panel width.
  host_->setFixedSize(5 + kPanelWidth + 5, 5 + 4 * kPanelStride);
  // A click on the empty design area takes the focus away from the edit boxes, so the arrow keys
  // reach the event filter.
  host_->setFocusPolicy(Qt::ClickFocus);
  host_->installEventFilter(this);
  panels_ = BuildDesignPanels(*host_);
  scroll_->setWidget(host_);
  host_->hide();  // until a skin is loaded

  auto* column = new QWidget(splitter);
  column->setObjectName(QStringLiteral("Panel1"));
  column->setMinimumWidth(120);
  splitter->addWidget(scroll_);
  splitter->addWidget(column);
  splitter->setStretchFactor(0, 1);
  // 1260 - 200 leaves 1060 pixels for the design area, which also has the stretch factor and so
  // takes up later changes of the window's width.
  splitter->setSizes({1260 - kColumnWidth, kColumnWidth});
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(0, 0, 0, 0);
  auto* rightSplitter = new QSplitter(Qt::Vertical, column);
  columnLayout->addWidget(rightSplitter);
  // Panel2 to Panel4 are created as children of the window and looked up below by object name, so
  // the names must match. The splitter then takes them over in that order, which makes Panel3 the
  // one at stretch index 1.
  BuildRightColumn();
  rightSplitter->addWidget(findChild<QWidget*>(QStringLiteral("Panel2")));
  rightSplitter->addWidget(findChild<QWidget*>(QStringLiteral("Panel3")));
  rightSplitter->addWidget(findChild<QWidget*>(QStringLiteral("Panel4")));
  rightSplitter->setStretchFactor(1, 1);
  rightSplitter->setSizes({152, 500, 121});

  // Changes the author makes mark the skin modified where they are made; the fit only follows.
  connect(panels_.board, &BoardBevel::PlaceChanged, this, [this] { FitBoard(); });
  // textChanged also fires when code sets the text, as a load may do, so loading_ holds the mark
  // back. The author box needs no such check, since textEdited comes from typing and not from
  // setText.
  connect(panels_.memo, &QPlainTextEdit::textChanged, this, [this] {
    if (!loading_) SetModified(true);
  });
  connect(author_, &QLineEdit::textEdited, this, [this] { SetModified(true); });
  auto* save = new QShortcut(QKeySequence::Save, this);
  connect(save, &QShortcut::activated, this, [this] { Save(); });

  RemoveUnfinishedSaves(folders_.saveRoot);
  FillSkinList();
  FitBoard();
  UpdateTitle();
  CentreOnScreen();
}

// Uses the window's own size, as the window is not shown yet. With 1920 x 1040 free at (0, 0), the
// 1260 x 786 window goes to (330, 127). With 1024 x 768 free, centring gives (-118, -9), which is
// raised to (0, 0).
void SkinEditorWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QRect frame({}, size());
  frame.moveCenter(area.center());
  // On a screen smaller than the window the title bar stays in reach.
  move(std::max(frame.x(), area.x()), std::max(frame.y(), area.y()));
}

SkinEditorWindow::~SkinEditorWindow() {
  // The inspector is a child widget, deleted by the base class after the members are gone, so it
  // outlives inspected_. Clearing it here keeps the rule that an inspected control stays until the
  // next Clear.
  inspector_->Clear();
  if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
}

// Callbacks left empty are filled from the defaults, since calling an empty std::function throws
// and the callers do not check. A test can thus replace just the ones it needs.
void SkinEditorWindow::SetDialogs(Dialogs dialogs) {
  const Dialogs defaults = DefaultDialogs(this);
  dialogs_ = std::move(dialogs);
  if (!dialogs_.confirm) dialogs_.confirm = defaults.confirm;
  if (!dialogs_.askToSave) dialogs_.askToSave = defaults.askToSave;
  if (!dialogs_.inform) dialogs_.inform = defaults.inform;
  if (!dialogs_.error) dialogs_.error = defaults.error;
  if (!dialogs_.openPicture) dialogs_.openPicture = defaults.openPicture;
  if (!dialogs_.chooseFont) dialogs_.chooseFont = defaults.chooseFont;
}

void SkinEditorWindow::BuildRightColumn() {
  auto* panel2 = new QWidget(this);
  panel2->setObjectName(QStringLiteral("Panel2"));
  auto* layout2 = new QVBoxLayout(panel2);
  layout2->setContentsMargins(0, 0, 0, 0);
  layout2->setSpacing(0);
  auto* caption = new QLabel(QStringLiteral(" Select Skin:"), panel2);
  caption->setStyleSheet(QStringLiteral("font-weight: bold; background: #c0c0c0;"));
  layout2->addWidget(caption);
  listSkin_ = new QListWidget(panel2);
  listSkin_->setObjectName(QStringLiteral("ListSkin"));
  layout2->addWidget(listSkin_);
  // itemClicked reports the author's click but not setCurrentItem, so LoadSkin and Save can move
  // the current row without starting another load.
  connect(listSkin_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { LoadSkin(item->text()); });

  auto* panel3 = new QWidget(this);
  panel3->setObjectName(QStringLiteral("Panel3"));
  auto* layout3 = new QVBoxLayout(panel3);
  layout3->setContentsMargins(0, 0, 0, 0);
  inspector_ = new PropertyInspector(panel3);
  inspector_->setObjectName(QStringLiteral("JInsp"));
  inspector_->SetHooks({
      .afterItemCreate =
          [](const QString&, const QString& display) {
            // Pictures come from files, a font's family and style from the font dialog.
            const bool picture =
                display == QLatin1String("(TBitmap)") || display == QLatin1String("(TPngImage)") ||
                display == QLatin1String("(TPicture)") || display == QLatin1String("(TFont)");
            // Both flags together give 1 | 2 = 3. Items with another display text get 0, so they
            // have no button.
            return picture ? PropertyInspector::EditButton | PropertyInspector::FixedEdit : 0;
          },
      .itemEdit =
          [this](const QString& path, const QString& display) {
            if (display == QLatin1String("(TFont)"))
              EditFont();
            else
              EditPicture(path, display);
          },
  });
  layout3->addWidget(inspector_);
  comboComp_ = new QComboBox(panel3);
  comboComp_->setObjectName(QStringLiteral("ComboComp"));
  comboComp_->setEditable(false);
  layout3->addWidget(comboComp_);
  // textActivated reports the author's choice and stays silent when code sets the index, so
  // HookUpPanels can fill the box without selecting a control.
  connect(comboComp_, &QComboBox::textActivated, this,
          [this](const QString& name) { Select(Control(name)); });

  auto* panel4 = new QWidget(this);
  panel4->setObjectName(QStringLiteral("Panel4"));
  panel4->setFixedHeight(121);
  auto* authorCaption = new QLabel(QStringLiteral("Autor Name:"), panel4);
  authorCaption->setGeometry(8, 6, 177, 16);
  author_ = new QLineEdit(panel4);
  author_->setObjectName(QStringLiteral("EDEditAutor"));
  author_->setGeometry(8, 24, 177, 21);
  author_->setMaxLength(255);
  auto* saveCaption = new QLabel(QStringLiteral("Skin Save as:"), panel4);
  saveCaption->setGeometry(8, 47, 177, 16);
  saveAs_ = new QLineEdit(QStringLiteral("EDSkinSelect"), panel4);
  saveAs_->setObjectName(QStringLiteral("EDSkinSelect"));
  saveAs_->setGeometry(8, 64, 177, 21);
  saveButton_ = new QPushButton(QStringLiteral("Save"), panel4);
  saveButton_->setObjectName(QStringLiteral("ButtonSave"));
  saveButton_->setGeometry(112, 90, 75, 25);
  connect(saveButton_, &QPushButton::clicked, this, [this] { Save(); });
}

// Clearing deletes the items, the current one included, so a caller that wants to keep the
// selection must restore it by name, as Save does. The folder is stored with the item, which
// spares LoadSkin a second search of the roots.
void SkinEditorWindow::FillSkinList() {
  listSkin_->clear();
  for (const SkinEntry& entry : ListSkins(folders_.skinRoots)) {
    auto* item = new QListWidgetItem(entry.name, listSkin_);
    item->setData(Qt::UserRole, QString::fromStdString(entry.folder.string()));
  }
}

QWidget* SkinEditorWindow::Control(const QString& name) const {
  for (const DesignPanel* panel : panels_.all())
    if (QWidget* w = panel->Find(name)) return w;
  return nullptr;
}

// A widget found in no panel counts as a Holder, so the event filter treats it as something to
// press and drag, not as a list.
skin::ControlKind SkinEditorWindow::KindOf(const QWidget* control) const {
  for (const DesignPanel* panel : panels_.all())
    for (const DesignControl& c : panel->controls)
      if (c.widget == control) return c.kind;
  return skin::ControlKind::Holder;
}

bool SkinEditorWindow::LoadSkin(const QString& name) {
  const QList<QListWidgetItem*> found = listSkin_->findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  // The list holds each name once: the player's own skin where it shares a shipped one's name.
  const fs::path folder = PathOf(found.front()->data(Qt::UserRole).toString());
  listSkin_->setCurrentItem(found.front());
  saveAs_->setText(name);

  // While this is set, memo changes do not count as the author's. It is reset after the catch
  // blocks, so a reported load error ends the suppression too.
  loading_ = true;
  // The font is registered before the panels are filled, so that fonts set during the load can
  // find its family.
  UseSkinFont(folder);
  bool loaded = false;
  try {
    const LoadedSkinHeader header = LoadSkinIntoPanels(folder, panels_);
    if (header.author) author_->setText(*header.author);
    // Kept as read and handed to MakePanelsSkin by the next Save.
    otherHeader_ = header.otherHeader;
    loaded = true;
  } catch (const SkinApplyError& e) {
    dialogs_.error(QString::fromStdString(e.what()));
  } catch (const skin::SkinReadError& e) {
    dialogs_.error(QString::fromStdString(e.what()));
  } catch (const skin::SkinValueError& e) {
    dialogs_.error(QString::fromStdString(e.what()));
  }
  FitBoard();
  loading_ = false;
  if (!loaded) return false;

  HookUpPanels();
  host_->show();
  ShowScorePreview();
  // The load changed the widgets without going through the inspector, so the values it shows are
  // read again.
  if (selected_) inspector_->Refresh();
  // Set before SetModified, which rebuilds the title from it.
  loadedName_ = name;
  SetModified(false);
  return true;
}

// Application fonts are registered for the whole process, so the previous skin's font is dropped
// before the next is added. An id of -1 means none, which is also what addApplicationFont returns
// on failure.
void SkinEditorWindow::UseSkinFont(const fs::path& folder) {
  if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
  fontId_ = -1;
  if (const std::optional<fs::path> font = skin::SkinFontFile(folder))
    fontId_ = QFontDatabase::addApplicationFont(QString::fromStdString(font->string()));
}

void SkinEditorWindow::HookUpPanels() {
  comboComp_->clear();
  QStringList names;
  for (const DesignPanel* panel : panels_.all()) {
    for (const DesignControl& c : panel->controls) {
      names << c.widget->objectName();
      // A disabled list could not take the focus, and taking the focus is how a list gets
      // selected.
      c.widget->setEnabled(true);
      const bool list = c.kind == skin::ControlKind::List;
      // Presses go to the editor, never to the control: no typing into edit boxes, no clicks.
      c.widget->removeEventFilter(this);
      c.widget->installEventFilter(this);
      // Lists keep their focus policy for that reason. The others give theirs up, so a press on
      // them leaves the focus to host_, where the arrow keys are handled.
      if (!list) c.widget->setFocusPolicy(Qt::NoFocus);
    }
  }
  names.sort();
  comboComp_->addItems(names);
  // Filling an empty box makes its first entry current. Setting -1 undoes that, so the box shows
  // no name until a control is selected.
  comboComp_->setCurrentIndex(-1);
}

// The frame is a child of host_, while a control's position is relative to its panel, so the
// position is mapped first. A 50 x 16 control at (10, 20) in a panel at (5, 5) gets a 54 x 20
// frame at (13, 23). Raising it keeps it above the panels.
void SkinEditorWindow::ShowSelection() {
  if (!selection_) selection_ = new QRubberBand(QRubberBand::Rectangle, host_);
  if (!selected_ || selected_->isHidden() || !selected_->parentWidget()) return selection_->hide();
  const QWidget* panel = selected_->parentWidget();
  selection_->setGeometry(
      QRect(panel->mapTo(host_, selected_->pos()), selected_->size()).adjusted(-2, -2, 2, 2));
  selection_->show();
  selection_->raise();
}

void SkinEditorWindow::Select(QWidget* control) {
  // The order matters: the inspector lets go of the old InspectedControl before that object is
  // destroyed, and selected_ is set before the frame is placed around it.
  inspector_->Clear();
  inspected_.reset();
  selected_ = control;
  ShowSelection();
  if (!control) return;
  inspected_ = std::make_unique<InspectedControl>(*control, KindOf(control));
  // The connection ends with the InspectedControl, so replacing that object in a later Select
  // leaves no old handler behind.
  connect(inspected_.get(), &InspectedControl::Changed, this, [this] {
    // A hidden window gets no move or resize events, so the fit runs here as well.
    if (selected_ == panels_.board || (selected_ && ShowsInBoardPreview(selected_->objectName())))
      FitBoard();
    ShowSelection();
    SetModified(true);
  });
  inspector_->ShowControl(*inspected_, QStringLiteral("Properties"));
  const QSignalBlocker block(comboComp_);
  comboComp_->setCurrentIndex(comboComp_->findText(control->objectName()));
}

// Returning true swallows the event, false lets the widget have it. The host is watched for arrow
// keys, the controls for presses and drags.
bool SkinEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int step = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (key->key()) {
      case Qt::Key_Left:
        Nudge(-step, 0);
        return true;
      case Qt::Key_Right:
        Nudge(step, 0);
        return true;
      case Qt::Key_Up:
        Nudge(0, -step);
        return true;
      case Qt::Key_Down:
        Nudge(0, step);
        return true;
      default:
        return false;
    }
  }
  auto* control = qobject_cast<QWidget*>(watched);
  if (!control) return false;
  const bool list = KindOf(control) == skin::ControlKind::List;
  switch (event->type()) {
    case QEvent::FocusIn:
      // A list that gets the focus is selected as if pressed at its corner.
      if (list) Select(control);
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A list handles its own mouse events, so its rows stay usable. The focus that a press
      // brings it leads to the FocusIn case above.
      if (list) return false;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      Select(control);
      grab_ = mouse->position().toPoint();
      dragging_ = true;
      // The press is swallowed, so the focus has to be moved by hand for the arrow keys to arrive
      // at host_.
      host_->setFocus();
      return true;
    }
    case QEvent::MouseMove: {
      if (list) return false;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Another button or a held modifier ends the drag for good; it takes a new press to set
      // dragging_ again.
      if (!dragging_ || mouse->buttons() != Qt::LeftButton ||
          mouse->modifiers() != Qt::NoModifier) {
        dragging_ = false;
        return true;
      }
      // Positions are relative to the control, which moves along, so grab_ stays valid for the
      // whole drag. Grabbed at (10, 5) with the pointer now at (13, 5), the shift is (3, 0), and
      // after the move the pointer is at (10, 5) again.
      const QPoint shift = mouse->position().toPoint() - grab_;
      control->move(control->pos() + shift);
      control->update();
      if (control == panels_.board) FitBoard();
      ShowSelection();
      inspector_->Refresh();
      SetModified(true);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (list) return false;
      dragging_ = false;
      return true;
    default:
      return false;
  }
}

// Does for the arrow keys what a drag step does for the mouse. The fit runs first because it can
// resize the board, and the frame and the inspector must show the final size.
void SkinEditorWindow::Nudge(int dx, int dy) {
  if (!selected_) return;
  selected_->move(selected_->pos() + QPoint(dx, dy));
  if (selected_ == panels_.board) FitBoard();
  ShowSelection();
  inspector_->Refresh();
  SetModified(true);
}

// Makes the board square and redraws the preview in the same place. Resizing the board can raise
// PlaceChanged, which leads back here; fitting_ makes that inner call return at once.
void SkinEditorWindow::FitBoard() {
  if (fitting_) return;
  fitting_ = true;
  BoardBevel& board = *panels_.board;
  // The width alone decides. If the fitted width for 300 were 296, a board of 300 x 200 would
  // become 296 x 296.
  const int width = FittedBoardWidth(board.width());
  if (board.width() != width || board.height() != width) board.resize(width, width);
  const DesignPanel& main = panels_.main;
  panels_.imageBoard->setGeometry(board.geometry());
  panels_.imageBoard->setPixmap(
      QPixmap::fromImage(BoardPreview(main.background->pixmap().toImage(), main.background->pos(),
                                      board.geometry(), panels_.imageQuad->pixmap().toImage())));
  fitting_ = false;
}

// Draws a sample score in the label's own size, font and text colour when the skin brought no
// picture for it. A control that is absent or not a QLabel is left alone.
void SkinEditorWindow::ShowScorePreview() {
  auto* score = qobject_cast<QLabel*>(Control(QStringLiteral("ImageScore")));
  if (!score || HasSkinPicture(*score)) return;
  score->setPixmap(QPixmap::fromImage(
      ScorePreview(score->size(), score->font(), score->palette().color(QPalette::WindowText))));
}

void SkinEditorWindow::EditPicture(const QString& path, const QString& displayText) {
  QWidget* target = Control(comboComp_->currentText());
  const InspectorRow* row = inspected_ ? inspected_->Row(path) : nullptr;
  // The combo box and the inspector must agree on the control, and the path must name one of its
  // rows, or the picture could land in the wrong place.
  if (!target || !row || &inspected_->control() != target) {
    dialogs_.error(QStringLiteral("Choose a control in the list first."));
    return;
  }
  const bool bitmap = displayText == QLatin1String("(TBitmap)");
  const QString file = dialogs_.openPicture(bitmap ? QStringLiteral("Bitmaps (*.bmp)")
                                                   : QStringLiteral("Png File (*.png)"));
  if (file.isEmpty()) return;
  QImage picture;
  // For (TPicture) the reader is given no format; the other kinds name one, Bmp for (TBitmap) and
  // Png for the rest.
  if (displayText == QLatin1String("(TPicture)")) {
    picture = ReadSkinPicture(PathOf(file));
  } else {
    picture =
        ReadSkinPicture(PathOf(file), bitmap ? SkinPictureFormat::Bmp : SkinPictureFormat::Png);
  }
  if (picture.isNull()) {
    dialogs_.error(QStringLiteral("Cannot read the picture %1").arg(file));
    return;
  }
  // The modified mark and the board fit are left to the Changed handler connected in Select.
  inspected_->Write(*row, picture);
  inspector_->Refresh();
}

void SkinEditorWindow::EditFont() {
  if (!selected_ || !inspected_) return;
  const std::optional<QFont> font = dialogs_.chooseFont(selected_->font());
  if (!font) return;
  // The pixel height stays the unit the skin carries.
  QFont chosen = *font;
  // A font set by point size reports a pixel size of -1, so it is converted here; one that already
  // has a pixel size passes unchanged.
  if (chosen.pixelSize() <= 0) chosen.setPixelSize(FontPixels(chosen));
  selected_->setFont(chosen);
  selected_->update();
  inspector_->Refresh();
  SetModified(true);
}

// Checks the name, asks before overwriting, fills a work folder and then commits it. If writing
// throws, the existing skin stays in place, because the work folder is dropped when the
// SkinFolderSave goes out of scope.
bool SkinEditorWindow::Save() {
  const QString name = saveAs_->text();
  if (const auto problem = SkinNameProblem(name.toStdString())) {
    dialogs_.error(QString::fromStdString(*problem));
    return false;
  }
  const fs::path target = folders_.saveRoot / PathOf(name);
  std::error_code error;
  // The presence of skin.all decides whether there is a skin to overwrite; a folder without it is
  // used without asking.
  if (fs::exists(target / "skin.all", error) &&
      !dialogs_.confirm(QStringLiteral("Skin \"%1\" allready exists, Overwrite?").arg(name)))
    return false;
  try {
    SkinFolderSave save(folders_.saveRoot, name.toStdString());
    WritePanelsSkin(MakePanelsSkin(panels_, author_->text(), otherHeader_), save.folder());
    save.Commit();
  } catch (const SkinSaveError& e) {
    dialogs_.error(QString::fromStdString(e.what()));
    return false;
  } catch (const skin::SkinWriteError& e) {
    dialogs_.error(QString::fromStdString(e.what()));
    return false;
  }
  dialogs_.inform(QStringLiteral("Skin \"%1\" Saved.").arg(name));
  loadedName_ = name;
  SetModified(false);
  // Read before FillSkinList deletes the items. The selection returns to the entry that was
  // current, which need not be the skin just saved.
  const QString current = listSkin_->currentItem() ? listSkin_->currentItem()->text() : QString();
  FillSkinList();
  const QList<QListWidgetItem*> again = listSkin_->findItems(current, Qt::MatchExactly);
  if (!again.isEmpty()) listSkin_->setCurrentItem(again.back());
  return true;
}

void SkinEditorWindow::SetModified(bool modified) {
  modified_ = modified;
  UpdateTitle();
}

// Qt shows [*] as an asterisk while the window is marked modified, so a changed skin named Blue
// starts its title with "Blue*". The title is set first because setWindowModified expects the
// placeholder in it.
void SkinEditorWindow::UpdateTitle() {
  // The desktop adds the application title after a title that does not end with it: the
  // program's name goes last, so it is shown once.
  setWindowTitle(loadedName_.isEmpty() ? QStringLiteral("[*]") + kTitle
                                       : loadedName_ + QStringLiteral("[*] — ") + kTitle);
  setWindowModified(modified_);
}

// An answer of 0 closes and drops the changes, a negative one stays. With 1 the window closes only
// if Save succeeds, so a rejected name, a declined overwrite or a write error keeps it open with
// the changes.
void SkinEditorWindow::closeEvent(QCloseEvent* event) {
  if (!modified_) return event->accept();
  const int answer = dialogs_.askToSave(QStringLiteral("The skin has unsaved changes. Save them?"));
  if (answer < 0 || (answer > 0 && !Save())) return event->ignore();
  event->accept();
}

}  // namespace orbelia::editor
