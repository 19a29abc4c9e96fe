/*
 * Turns store failures into one notice per run. Note keeps the first problem in pending_ and calls
 * onNotice; TakeNotice hands it out and sets told_, after which further problems only set failed_.
 * StoreProblemNotice joins a lead, the reason for the kind of failure, a closing sentence and, if
 * present, the detail in brackets.
 */
#include "players/store_trouble.h"

#include <utility>

namespace orbelia {

std::string StoreProblemNotice(const StoreProblem& problem, bool english) {
  std::string why;
  switch (problem.failure) {
    case StoreFailure::kNoRights:
      why = english ? "you may not write the file that keeps players, scores and saved games."
                    : "brak prawa zapisu do pliku z graczami, wynikami i zapisanymi grami.";
      break;
    case StoreFailure::kDiskFull:
      why = english ? "the disk is full." : "na dysku zabrakło miejsca.";
      break;
    case StoreFailure::kBusy:
      why = english ? "another program has held the file of players, scores and saved games for "
                      "too long."
                    : "inny program zbyt długo zajmuje plik z graczami, wynikami i zapisanymi "
                      "grami.";
      break;
    case StoreFailure::kOther:
      why = english ? "the file of players, scores and saved games cannot be written."
                    : "nie można zapisać pliku z graczami, wynikami i zapisanymi grami.";
      break;
  }
  std::string text = english ? "Your progress cannot be kept: "
                             : "Postępy w grze nie zostaną "
                               "zachowane: ";
  text += why;
  text += english ? " The game goes on, and every later save tries again."
                  : " Gra toczy się dalej, a każdy następny zapis spróbuje ponownie.";
  if (!problem.detail.empty()) text += "\n\n(" + problem.detail + ")";
  return text;
}

void StoreTrouble::Note(const StoreError& error) {
  Note(StoreProblem{error.failure(), error.what()});
}

void StoreTrouble::Note(StoreProblem problem) {
  failed_ = true;
  // Until the notice is taken pending_ stops later problems, and afterwards told_ does, so the
  // first one is never replaced.
  if (told_ || pending_) return;
  pending_ = std::move(problem);
  // Called after pending_ is filled, so a handler may call TakeNotice at once.
  if (onNotice) onNotice();
}

std::optional<StoreProblem> StoreTrouble::TakeNotice() {
  if (!pending_) return std::nullopt;
  told_ = true;
  // Moving out of an optional leaves it engaged; the exchange empties it, so a second call returns
  // nothing.
  return std::exchange(pending_, std::nullopt);
}

}  // namespace orbelia
