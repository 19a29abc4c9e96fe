/*
 * Gives the script runner commands for players, saved games, scores, online upload, look lists and
 * raw store values, and adds their part of `state`. All of them share one PlayerDriver, which owns
 * the store and the Players and OnlineScores objects built on it and stands in for the dialogs,
 * the browser and the date. Opening another store rebuilds those objects, so the commands reach
 * them through the driver at each call. A bad argument is reported by throwing CommandError.
 */
#include "apps/orbelia-cli/player_commands.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "apps/orbelia-cli/script_runner.h"
#include "online/curl_transport.h"
#include "online/online_scores.h"
#include "players/look_choice.h"
#include "players/players.h"
#include "players/store_layout.h"
#include "players/user_store.h"
#include "session/game_session.h"

namespace orbelia {

namespace {

// The driver's players: a store in memory until `store PATH` opens a file, a date fixed by
// `today`, and the answer to the next questions fixed by `answer`.
struct PlayerDriver {
  // Attach can run here because the body starts after the members below have their initial values,
  // among them the empty store it dereferences.
  explicit PlayerDriver(GameSession& session) : session(session) { Attach(); }

  // Builds Players and OnlineScores on the current store and connects them to the driver's canned
  // answers. It runs at construction and again after `store` swaps the store. The hooks belong to
  // the new objects, so they have to be set each time; what must outlast a rebuild, such as
  // serviceBase, today and answer, is kept in the driver itself.
  void Attach() {
    // OnlineScores was built from the scores, the roster and the store, so it goes before the
    // Players object that provides the first two.
    online.reset();
    players.reset();
    players = std::make_unique<Players>(session, *store, &look);
    online = std::make_unique<OnlineScores>(session, players->scores(), players->roster(), *store,
                                            transport);
    online->SetServiceBase(serviceBase);
    online->SetMachineId(MachineId());
    // The driver answers every box as `answer` says (Yes unless `answer no`), remembers the last
    // and never starts a browser.
    online->box = [this](const std::string& text, const std::string& title, BoxButtons buttons) {
      lastBox = {{"text", text},
                 {"title", title},
                 {"buttons", buttons == BoxButtons::Ok ? "ok" : "yesno"}};
      // An answer serves one question: after `answer no` the next box gets No and the one after it
      // Yes again. The value is copied first because the flag is reset before returning.
      const bool yes = answer;
      answer = true;
      return yes;
    };
    online->browse = [this](const std::string& url) { opened = url; };
    players->scores().PlugOnline(online.get());
    ScoreList& scores = players->scores();
    scores.today = [this] { return today; };
    // Draws on the same one-time answer as the boxes, but leaves lastBox alone, so a question
    // asked here does not show up under `box` in the state.
    scores.confirm = [this](const std::string&) {
      const bool yes = answer;
      answer = true;
      return yes;
    };
  }

  GameSession& session;
  // The settings window's skin and ball-set lists, as names (`skinlist`, `balllist`).
  LookChoice look;
  // Kept beside the LookChoice because SetLists takes both lists at once: `skinlist` has to pass
  // the ball names again, and `balllist` the skin names. Their sizes also bound the positions a
  // script may choose.
  std::vector<std::string> skinNames;
  std::vector<std::string> ballNames;
  // Declaration order matters here. Members are destroyed in reverse, so OnlineScores goes first,
  // then the transport, the players and the store they were built on.
  std::unique_ptr<UserStore> store = std::make_unique<UserStore>();
  std::unique_ptr<Players> players;
  CurlTransport transport;
  std::unique_ptr<OnlineScores> online;
  std::string serviceBase = kDefaultScoreService;
  nlohmann::json lastBox = nullptr;
  std::string opened;
  // Stays fixed until `today` changes it, so the date handed to the score list does not depend on
  // the day the script runs.
  std::string today = "01-01-2011";
  bool answer = true;
};

// Joins the words after the command with single spaces. Runs of spaces were lost when the line was
// split, so a name typed with three spaces inside comes back with one; with no words the result is
// empty, which is how a script clears a name or year.
std::string RestOfLine(const ScriptRunner::Args& a) {
  std::string text;
  for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
  return text;
}

// Reads the only argument as a number from 1 to `last`. The bound differs by command: 5 for
// `player`, 4 for `load` and 3 for `ulevel`.
int SlotArg(const ScriptRunner::Args& a, int last) {
  ScriptRunner::ExpectArgs(a, 1, 1);
  const int n = ScriptRunner::IntArg(a, 1, "number");
  if (n < 1 || n > last) throw CommandError("number must be 1.." + std::to_string(last));
  return n;
}

// A null key and a missing value give the same result: type and value stay null while the path and
// name are echoed. A value that holds no string is read as int32_t, so a type added to StoredValue
// needs its own branch here, or std::get throws.
nlohmann::json ValueJson(StoreKey* key, const std::string& keyPath, const std::string& name) {
  nlohmann::json j = {{"key", keyPath}, {"name", name}, {"type", nullptr}, {"value", nullptr}};
  const std::optional<StoredValue> v = key ? key->ReadValue(name) : std::nullopt;
  if (!v) return j;
  if (const auto* text = std::get_if<std::string>(&*v)) {
    j["type"] = "string";
    j["value"] = *text;
  } else {
    j["type"] = "integer";
    j["value"] = std::get<int32_t>(*v);
  }
  return j;
}

// A key path as typed: at least one name ("\\Software\\Orbelia\\3").
std::string KeyArg(const std::string& path) {
  try {
    return CanonicalKeyPath(path);
  } catch (const std::invalid_argument&) {
    throw CommandError("'" + path + "' names no key");
  }
}

// What the current player's key holds of the saved game's level and look; null where absent.
nlohmann::json StoredChoice(UserStore& store, int slot) {
  nlohmann::json j = {{"colorCount", nullptr}, {"clock", nullptr}, {"skin", nullptr},
                      {"skinName", nullptr},   {"balls", nullptr}, {"ballsName", nullptr}};
  // Opened with false, the key may be absent; the fields then all stay null.
  std::optional<StoreKey> key = store.OpenKey(PlayerKey(slot), false);
  if (!key) return j;
  const std::pair<const char*, const char*> values[] = {
      {"colorCount", "ColorCount"}, {"clock", "TB1"},       {"skin", "UserSkin"},
      {"skinName", "UserSkinName"}, {"balls", "UserBalls"}, {"ballsName", "UserBallsName"}};
  for (const auto& [field, name] : values) {
    const nlohmann::json v = ValueJson(&*key, PlayerKey(slot), name);
    // Only the value is taken over, so a name missing from an existing key also ends up as null.
    j[field] = v["value"];
  }
  return j;
}

const char* ModeName(ListMode mode) {
  return mode == ListMode::One ? "One" : mode == ListMode::ALL ? "ALL" : "Online";
}

}  // namespace

void AddPlayerCommands(ScriptRunner& runner) {
  // The lambdas below share ownership of the driver, which therefore lives as long as the runner
  // keeps them. It refers to the runner's session, so the runner must drop its commands and state
  // writers before that session ends.
  auto driver = std::make_shared<PlayerDriver>(runner.session());
  // Looked up at each call, because `store` replaces the Players object; a roster reference saved
  // here would dangle after that.
  auto roster = [driver]() -> PlayerRoster& { return driver->players->roster(); };
  auto scores = [driver]() -> ScoreList& { return driver->players->scores(); };

  runner.AddCommand("store", [driver, roster](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    try {
      // The new store is opened before anything is torn down. If that throws a StoreError, the
      // driver still has its old store and players.
      auto store = std::make_unique<UserStore>(std::filesystem::path(a[1]));
      driver->players.reset();
      driver->store = std::move(store);
    } catch (const StoreError& e) {
      throw CommandError(std::string("cannot open the store: ") + e.what());
    }
    driver->Attach();
    roster().FormCreate("PLK");
  });
  runner.AddCommand("today", [driver](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    const std::string& d = a[1];
    bool shaped = d.size() == 10;
    // Tests the shape only, not the calendar: places 2 and 5 must be dashes and the other eight
    // digits. 1-1-2011 fails on its length of 8, while 99-99-2011 passes.
    for (size_t i = 0; shaped && i < d.size(); ++i)
      shaped = (i == 2 || i == 5) ? d[i] == '-' : (d[i] >= '0' && d[i] <= '9');
    if (!shaped) throw CommandError("date must be DD-MM-YYYY");
    driver->today = a[1];
  });
  runner.AddCommand(
      "player", [roster](const ScriptRunner::Args& a) { roster().BtnUserChange(SlotArg(a, 5)); });
  runner.AddCommand("play", [roster](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 0, 0);
    roster().BtnUPlayClick();
  });
  runner.AddCommand("userchange", [roster](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 0, 0);
    roster().BtnUserChangeClick();
  });
  runner.AddCommand(
      "ulevel", [roster](const ScriptRunner::Args& a) { roster().BtnLevelClick(SlotArg(a, 3)); });
  runner.AddCommand(
      "name", [roster](const ScriptRunner::Args& a) { roster().EUserNameChange(RestOfLine(a)); });
  runner.AddCommand(
      "year", [roster](const ScriptRunner::Args& a) { roster().EUserYearChange(RestOfLine(a)); });
  runner.AddCommand("save", [driver, roster](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 0, 0);
    driver->players->games().ZapiszUsera(roster().slot());
  });
  runner.AddCommand("load", [driver](const ScriptRunner::Args& a) {
    driver->players->games().WczytajUsera(SlotArg(a, 4));
  });
  runner.AddCommand("skinlist", [driver](const ScriptRunner::Args& a) {
    // Word 0 is the command, so the names start at word 1. No count is checked: `skinlist` alone
    // empties the list. A name cannot contain a space, since each word becomes an entry.
    driver->skinNames.assign(a.begin() + 1, a.end());
    driver->look.SetLists(driver->skinNames, driver->ballNames, driver->look.PreferredSkin());
  });
  runner.AddCommand("balllist", [driver](const ScriptRunner::Args& a) {
    driver->ballNames.assign(a.begin() + 1, a.end());
    driver->look.SetLists(driver->skinNames, driver->ballNames, driver->look.PreferredSkin());
  });
  runner.AddCommand("preferskin", [driver](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    const int n = ScriptRunner::IntArg(a, 1, "position");
    // Positions count from 0, so a list of three takes 0 to 2 and an empty list takes none.
    if (n < 0 || n >= int(driver->skinNames.size()))
      throw CommandError("no skin at that position of the list");
    driver->look.SetLists(driver->skinNames, driver->ballNames, n);
  });
  runner.AddCommand("skin", [driver](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    const int n = ScriptRunner::IntArg(a, 1, "position");
    // The bounds come first, so SelectSkin is called only with a position inside the list; its own
    // refusal gives the same error.
    if (n < 0 || n >= int(driver->skinNames.size()) || !driver->look.SelectSkin(n))
      throw CommandError("no skin at that position of the list");
  });
  runner.AddCommand("ballset", [driver](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    const int n = ScriptRunner::IntArg(a, 1, "position");
    if (n < 0 || n >= int(driver->ballNames.size()) || !driver->look.SelectBalls(n))
      throw CommandError("no ball set at that position of the list");
  });
  runner.AddCommand("close", [roster](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 0, 0);
    roster().ProgramClose();
  });
  runner.AddCommand("lastscore", [&runner](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    const int n = ScriptRunner::IntArg(a, 1, "score");
    if (n < 0 || n > kMaxScore) throw CommandError("score must be 0..9999999");
    runner.session().SetLastScore(n);
  });
  runner.AddCommand("record", [scores](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 0, 0);
    scores().Zapisz_Wynik();
    scores().Kursor_Na_Wynik();
  });
  runner.AddCommand("list", [scores](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    const std::string& m = a[1];
    if (m != "online" && m != "all" && m != "one") throw CommandError("list online|all|one");
    scores().BtnListClick(static_cast<int>(m == "online" ? ListMode::Online
                                           : m == "all"  ? ListMode::ALL
                                                         : ListMode::One));
  });
  runner.AddCommand("clear", [scores](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    const std::string& what = a[1];
    if (what == "all") {
      scores().KasujWszystkieWyniki1Click();
    } else if (what == "7" || what == "5" || what == "3") {
      // std::stoi cannot fail here, as the text has just been matched against three one-digit
      // strings.
      scores().WyborMenuKasuj(std::stoi(what));
    } else {
      throw CommandError("clear all|7|5|3");
    }
  });
  runner.AddCommand("answer", [driver](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    if (a[1] != "yes" && a[1] != "no") throw CommandError("answer yes|no");
    driver->answer = a[1] == "yes";
  });
  runner.AddCommand("online", [driver](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 1, 1);
    // rfind from position 0 can match only at the start, which makes it a prefix test; an address
    // with the scheme further in is refused.
    if (a[1].rfind("http://", 0) != 0 && a[1].rfind("https://", 0) != 0)
      throw CommandError("the service address begins with http:// or https://");
    // Stored twice on purpose: the driver's copy is for the OnlineScores that a later `store`
    // builds, the call below for the one in use now.
    driver->serviceBase = a[1];
    driver->online->SetServiceBase(a[1]);
  });
  runner.AddCommand("upload", [driver](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 0, 0);
    driver->online->BtnSendScoreClick();
  });
  runner.AddCommand("getvalue", [driver, &runner](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 2, 2);
    std::optional<StoreKey> key = driver->store->OpenKey(KeyArg(a[1]), false);
    // Printed at once, ahead of any later `state` line, with the path as typed and not in its
    // canonical form. The optional has to outlive the call because ValueJson gets a pointer into
    // it.
    runner.Output() << ValueJson(key ? &*key : nullptr, a[1], a[2]).dump() << '\n';
  });
  runner.AddCommand("setvalue", [driver](const ScriptRunner::Args& a) {
    // Five words are the command and four arguments. There is no upper limit yet, because a string
    // value may span several words; the integer and boolean branches then demand exactly four
    // arguments.
    if (a.size() < 5) throw CommandError("setvalue KEYPATH NAME string|integer|boolean VALUE");
    StoreKey key = *driver->store->OpenKey(KeyArg(a[1]), true);
    const std::string& type = a[3];
    if (type == "string") {
      std::string text = a[4];
      for (size_t i = 5; i < a.size(); ++i) text += " " + a[i];
      key.WriteString(a[2], text);
    } else if (type == "integer") {
      ScriptRunner::ExpectArgs(a, 4, 4);
      key.WriteInteger(a[2], ScriptRunner::IntArg(a, 4, "integer"));
    } else if (type == "boolean") {
      ScriptRunner::ExpectArgs(a, 4, 4);
      if (a[4] != "true" && a[4] != "false" && a[4] != "1" && a[4] != "0") {
        throw CommandError("boolean is true, false, 1 or 0");
      }
      key.WriteBool(a[2], a[4] == "true" || a[4] == "1");
    } else {
      throw CommandError("type is string, integer or boolean");
    }
  });
  runner.AddCommand("delvalue", [driver](const ScriptRunner::Args& a) {
    ScriptRunner::ExpectArgs(a, 2, 2);
    // Deleting from a key that does not exist is no error; the line does nothing.
    if (std::optional<StoreKey> key = driver->store->OpenKey(KeyArg(a[1]), false)) {
      key->DeleteValue(a[2]);
    }
  });

  runner.AddStateWriter([driver, roster, scores](nlohmann::json& j) {
    PlayerRoster& r = roster();
    ScoreList& list = scores();
    j["slot"] = r.slot();
    nlohmann::json names = nlohmann::json::array();
    nlohmann::json years = nlohmann::json::array();
    for (int slot = 1; slot <= PlayerRoster::kGuestSlot; ++slot) {
      names.push_back(r.user(slot).name);
      years.push_back(r.user(slot).year);
    }
    j["players"] = names;
    j["years"] = years;
    j["currentName"] = r.currentName();
    j["currentYear"] = r.currentYear();
    j["country"] = r.countryName();
    j["playerWindow"] = r.visible();
    nlohmann::json table = nlohmann::json::array();
    nlohmann::json rows = nlohmann::json::array();
    for (int row = 1; row <= ScoreTable::kRows; ++row) {
      // Each row is written twice: `table` has the stored fields with the score parsed to a
      // number, `scoreRows` the four cell texts the list shows.
      const ScoreRow& t = list.grid().row(row);
      table.push_back({t.date, ParseScore(t.score), t.level});
      rows.push_back({list.CellText(0, row), list.CellText(1, row), list.CellText(2, row),
                      list.CellText(3, row)});
    }
    j["table"] = table;
    j["scoreRows"] = rows;
    j["highlight"] = list.highlight();
    j["scoreQualifies"] = driver->session.state().ScoreQualifies;
    j["listMode"] = ModeName(list.mode());
    j["onlineLabel"] = {{"visible", list.onlineLabelVisible()}, {"caption", list.onlineLabel()}};
    j["lastScore"] = driver->session.state().LastScore;
    // Adds to the `captions` object that ScriptRunner::State made earlier; assigning a whole
    // object here would drop its Bonus1 entry.
    j["captions"]["BtnListOne"] = list.oneCaption();
    j["saveDamaged"] = driver->players->games().lastLoadDamaged();
    const LookChoice& look = driver->look;
    j["look"] = {{"skin", look.SkinIndex()},
                 {"skinName", look.SkinName()},
                 {"balls", look.BallsIndex()},
                 {"ballsName", look.BallsName()}};
    // Slots above 4 have no stored choices to show and give null, matching the limit of `load`.
    j["stored"] = r.slot() <= 4 ? StoredChoice(*driver->store, r.slot()) : nullptr;
    j["box"] = driver->lastBox;
    j["opened"] = driver->opened;
  });
}

}  // namespace orbelia
