#include "program.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include "about_window.h"
#include "app_setup.h"
#include "builtin_look.h"
#include "country_flags.h"
#include "effect_sound_output.h"
#include "game_session.h"
#include "main_window.h"
#include "photo_store.h"
#include "player_window.h"
#include "players.h"
#include "random.h"
#include "screen_effects.h"
#include "settings_window.h"
#include "site_address.h"
#include "sound_list.h"
#include "user_store.h"

namespace orbelia {

namespace {

QStringList BuiltinSoundNames() {
  QStringList names;
  for (QStringView name : look::kSoundNames) names << name.toString();
  return names;
}

// The store file; when it cannot be opened at all the game goes on with a store in memory and
// says so, and a damaged file has been kept aside under a new name.
std::unique_ptr<UserStore> OpenStore(bool inMemory, QString& problem) {
  if (inMemory) return std::make_unique<UserStore>();
  try {
    auto store = std::make_unique<UserStore>(DefaultUserStorePath());
    if (std::optional<DamageReport> damage = store->TakeDamageReport())
      problem = QString::fromStdString(damage->Message());
    return store;
  } catch (const StoreError& e) {
    problem = QStringLiteral("Your players, scores and saved games cannot be kept this time: %1")
                  .arg(QString::fromStdString(e.what()));
    return std::make_unique<UserStore>();
  }
}

// The country box starts on the system language's country: "PL" for Polish.
std::string LanguageLetters() {
  return QLocale::languageToCode(QLocale::system().language()).toUpper().toStdString();
}

}  // namespace

Program::Program(Options options) {
  RegisterFontSubstitutes();
  look::initBuiltinLook();

  const QStringList names = BuiltinSoundNames();
  SoundOutput* output = options.soundOutput;
  if (!output) {
    ownOutput_ = std::make_unique<EffectSoundOutput>(BuiltinSoundSources(names));
    output = ownOutput_.get();
  }
  sounds_ = std::make_unique<SoundList>(names, *output);
  effects_ = std::make_unique<ScreenEffects>(*sounds_);
  random_ = std::make_unique<Random>(options.seed ? Random(*options.seed) : Random::FromClock());
  session_ = std::make_unique<GameSession>(*effects_, *random_);
  store_ = OpenStore(options.storeInMemory, storeProblem_);
  players_ = std::make_unique<Players>(*session_, *store_);

  form1_ = std::make_unique<TForm1>(*session_);
  effects_->SetWindow(form1_.get());
  frmSet_ = std::make_unique<TFrmSet>(*session_, *sounds_, players_->scores());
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
    try {
      players_->roster().ProgramClose();
    } catch (const StoreError& e) {
      qWarning("The game could not be saved: %s", e.what());
    }
    QCoreApplication::quit();
  });
  QObject::connect(form1_.get(), &TForm1::UserChangeRequested, form1_.get(),
                   [this] { players_->roster().BtnUserChangeClick(); });
  ConnectSettingsWindow();

  // The player window comes last; its creation reads the settings and the names and loads the
  // last player's game.
  photos_ = std::make_unique<PhotoStore>(QImage(look::picturePath(look::kDefaultPhoto)));
  formUser_ = std::make_unique<TFormUser>(*session_, players_->roster(), *photos_);
  formUser_->AddCompanionWindow(form1_.get());
  formUser_->AddCompanionWindow(frmSet_.get());
  form1_->AddCompanionWindow(formUser_.get());
  frmSet_->AddCompanionWindow(formUser_.get());
  QObject::connect(formUser_.get(), &TFormUser::SettingsRequested, frmSet_.get(),
                   [this] { frmSet_->ShowAt(form1_->pos()); });
  players_->roster().PlugScreen(formUser_.get());
  players_->roster().FormCreate(LanguageLetters());
  session_->NotifyViews();
}

void Program::ConnectSettingsWindow() {
  TFrmSet* set = frmSet_.get();
  form1_->AddCompanionWindow(set);
  set->AddCompanionWindow(form1_.get());
  QObject::connect(form1_.get(), &TForm1::SettingsRequested, set,
                   [this] { frmSet_->ShowAt(form1_->pos()); });
  QObject::connect(set, &TFrmSet::AboutRequested, set, [this] { info_->ShowOver(*form1_); });
  QObject::connect(set, &TFrmSet::HideRequested, set, [this] { form1_->BtnHide2Click(); });
  // The clearings ask first: an information box with No and OK.
  players_->scores().confirm = [this](const std::string& text) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::No | QMessageBox::Ok, frmSet_.get());
    return box.exec() != QMessageBox::No;
  };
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
  formUser_.reset();
  info_.reset();
  frmSet_.reset();
  form1_.reset();
}

void Program::Start() {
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
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                storeProblem_, QMessageBox::Ok, form1_.get());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    storeProblem_.clear();
  }
}

}  // namespace orbelia
