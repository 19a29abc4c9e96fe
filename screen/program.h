// The game program: the game session, the sounds and the windows, created in the start-up
// order. The program entry makes one and runs the event loop; tests make their own.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen/skin_changer.h"

namespace orbelia {

class SkinReadAhead;
class BonusPanel;
class Game;
class GameSession;
class BallSetList;
class CurlTransport;
class LookChoice;
struct OpenedStore;
class OnlineScores;
class PhotoStore;
class SkinChanger;
class SkinExtras;
class SkinMessages;
class Players;
class UserStore;
class Random;
class ScreenEffects;
class SoundList;
class SoundOutput;
class TForm1;
class TFormInfo;
class TFrmSet;
class TFormUser;

class Program {
 public:
  struct Options {
    std::optional<uint64_t> seed;        // the clock when not given
    SoundOutput* soundOutput = nullptr;  // QSoundEffect voices when not given
    QString siteAddress;                 // the built-in address when empty
    bool storeInMemory = false;          // the per-user store file when false
    // Gives the store already being opened (OpenUserStoreEarly); storeInMemory decides without.
    std::function<OpenedStore()> openStore = {};
    // Folders of skins to list; the shipped and the player's folders when empty.
    std::vector<std::filesystem::path> skinRoots = {};
    // The score service's base address; the store's ScoreServiceBase value, else the built-in
    // one, when empty.
    std::string scoreService = {};
    // The shipped "Domyślna" is the built-in look: choosing it reads nothing from disk. Off, it
    // is read from its folder like any other skin (tests compare the two).
    bool defaultSkinBuiltIn = true;
    // Gives the last player's skin read since before the toolkit started (ReadLastSkinEarly),
    // or null; the program reads it itself when this gives none, or another skin.
    std::function<std::unique_ptr<SkinReadAhead>()> readAhead = {};
  };

  // For the program entry, on the thread that opens the store, before the application object
  // exists: the last player's skin as this program will list it, read ahead; null for the
  // built-in look or none. `programFolder` is where the program lies.
  static std::unique_ptr<SkinReadAhead> ReadLastSkinEarly(UserStore& store,
                                                          const QString& programFolder);

  // Needs a QApplication. Creates the main window (hidden) and the about window, and starts a
  // new game on the Normal level.
  explicit Program(Options options);
  Program() : Program(Options{}) {}
  ~Program();

  // Starts the deferred board start and shows the main window.
  void Start();

  GameSession& session() { return *session_; }
  Game& game();
  BonusPanel& bonusPanel();
  SoundList& sounds() { return *sounds_; }
  TForm1& mainWindow() { return *form1_; }
  TFormInfo& aboutWindow() { return *info_; }
  Players& players() { return *players_; }
  TFormUser& playerWindow() { return *formUser_; }
  TFrmSet& settingsWindow() { return *frmSet_; }
  SkinMessages& messages() { return *messages_; }
  OnlineScores& online() { return *online_; }
  const SkinChanger& skinChanger() const { return *skinChanger_; }

  // The skins the settings window lists: the shipped ones, then the player's own.
  const std::vector<SkinEntry>& skins() const { return skinEntries_; }
  int SkinIndexOf(const QString& name) const;
  // SkinListChange: the list's selection becomes `index` and that skin is applied to the three
  // windows. The error's text when it failed (what applied before the failing line stays; a skin
  // refused as a whole changes nothing and the list shows the skin before it); empty when it
  // applied.
  QString ApplySkin(int index);
  // BallsListChange: the ball set at `index` of the list; the error's text when it failed (the
  // current set stays), empty when it was loaded or its file is gone.
  QString ApplyBallSet(int index);
  UserStore& store() { return *store_; }
  // A store file found damaged at start and kept aside, for the player; empty when it was not.
  // Shown once by Start(), beside the notice of a store that will not write.
  const QString& storeProblem() const { return storeProblem_; }

 private:
  // The skin list's selection, in the settings window's list too once it is built.
  void ShowSkinIndex(int index);
  // Tells the player, once a run, that the store refused to keep their progress and why.
  void ShowStoreNotice();
  void ShowNotice(const QString& text);
  // The main, settings and about windows, built once the player window is drawn, joined to it
  // and to the game, then shown the skin and ball set it chose.
  void BuildWindowsBehind(const Options& options);
  // The caption LGameName is built with, which the application title starts with.
  static QString BuiltInGameName();
  void ConnectSettingsWindow();
  // The online scores with their service and the machine; their windows' buttons come later.
  void CreateOnlineScores(const std::string& serviceOption);
  void ConnectOnlineScores();
  // The shipped default skin, which is the look the windows were built with.
  bool IsBuiltInLook(const SkinEntry& entry) const;
  static bool IsShippedBuiltInLook(const SkinEntry& entry,
                                   const std::filesystem::path& shippedSkins);
  // Starts reading the last player's skin while the windows are built, or takes the reading
  // started before the toolkit.
  void ReadLastSkinAhead(Options& options);
  class Look;

  std::unique_ptr<SoundOutput> ownOutput_;
  std::unique_ptr<SoundList> sounds_;
  std::unique_ptr<ScreenEffects> effects_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<UserStore> store_;
  std::unique_ptr<SkinMessages> messages_;
  std::unique_ptr<Look> look_;
  std::unique_ptr<Players> players_;
  QString storeProblem_;
  bool started_ = false;  // the windows are shown: a notice can be seen
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TFrmSet> frmSet_;
  std::unique_ptr<TFormInfo> info_;
  std::unique_ptr<PhotoStore> photos_;
  std::unique_ptr<TFormUser> formUser_;
  std::unique_ptr<SkinChanger> skinChanger_;
  // The last player's skin, checked and its backgrounds decoding while the program starts.
  std::unique_ptr<SkinReadAhead> skinAhead_;
  std::unique_ptr<SkinExtras> skinExtras_;
  std::vector<SkinEntry> skinEntries_;
  std::filesystem::path shippedSkins_;  // the folder of the shipped skins
  bool defaultSkinBuiltIn_ = true;
  std::unique_ptr<BallSetList> ballSets_;
  // The skin and ball set lists' selections; a ball set chosen before the main window is built
  // waits for it.
  int skinIndex_ = -1;
  int ballsIndex_ = 0;
  std::optional<int> ballsWaiting_;
  std::unique_ptr<CurlTransport> transport_;
  std::unique_ptr<OnlineScores> online_;
};

}  // namespace orbelia
