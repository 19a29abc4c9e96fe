// The score list in the main window: its picture in ImageScore, the three mode buttons, the
// online label and the One button's caption show the list; a mode button switches the list's
// mode, and a left click on the picture asks for the world list page.
#pragma once

#include <QObject>

#include "screen/main_controls.h"
#include "screen/score_list_picture.h"

namespace orbelia {

class ScoreList;

class ScoreListView : public QObject {
  Q_OBJECT
 public:
  // Drives the list's controls among `controls`; they must outlive the view.
  ScoreListView(const MainControls& controls, QObject* parent);

  // The list to show; null: none (the controls keep their start rows). It must outlive the view
  // or be unplugged.
  void Show(ScoreList* list, ScoreListPicture::FlagSource flags);
  // Paints the list picture again (while the list is not on screen, when it is next painted).
  void Paint();
  // The controls show the list's state again; nothing without a list.
  void Sync();

 signals:
  void Clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ModeClicked(int tag);
  void SyncControls();
  void PaintPicture();

  MainControls c_;
  ScoreList* list_ = nullptr;
  ScoreListPicture::FlagSource flags_;
  bool stale_ = false;  // the picture waits for the list's first paint
};

}  // namespace orbelia
