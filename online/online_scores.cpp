/*
 * Fetches the world score list into the ten shown rows and sends the player's stored records to
 * the service. A fetch goes through Run, ParseWorldList and FillRows, and a failure at any of
 * these steps ends in FetchFailed. Run waits for the request on another thread while it lets the
 * window handle messages, so other methods can be entered before a request returns; busy_ keeps a
 * second fetch out during that time.
 */
#include "online/online_scores.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <future>

#include "online/http_transport.h"
#include "players/player_roster.h"
#include "players/store_layout.h"
#include "players/user_store.h"
#include "session/game_session.h"
#include "skins/skin_file.h"
#include "text/utf8.h"

namespace orbelia {

namespace {

constexpr int kRows = ScoreTable::kRows;

// Field 2 of an entry must be a number, as the list compares it with the score.
std::optional<int32_t> EntryScore(std::string_view line) {
  // The parser throws on a bad number; an empty result lets FillRows refuse the list instead.
  try {
    return skin::ParseSkinInteger(EntryField(line, 2));
  } catch (const skin::SkinValueError&) {
    return std::nullopt;
  }
}

// Our service answers in UTF-8; an answer with a byte-order mark is decoded by it, and one that
// is not UTF-8 is read in the Windows-1250 code page, as older services sent it.
std::string DecodeAnswer(std::string_view body) {
  // A UTF-8 mark is itself well-formed UTF-8, so without this test it would stay at the front of
  // the first entry.
  const bool bom = body.starts_with("\xEF\xBB\xBF") || body.starts_with("\xFF\xFE") ||
                   body.starts_with("\xFE\xFF");
  if (!bom && IsWellFormedUtf8(body)) return std::string(body);
  return skin::DecodeSkinText(body);
}

}  // namespace

// The last line is the text for the online label, and those before it are entries: two entries
// followed by "37" give online "37". An answer without lines gives nothing, while a single line
// gives an empty list.
std::optional<WorldListAnswer> ParseWorldList(std::string_view body) {
  std::vector<std::string> lines = skin::SplitLines(DecodeAnswer(body));
  if (lines.empty()) return std::nullopt;
  WorldListAnswer answer;
  answer.online = lines.back();
  lines.pop_back();
  answer.entries = std::move(lines);
  return answer;
}

// Fields count from 1, and a missing one is empty. Field 6 takes the rest of the line with its
// commas: in "1,900,Ann,x,PL,a,b" field 5 is "PL" and field 6 is "a,b".
std::string EntryField(std::string_view line, int k) {
  size_t start = 0;
  for (int field = 1; field < k; ++field) {
    const size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  if (k == 6) return std::string(line.substr(start));
  const size_t end = line.find(',', start);
  return std::string(line.substr(start, end == std::string_view::npos ? end : end - start));
}

std::string FormEncode(std::string_view value) {
  std::string out;
  for (const char ch : value) {
    // isalnum is undefined for negative values, and a sign-extended byte would print as more than
    // two hex digits. Byte C5 becomes "%C5", and "a b&" becomes "a+b%26".
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '*') {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// Takes the first interface, loopback aside, with a hardware address of at least five bytes and
// returns bytes two to five in hex: 00:1A:2B:3C:4D:5E gives "1A2B3C4D". Empty when there is none.
std::string MachineId() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  std::string id;
  for (ifaddrs* a = list; a && id.empty(); a = a->ifa_next) {
    // getifaddrs may list an interface without an address, so the null test comes first.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || (a->ifa_flags & IFF_LOOPBACK))
      continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
    if (link->sll_halen < 5) continue;
    std::string hex;
    for (int i = 0; i < link->sll_halen; ++i) {
      char byte[3];
      std::snprintf(byte, sizeof byte, "%02X", link->sll_addr[i]);
      hex += byte;
    }
    id = hex.substr(2, 8);
  }
  freeifaddrs(list);
  return id;
}

OnlineScores::OnlineScores(const GameSession& session, ScoreList& scores, PlayerRoster& roster,
                           UserStore& store, HttpTransport& transport)
    : session_(session), scores_(scores), roster_(roster), store_(store), transport_(transport) {}

// Trailing slashes go because every path added to the base starts with one.
void OnlineScores::SetServiceBase(std::string base) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  base_ = std::move(base);
}

template <typename Request>
auto OnlineScores::Run(Request request) {
  // The async policy is needed: a deferred task would never report ready and the loop below would
  // not end. An exception from the request comes out of get().
  auto reply = std::async(std::launch::async, std::move(request));
  while (reply.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    if (processMessages) processMessages();
  }
  return reply.get();
}

void OnlineScores::FetchFailed() {
  scores_.SetOnlineLabel(session_.game().messages().Text(3) + " ???");
  busy_ = false;
}

bool OnlineScores::ScoreFromNet() {
  // A click handled inside Run can arrive here again; it is turned away without touching the label
  // or the rows.
  if (busy_) return false;
  busy_ = true;
  const int level = session_.state().Level;
  const std::string url =
      base_ + "/Score/getScore.php?level=" + std::to_string(level) + "&m=" + FormEncode(machineId_);
  // The lambda holds its own copy of the address, as it runs on the other thread.
  const HttpReply reply = Run([this, url] { return transport_.Get(url); });
  // An answer larger than any list (tooLarge) was cut off: it is as unreadable as a broken one.
  if (!reply.ok) {
    FetchFailed();
    return false;
  }
  const std::optional<WorldListAnswer> answer = ParseWorldList(reply.body);
  if (!answer) {
    FetchFailed();
    return false;
  }
  // Set before the rows are checked; if FillRows refuses the list, FetchFailed replaces this
  // label.
  scores_.SetOnlineLabel(session_.game().messages().Text(3) + " " + answer->online);
  if (!FillRows(*answer)) {
    FetchFailed();
    return false;
  }
  busy_ = false;
  return true;
}

// Expects the highest score first and reads numbers only up to the first entry beaten; a bad one
// there refuses the list before any row changes. An equal score does not count as beaten. With 30
// entries, first beating index 14 shows 4 to 13, beating index 3 shows 0 to 9, and beating none
// shows 20 to 29.
bool OnlineScores::FillRows(const WorldListAnswer& answer) {
  const int32_t score = session_.state().score();
  const int count = static_cast<int>(answer.entries.size());
  int below = -1;  // the first entry the current score beats
  for (int i = 0; i < count && below < 0; ++i) {
    const std::optional<int32_t> v = EntryScore(answer.entries[i]);
    if (!v) return false;
    if (*v < score) below = i;
  }
  // The ten entries just above the score, or the top ten; below every entry, the last ten.
  const int start = std::max(0, (below < 0 ? count : below) - kRows);
  for (int r = 1; r <= kRows; ++r) {
    ScoreListRow& row = scores_.shownRow(r);
    const int line = start + r - 1;
    if (line >= count) {
      // The whole row is reset so that no field of an earlier list stays beside the placeholder
      // name.
      row = ScoreListRow{};
      row.name = kNoResult;
      continue;
    }
    const std::string& e = answer.entries[line];
    row.rank = EntryField(e, 1);
    row.score = EntryField(e, 2);
    row.name = EntryField(e, 3);
    row.field4 = EntryField(e, 4);
    row.country = EntryField(e, 5);
    row.field6 = EntryField(e, 6);
  }
  return true;
}

void OnlineScores::BtnSendScoreClick() {
  const MessageTexts& texts = session_.game().messages();
  std::vector<std::pair<int, std::string>> records;
  if (std::optional<StoreKey> key = store_.OpenKey(PlayerKey(roster_.slot()), false)) {
    for (const int colours : {7, 5, 3}) {
      const std::optional<StoredValue> v = key->ReadValue("WWWScore" + std::to_string(colours));
      // A record that is missing or not stored as text is skipped, so one to three of them may be
      // sent.
      if (const auto* text = v ? std::get_if<std::string>(&*v) : nullptr)
        records.emplace_back(colours, *text);
    }
  }
  if (records.empty()) {
    if (box) box(texts.Text(13), texts.Text(12), BoxButtons::Ok);
    return;
  }
  std::string body;
  for (const auto& [colours, record] : records) {
    if (!body.empty()) body += '&';
    body += "WWWScore" + std::to_string(colours) + "=" + FormEncode(record);
  }
  // At least one record is present here, so the leading & always has a pair before it.
  body += "&mac=" + FormEncode(machineId_);
  const std::string url = base_ + "/Score/setScore.php";
  const HttpReply reply = Run([this, url, body] { return transport_.PostForm(url, body); });
  if (!reply.ok) {
    if (box) box(texts.Text(9), texts.Text(10), BoxButtons::Ok);
    return;
  }
  // Yes opens the list in the browser; with no box set, the sending ends silently.
  if (box && box(texts.Text(11), texts.Text(12), BoxButtons::YesNo)) ImageScoreClick();
}

std::string OnlineScores::WorldListAddress() const {
  std::string code = roster_.countryCode();
  // The cast keeps tolower defined for bytes above 127.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return base_ + "/Score/toplist.php?country=" + code +
         "&level=" + std::to_string(session_.state().Level);
}

void OnlineScores::ImageScoreClick() {
  if (browse) browse(WorldListAddress());
}

}  // namespace orbelia
