// The game's side of the score service: the world list around the current score for the score
// list's Online mode (ScoreFromNet), the upload of the player's best results
// (BtnSendScoreClick), the world list page's address, and the machine's id. Requests run on a
// worker thread while the window's events keep being handled, so frames, timers and clicks go on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/score_list.h"

namespace orbelia {

class GameSession;
class HttpTransport;
class PlayerRoster;
class UserStore;

// What a message box asked and how it was answered.
enum class BoxButtons { Ok, YesNo };

// The parsed answer of the online list: its entry lines (the count line is never one) and the
// count line.
struct WorldListAnswer {
  std::vector<std::string> entries;
  std::string online;  // the number of players online, as sent
};

// The lines of an answer: decoded by byte-order mark, else as UTF-8 when it is, else
// Windows-1250; nothing when there is no line at all (not even the count line).
std::optional<WorldListAnswer> ParseWorldList(std::string_view body);
// Field k (1..6) of an entry line: between the (k-1)-th and k-th comma, the last to the end.
std::string EntryField(std::string_view line, int k);

// ScoreServiceBase: `--score-service URL`, else the store's program value ScoreServiceBase, else
// this.
inline constexpr const char* kDefaultScoreService = "http://127.0.0.1:8642";

// application/x-www-form-urlencoded for one value: letters, digits and "-._*" stay, a blank
// becomes "+", every other byte "%XX".
std::string FormEncode(std::string_view value);

// Eight hexadecimal digits from the first network adapter's hardware address (characters 3 to 10
// of its bytes in upper-case hex), or "" without one.
std::string MachineId();

class OnlineScores : public OnlineList {
 public:
  // Everything must outlive this object. The game is only read: its level and score pick the
  // lists, its texts word the messages.
  OnlineScores(const GameSession& session, ScoreList& scores, PlayerRoster& roster,
               UserStore& store, HttpTransport& transport);

  void SetServiceBase(std::string base);
  const std::string& serviceBase() const { return base_; }
  void SetMachineId(std::string id) { machineId_ = std::move(id); }

  // Lets the window's events run while a request waits (the effects' ProcessMessages).
  std::function<void()> processMessages;
  // Shows a message box; for Yes/No, true when the answer was Yes.
  std::function<bool(const std::string& text, const std::string& title, BoxButtons)> box;
  // Hands an address to the desktop's web browser.
  std::function<void(const std::string& url)> browse;

  // OnlineList: the ten entries just above the current score, or the top ten.
  bool ScoreFromNet() override;
  // The settings window's "Wyślij moje wyniki…".
  void BtnSendScoreClick();
  // A click on the score list: the world list page of the player's country and the level.
  void ImageScoreClick();
  std::string WorldListAddress() const;
  bool busy() const { return busy_; }

 private:
  // Runs a request on a worker thread, letting events run until it is done.
  template <typename Request>
  auto Run(Request request);
  bool FillRows(const WorldListAnswer& answer);
  // A fetch that failed, at any step: the count online shown before is no longer known.
  void FetchFailed();

  const GameSession& session_;
  ScoreList& scores_;
  PlayerRoster& roster_;
  UserStore& store_;
  HttpTransport& transport_;
  std::string base_ = kDefaultScoreService;
  std::string machineId_;
  bool busy_ = false;
};

}  // namespace orbelia
