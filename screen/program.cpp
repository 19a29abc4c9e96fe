#include "program.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include "about_window.h"
#include "app_setup.h"
#include "builtin_look.h"
#include "effect_sound_output.h"
#include "game_session.h"
#include "main_window.h"
#include "random.h"
#include "screen_effects.h"
#include "site_address.h"
#include "sound_list.h"

namespace orbelia {

namespace {

QStringList BuiltinSoundNames() {
  QStringList names;
  for (QStringView name : look::kSoundNames) names << name.toString();
  return names;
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

  form1_ = std::make_unique<TForm1>(*session_);
  effects_->SetWindow(form1_.get());
  info_ = std::make_unique<TFormInfo>(options.siteAddress.isEmpty()
                                          ? QString::fromLatin1(kDefaultSiteAddress)
                                          : options.siteAddress);
  info_->SetVersion(QString::fromLatin1(kVersion));
  QObject::connect(form1_.get(), &TForm1::Closing, form1_.get(), [this] {
    info_->hide();
    QCoreApplication::quit();
  });

  // Until players can be chosen, the game opens on the Normal level with a new board.
  session_->SelectLevel(0, /*restart=*/false);
  session_->game().Restart();
  session_->NotifyViews();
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
  info_.reset();
  form1_.reset();
}

void Program::Start() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    form1_->move(screen->availableGeometry().center() - form1_->rect().center());
  }
  form1_->StartZmienGraf();
  form1_->show();
  form1_->activateWindow();
}

}  // namespace orbelia
