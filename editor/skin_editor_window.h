// The skin editor's window (TFormEdytor): the skin list, the property inspector, the control list,
// the author and save-as boxes and Save on the right; the design panels in a scroll area on the
// left. Pressing a control selects it and drags it; the arrow keys nudge it. It opens centred on
// the screen.
#pragma once

#include <QFont>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/design_panels.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRubberBand;
class QScrollArea;

namespace orbelia::editor {

class InspectedControl;
class PropertyInspector;

class SkinEditorWindow : public QWidget {
  Q_OBJECT
 public:
  struct Folders {
    std::vector<std::filesystem::path> skinRoots;  // listed: the shipped skins, the player's own
    std::filesystem::path saveRoot;                // where skins are saved: the player's own
  };
  // Every question and report goes through these; the defaults are message boxes and file
  // dialogs, tests answer them in code.
  struct Dialogs {
    std::function<bool(const QString& text)> confirm;  // Yes: true
    // Closing with unsaved changes: 1 save, 0 discard, -1 stay.
    std::function<int(const QString& text)> askToSave;
    std::function<void(const QString& text)> inform;
    std::function<void(const QString& text)> error;
    std::function<QString(const QString& filter)> openPicture;  // empty: cancelled
    // A font for the selected control, starting from its own; nothing when cancelled.
    std::function<std::optional<QFont>(const QFont& current)> chooseFont;
  };

  explicit SkinEditorWindow(Folders folders, QWidget* parent = nullptr);
  ~SkinEditorWindow() override;
  void SetDialogs(Dialogs dialogs);

  // Loads the skin listed under that name (a click in the list); false when it failed.
  bool LoadSkin(const QString& name);
  // Writes the panels as the skin named in the save-as box; false when nothing was saved.
  bool Save();
  // Selects a control as a press on it does (null clears the inspector).
  void Select(QWidget* control);
  QWidget* Selected() const { return selected_; }
  // The control of that name in any panel.
  QWidget* Control(const QString& name) const;
  bool IsModified() const { return modified_; }

  QListWidget& SkinListBox() const { return *listSkin_; }
  QComboBox& ControlList() const { return *comboComp_; }
  PropertyInspector& Inspector() const { return *inspector_; }
  QLineEdit& AuthorBox() const { return *author_; }
  QLineEdit& SaveAsBox() const { return *saveAs_; }
  QWidget& DesignArea() const { return *host_; }
  QScrollArea& ScrollArea() const { return *scroll_; }
  const DesignPanels& Panels() const { return panels_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildRightColumn();
  void CentreOnScreen();
  void FillSkinList();
  void HookUpPanels();
  void FitBoard();
  void ShowScorePreview();
  void EditPicture(const QString& path, const QString& displayText);
  void EditFont();
  void Nudge(int dx, int dy);
  // The frame around the selected control follows it.
  void ShowSelection();
  void SetModified(bool modified);
  void UpdateTitle();
  void UseSkinFont(const std::filesystem::path& folder);
  skin::ControlKind KindOf(const QWidget* control) const;

  Folders folders_;
  Dialogs dialogs_;
  QListWidget* listSkin_ = nullptr;
  PropertyInspector* inspector_ = nullptr;
  QComboBox* comboComp_ = nullptr;
  QLineEdit* author_ = nullptr;
  QLineEdit* saveAs_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* host_ = nullptr;
  DesignPanels panels_;
  std::unique_ptr<InspectedControl> inspected_;
  QWidget* selected_ = nullptr;
  QRubberBand* selection_ = nullptr;
  std::vector<std::string> otherHeader_;
  QString loadedName_;
  bool modified_ = false;
  bool loading_ = false;
  bool fitting_ = false;
  bool dragging_ = false;
  QPoint grab_;
  int fontId_ = -1;
};

}  // namespace orbelia::editor
