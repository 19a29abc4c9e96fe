#include "screen/score_list_view.h"

#include <QLabel>
#include <QMouseEvent>

#include "controls/vt_png_button.h"
#include "players/score_list.h"

namespace orbelia {

ScoreListView::ScoreListView(const MainControls& controls, QObject* parent)
    : QObject(parent), c_(controls) {
  for (TVtPngButton* b : {c_.BtnListOnline, c_.BtnListALL, c_.BtnListOne}) {
    // Down shows the list's mode only: a click asks the list, SyncControls shows its answer.
    b->SetLatchOnClick(false);
    connect(b, &TVtPngButton::OnClick, this, [this, b] { ModeClicked(b->Tag()); });
  }
  c_.ImageScore->installEventFilter(this);
}

void ScoreListView::ModeClicked(int tag) {
  if (!list_) {
    for (TVtPngButton* b : {c_.BtnListOnline, c_.BtnListALL, c_.BtnListOne})
      b->SetDown(b->Tag() == tag);
    c_.LOnline->setVisible(c_.BtnListOnline->Down());
    return;
  }
  list_->BtnListClick(tag);
  SyncControls();
}

void ScoreListView::Show(ScoreList* list, ScoreListPicture::FlagSource flags) {
  if (list_) list_->onPaint = nullptr;
  list_ = list;
  flags_ = std::move(flags);
  if (!list) return;
  list->onPaint = [this] { Paint(); };
  Paint();
}

void ScoreListView::Paint() {
  if (!list_) return;
  SyncControls();
  // A list not on screen yet is drawn when it is first painted: drawing it loads the fonts, which
  // would otherwise hold up the main window's first showing.
  stale_ = !c_.ImageScore->isVisible();
  if (!stale_) PaintPicture();
}

void ScoreListView::PaintPicture() {
  stale_ = false;
  const QImage picture =
      ScoreListPicture().Paint(*list_, c_.ImageScore->size(), c_.ImageScore->font(), flags_);
  c_.ImageScore->setPixmap(QPixmap::fromImage(picture));
}

void ScoreListView::Sync() {
  if (list_) SyncControls();
}

// The mode buttons, the online label and the One button's caption show the list's state.
void ScoreListView::SyncControls() {
  const ScoreList& list = *list_;
  for (TVtPngButton* b : {c_.BtnListOnline, c_.BtnListALL, c_.BtnListOne}) {
    const bool down = b->Tag() == static_cast<int>(list.mode());
    if (b->Down() != down) b->SetDown(down);
  }
  c_.LOnline->setVisible(list.onlineLabelVisible());
  const QString label = QString::fromStdString(list.onlineLabel());
  if (c_.LOnline->text() != label) c_.LOnline->setText(label);
  const QString one = QString::fromStdString(list.oneCaption());
  if (c_.BtnListOne->Caption() != one) c_.BtnListOne->SetCaption(one);
}

bool ScoreListView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == c_.ImageScore && event->type() == QEvent::Paint && stale_ && list_) PaintPicture();
  if (watched == c_.ImageScore && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    emit Clicked();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orbelia
