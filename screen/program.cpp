#include "screen/program.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QUrl>
#include <algorithm>

#include "assets/builtin_look.h"
#include "engine/random.h"
#include "online/curl_transport.h"
#include "online/online_scores.h"
#include "players/players.h"
#include "players/store_layout.h"
#include "players/store_opening.h"
#include "players/store_trouble.h"
#include "players/user_store.h"
#include "players/window/country_flags.h"
#include "players/window/photo_store.h"
#include "players/window/player_window.h"
#include "screen/about_window.h"
#include "screen/app_setup.h"
#include "screen/effect_sound_output.h"
#include "screen/help_window.h"
#include "screen/main_window.h"
#include "screen/screen_effects.h"
#include "screen/settings_window.h"
#include "screen/site_address.h"
#include "screen/skin_extras.h"
#include "screen/skin_read_ahead.h"
#include "screen/sound_list.h"
#include "screen/start_phases.h"
#include "session/game_session.h"
#include "skins/apply/skin_messages.h"
#include "skins/apply/skin_pass.h"
#include "skins/ball_set_icon.h"
#include "skins/ball_sets.h"
#include "skins/data_folders.h"

namespace orbelia {

namespace {

QStringList BuiltinSoundNames() {
  QStringList names;
  for (QStringView name : look::kSoundNames) names << name.toString();
  return names;
}

// The country box starts on the system language's country: "PL" for Polish.
std::string LanguageLetters() {
  return QLocale::languageToCode(QLocale::system().language()).toUpper().toStdString();
}

// Shipped skins beside the program (the build tree) or under the install prefix's share folder,
// then the player's own, which the skin editor writes.
std::vector<std::filesystem::path> SkinRoots(const QString& programFolder) {
  return {ShippedDataFolder(QStringLiteral("Skins"), programFolder).toStdString(),
          PlayerDataFolder(QStringLiteral("Skins")).toStdString()};
}

}  // namespace

// The skin and ball set a player's saved game asks for: the positions in the settings window's
// lists (kept here, as the list is built after the player window), applied as a choice in the
// list would be, with any error swallowed.
class Program::Look : public LookChoice {
 public:
  explicit Look(Program& program) : program_(program) {}
  int SkinIndex() const override { return program_.skinIndex_; }
  std::string SkinName() const override {
    const int i = SkinIndex();
    return i >= 0 && i < int(program_.skinEntries_.size())
               ? program_.skinEntries_[i].name.toStdString()
               : std::string();
  }
  int FindSkin(std::string_view name) const override {
    return program_.SkinIndexOf(QString::fromUtf8(name.data(), qsizetype(name.size())));
  }
  // A player who has chosen no skin yet sees the game in the system's language: the English
  // skin unless the system speaks Polish.
  int PreferredSkin() const override {
    if (QLocale::system().language() == QLocale::Polish) return 0;
    return std::max(0, program_.SkinIndexOf(QStringLiteral("English")));
  }
  bool SelectSkin(int index) override { return program_.ApplySkin(index).isEmpty(); }
  int BallsIndex() const override { return program_.ballsIndex_; }
  // A ball set is kept by its file's name ("WBUDOWANE" for the built-in one): the list's
  // caption may be translated and the folder differs between the build tree and an install.
  std::string BallsName() const override {
    const BallSetEntry* entry = program_.ballSets_ ? program_.ballSets_->At(BallsIndex()) : nullptr;
    return entry ? StableName(*entry).toStdString() : std::string();
  }
  int FindBalls(std::string_view name) const override {
    if (!program_.ballSets_) return -1;
    const std::vector<BallSetEntry>& entries = program_.ballSets_->Entries();
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (size_t i = 0; i < entries.size(); ++i)
      if (StableName(entries[i]) == wanted) return int(i);
    return -1;
  }
  bool SelectBalls(int index) override { return program_.ApplyBallSet(index).isEmpty(); }

 private:
  static QString StableName(const BallSetEntry& entry) {
    return entry.choice == kBuiltInBallSet ? QString(kBuiltInBallSet)
                                           : QFileInfo(entry.choice).fileName();
  }

  Program& program_;
};

Program::Program(Options options) {
  RegisterFontSubstitutes();
  look::initBuiltinLook();
  MarkStartPhase("fonts and look");

  const QStringList names = BuiltinSoundNames();
  SoundOutput* output = options.soundOutput;
  if (!output) {
    ownOutput_ = std::make_unique<EffectSoundOutput>(BuiltinSoundSources(names));
    output = ownOutput_.get();
  }
  sounds_ = std::make_unique<SoundList>(names, *output);
  effects_ = std::make_unique<ScreenEffects>(*sounds_);
  MarkStartPhase("sounds");
  random_ = std::make_unique<Random>(options.seed ? Random(*options.seed) : Random::FromClock());
  session_ = std::make_unique<GameSession>(*effects_, *random_);
  OpenedStore opened =
      options.openStore ? options.openStore() : OpenUserStore(options.storeInMemory);
  store_ = std::move(opened.store);
  storeProblem_ = QString::fromStdString(opened.damage);
  messages_ = std::make_unique<SkinMessages>();
  session_->PlugMessages(messages_.get());
  look_ = std::make_unique<Look>(*this);
  const std::vector<std::filesystem::path> skinRoots =
      options.skinRoots.empty() ? SkinRoots(QCoreApplication::applicationDirPath())
                                : options.skinRoots;
  shippedSkins_ = skinRoots.front();
  defaultSkinBuiltIn_ = options.defaultSkinBuiltIn;
  skinEntries_ = ListSkins(skinRoots);
  ReadLastSkinAhead(options);
  MarkStartPhase("session and store");
  players_ = std::make_unique<Players>(*session_, *store_, look_.get());
  if (opened.failure) players_->trouble().Note(std::move(*opened.failure));
  // Before the windows show, a refusal waits for Start; after, the player hears of it at once.
  players_->trouble().onNotice = [this] {
    if (started_) ShowStoreNotice();
  };

  // The main window's creation as the rules see it: the title, the first announced balls. Its
  // controls are built once the player window is on screen.
  QGuiApplication::setApplicationDisplayName(ApplicationTitle(BuiltInGameName()));
  session_->StartUpForWindow();
  // The settings window's lists, as far as the rules see them.
  ballSets_ = std::make_unique<BallSetList>(look::readPicture(look::kBallStrip));
  CreateOnlineScores(options.scoreService);
  MarkStartPhase("first balls, ball sets, online scores");

  // The player window, visible from its creation, which reads the settings and the names and
  // loads the last player's game in their skin.
  photos_ = std::make_unique<PhotoStore>(look::readPicture(look::kDefaultPhoto));
  formUser_ = std::make_unique<TFormUser>(*session_, players_->roster(), *photos_);
  players_->roster().PlugScreen(formUser_.get());
  MarkStartPhase("player window");
  skinChanger_ = std::make_unique<SkinChanger>(*formUser_, players_->roster(), *messages_);
  skinExtras_ = std::make_unique<SkinExtras>(*formUser_);
  skinChanger_->SetStarting(true, skinAhead_.get());
  players_->roster().FormCreate(LanguageLetters());
  session_->NotifyViews();
  MarkStartPhase("last player and their skin");
  // It is drawn before the windows behind it are built; the main window's background decodes
  // meanwhile.
  if (formUser_->isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (skinAhead_) {
    skinAhead_->PlayerWindowDrawn();
    skinAhead_->DecodeTheRest();
  }
  MarkStartPhase("player window drawn");

  BuildWindowsBehind(options);
  MarkStartPhase("main, settings and about windows");
}

QString Program::BuiltInGameName() {
  for (const skin::ControlSpec& spec : skin::MainWindowTable().controls)
    if (std::string_view(spec.name) == "LGameName") return QString::fromUtf8(spec.caption);
  return QString::fromLatin1(kGameName);
}

void Program::BuildWindowsBehind(const Options& options) {
  form1_ = std::make_unique<TForm1>(*session_);
  effects_->SetWindow(form1_.get());
  frmSet_ = std::make_unique<TFrmSet>(*session_, *sounds_, players_->scores());
  for (const SkinEntry& e : skinEntries_) frmSet_->SkinList()->addItem(e.name);
  frmSet_->SkinList()->setCurrentIndex(skinIndex_);
  for (const BallSetEntry& e : ballSets_->Entries())
    frmSet_->BallsList()->addItem(BallSetIcon(e), e.name, e.choice);
  frmSet_->BallsList()->setCurrentIndex(ballsIndex_);
  info_ = std::make_unique<TFormInfo>(options.siteAddress.isEmpty()
                                          ? QString::fromLatin1(kDefaultSiteAddress)
                                          : options.siteAddress);
  info_->SetVersion(QString::fromLatin1(kVersion));
  form1_->ShowScoreList(&players_->scores(),
                        [](std::string_view code) { return FlagPicture(code); });
  QObject::connect(form1_.get(), &TForm1::Closing, form1_.get(), [this] {
    info_->hide();
    formUser_->hide();
    frmSet_->hide();
    // No box while the program ends: a save refused now is only written to the log.
    started_ = false;
    players_->roster().ProgramClose();
    if (std::optional<StoreProblem> problem = players_->trouble().TakeNotice())
      qWarning("The game could not be saved: %s", problem->detail.c_str());
    QCoreApplication::quit();
  });
  QObject::connect(form1_.get(), &TForm1::UserChangeRequested, form1_.get(),
                   [this] { players_->roster().BtnUserChangeClick(); });
  ConnectSettingsWindow();
  ConnectOnlineScores();

  // The main window is the player window's first companion: it takes the keys back after play.
  formUser_->AddCompanionWindow(form1_.get());
  formUser_->AddCompanionWindow(frmSet_.get());
  form1_->AddCompanionWindow(formUser_.get());
  frmSet_->AddCompanionWindow(formUser_.get());
  QObject::connect(formUser_.get(), &TFormUser::SettingsRequested, frmSet_.get(),
                   [this] { frmSet_->ShowAt(form1_->pos()); });
  QObject::connect(frmSet_.get(), &TFrmSet::Closed, formUser_.get(),
                   [this] { players_->roster().SettingsClosed(); });

  // The ball set and the skin the last player's game asked for, in that order, as they came.
  if (std::optional<int> balls = std::exchange(ballsWaiting_, std::nullopt)) ApplyBallSet(*balls);
  try {
    skinChanger_->AddWindows(*form1_, *frmSet_);
  } catch (const std::exception&) {
    // As at the choice itself: a skin that fails half-way leaves what it applied.
  }
  skinExtras_->AddWindows(*form1_, *frmSet_, *info_);
  skinExtras_->Apply(skinIndex_ >= 0 && !skinChanger_->current().empty() ? skinChanger_->current()
                                                                         : std::filesystem::path());
  frmSet_->ShowBuiltInBallSetIn(form1_->HelpLanguage().value_or(false));
  session_->NotifyViews();
}

bool Program::IsShippedBuiltInLook(const SkinEntry& entry,
                                   const std::filesystem::path& shippedSkins) {
  return entry.name == QStringLiteral("Domyślna") && entry.folder.parent_path() == shippedSkins;
}

bool Program::IsBuiltInLook(const SkinEntry& entry) const {
  return defaultSkinBuiltIn_ && IsShippedBuiltInLook(entry, shippedSkins_);
}

void Program::ReadLastSkinAhead(Options& options) {
  // One started before the toolkit, for the skin this program is about to apply.
  if (options.readAhead) skinAhead_ = options.readAhead();
  const SkinEntry* entry = LastPlayersSkin(*store_, skinEntries_);
  if (!entry || IsBuiltInLook(*entry)) {
    skinAhead_.reset();  // nothing to read
    return;
  }
  if (skinAhead_ && skinAhead_->folder() != entry->folder) skinAhead_.reset();
  if (!skinAhead_) skinAhead_ = std::make_unique<SkinReadAhead>(entry->folder);
  skinAhead_->ToolkitStarted();
}

std::unique_ptr<SkinReadAhead> Program::ReadLastSkinEarly(UserStore& store,
                                                          const QString& programFolder) {
  const std::vector<std::filesystem::path> roots = SkinRoots(programFolder);
  const std::vector<SkinEntry> skins = ListSkins(roots);
  const SkinEntry* entry = LastPlayersSkin(store, skins);
  if (!entry || IsShippedBuiltInLook(*entry, roots.front())) return nullptr;
  return std::make_unique<SkinReadAhead>(entry->folder, SkinReadAhead::Toolkit::kStarting);
}

void Program::CreateOnlineScores(const std::string& serviceOption) {
  transport_ = std::make_unique<CurlTransport>();
  online_ = std::make_unique<OnlineScores>(*session_, players_->scores(), players_->roster(),
                                           *store_, *transport_);
  std::string base = serviceOption;
  if (base.empty()) {
    if (std::optional<StoreKey> key = store_->OpenKey(kProgramKey, false)) {
      const std::optional<StoredValue> v = key->ReadValue("ScoreServiceBase");
      if (const auto* text = v ? std::get_if<std::string>(&*v) : nullptr) base = *text;
    }
  }
  if (!base.empty()) online_->SetServiceBase(base);
  online_->SetMachineId(MachineId());
  online_->processMessages = [] { QCoreApplication::processEvents(); };
  online_->box = [this](const std::string& text, const std::string& title, BoxButtons buttons) {
    QWidget* owner =
        frmSet_ && frmSet_->isVisible() ? static_cast<QWidget*>(frmSet_.get()) : form1_.get();
    if (buttons == BoxButtons::Ok) {
      QMessageBox::information(owner, QString::fromStdString(title), QString::fromStdString(text));
      return true;
    }
    return QMessageBox::question(owner, QString::fromStdString(title),
                                 QString::fromStdString(text)) == QMessageBox::Yes;
  };
  online_->browse = [](const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  };
  players_->scores().PlugOnline(online_.get());
}

void Program::ConnectOnlineScores() {
  QObject::connect(frmSet_.get(), &TFrmSet::SendScoreRequested, frmSet_.get(),
                   [this] { online_->BtnSendScoreClick(); });
  QObject::connect(form1_.get(), &TForm1::ScoreListClicked, form1_.get(),
                   [this] { online_->ImageScoreClick(); });
}

void Program::ConnectSettingsWindow() {
  TFrmSet* set = frmSet_.get();
  form1_->AddCompanionWindow(set);
  set->AddCompanionWindow(form1_.get());
  QObject::connect(form1_.get(), &TForm1::SettingsRequested, set,
                   [this] { frmSet_->ShowAt(form1_->pos()); });
  QObject::connect(set, &TFrmSet::AboutRequested, set, [this] { info_->ShowOver(*form1_); });
  QObject::connect(set, &TFrmSet::HideRequested, set, [this] { form1_->BtnHide2Click(); });
  QObject::connect(set, &TFrmSet::BallSetChosen, set, [this](int index) {
    const QString error = ApplyBallSet(index);
    if (!error.isEmpty())
      QMessageBox::critical(frmSet_.get(), QCoreApplication::applicationName(), error);
  });
  // A skin chosen in the list: an error is reported in a message box.
  QObject::connect(set, &TFrmSet::SkinChosen, set, [this](int index) {
    const QString error = ApplySkin(index);
    if (!error.isEmpty())
      QMessageBox::critical(frmSet_.get(), QCoreApplication::applicationName(), error);
  });
  // The clearings ask first: an information box with No and OK.
  players_->scores().confirm = [this](const std::string& text) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::No | QMessageBox::Ok, frmSet_.get());
    return box.exec() != QMessageBox::No;
  };
}

int Program::SkinIndexOf(const QString& name) const {
  for (size_t i = 0; i < skinEntries_.size(); ++i)
    if (skinEntries_[i].name == name) return int(i);
  return -1;
}

QString Program::ApplyBallSet(int index) {
  const BallSetEntry* entry = ballSets_ ? ballSets_->At(index) : nullptr;
  if (!entry) return QStringLiteral("There is no ball set number %1").arg(index);
  ballsIndex_ = index;
  if (!form1_) {
    ballsWaiting_ = index;  // the main window takes it when it is built
    return {};
  }
  {
    const QSignalBlocker quiet(frmSet_->BallsList());
    frmSet_->BallsList()->setCurrentIndex(index);
  }
  try {
    form1_->WybGrafChange(entry->choice);
  } catch (const BallSetError& e) {
    return QString::fromStdString(e.what());
  }
  return {};
}

void Program::ShowSkinIndex(int index) {
  skinIndex_ = index;
  if (!frmSet_) return;
  const QSignalBlocker quiet(frmSet_->SkinList());
  frmSet_->SkinList()->setCurrentIndex(index);
}

QString Program::ApplySkin(int index) {
  if (index < 0 || index >= int(skinEntries_.size()) || !skinChanger_)
    return QStringLiteral("There is no skin number %1").arg(index);
  const int before = skinIndex_;
  ShowSkinIndex(index);
  QString error;
  const SkinEntry& entry = skinEntries_[index];
  try {
    // The player's own skin of that name lives elsewhere and is read as any skin is.
    if (IsBuiltInLook(entry)) {
      skinChanger_->ApplyBuiltIn(entry.folder);
    } else {
      skinChanger_->Apply(entry.folder);
    }
  } catch (const SkinRefused& e) {
    // Nothing of it was applied: the player keeps the skin they had.
    ShowSkinIndex(before);
    return QString::fromStdString(e.what());
  } catch (const std::exception& e) {
    error = QString::fromStdString(e.what());
  }
  skinExtras_->Apply(skinEntries_[index].folder);
  // The built-in ball set is captioned in the skin's language; a skin that names none is Polish.
  if (form1_) frmSet_->ShowBuiltInBallSetIn(form1_->HelpLanguage().value_or(false));
  return error;
}

Game& Program::game() {
  return session_->game();
}

BonusPanel& Program::bonusPanel() {
  return session_->bonusPanel();
}

Program::~Program() {
  // The window goes before the rules it shows; frames asked for meanwhile go nowhere.
  effects_->SetWindow(nullptr);
  form1_->ShowScoreList(nullptr);
  players_->roster().PlugScreen(nullptr);
  players_->scores().confirm = nullptr;
  players_->scores().PlugOnline(nullptr);
  session_->PlugMessages(nullptr);
  skinChanger_.reset();
  skinExtras_.reset();
  formUser_.reset();
  info_.reset();
  frmSet_.reset();
  form1_.reset();
}

void Program::Start() {
  // The player window has been on screen, drawn, since its creation chose the last player.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    form1_->move(screen->availableGeometry().center() - form1_->rect().center());
  }
  form1_->StartZmienGraf();
  form1_->show();
  form1_->activateWindow();
  // The player window stays in front until the player presses play.
  if (players_->roster().visible()) {
    formUser_->show();
    formUser_->raise();
    formUser_->activateWindow();
  }
  if (!storeProblem_.isEmpty()) {
    ShowNotice(storeProblem_);
    storeProblem_.clear();
  }
  skinChanger_->SetStarting(false);
  skinAhead_.reset();
  started_ = true;
  ShowStoreNotice();
}

void Program::ShowStoreNotice() {
  const std::optional<StoreProblem> problem = players_->trouble().TakeNotice();
  if (!problem) return;
  // In the language the windows speak: the skin's, else the system's.
  const bool english = form1_->HelpLanguage().value_or(HelpWindow::English());
  ShowNotice(QString::fromStdString(StoreProblemNotice(*problem, english)));
}

void Program::ShowNotice(const QString& text) {
  // Not modal: the game goes on behind it.
  auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), text,
                              QMessageBox::Ok, form1_.get());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

}  // namespace orbelia
