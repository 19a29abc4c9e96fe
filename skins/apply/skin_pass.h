// One pass of a skin over one window (WczytajSkorke): every section of skin.all that names one of
// the window's controls sets that control's properties key by key, in file order; [Messages]
// sets the message texts and [Board] the main window's board frame, whichever window the pass
// is for.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "skins/apply/skin_pictures.h"
#include "skins/keys/skin_keys.h"
#include "skins/skin_file.h"
#include "skins/window_tables.h"

class QWidget;

namespace orbelia {

class PictureSlider;
class SkinMessages;
class TVtPngButton;

// A value that does not convert, or a button or slider picture that cannot be read: the pass
// stops at that line. The text is the error report's message.
class SkinApplyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a pass needs of a window.
struct SkinWindow {
  const skin::WindowTable* table = nullptr;
  // The window's control of that name (as the table spells it), or null.
  std::function<QWidget*(const QString& name)> control;
  // The window's background picture (ImageBgn, ImageUBgn, ImageSBgn): filled over the whole
  // window, so only its picture is taken.
  std::function<void(const QImage&)> setBackground;
  // Pictures the window holds without a control of their own (ImageStart, ImageQuad); false
  // when the window has no such picture.
  std::function<bool(std::string_view name, const QImage&)> setPicture;
  // When set, takes the background's file instead of setBackground, checked by its header but
  // not yet decoded: the window reads it when it first needs it.
  std::function<void(const std::filesystem::path&)> setBackgroundFile;
};

// A skin refused as a whole before anything of it was applied (its pictures would take too much).
class SkinRefused : public SkinApplyError {
 public:
  using SkinApplyError::SkinApplyError;
};

// What a pass learns of a skin's files: where each name leads, found once, and each button
// picture read and checked whole, once. The picture check fills it; the passes after it reuse it.
struct SkinFileChecks {
  std::map<std::string, std::filesystem::path, std::less<>> files;
  std::map<std::filesystem::path, SkinPngCheck> pngChecks;
};

class SkinPass {
 public:
  // `checks`: what an earlier pass over the same skin learnt, a check made ahead among them.
  SkinPass(const skin::SkinFile& file, std::filesystem::path folder, SkinMessages& messages,
           QRect& boardFrame, SkinFileChecks checks = {})
      : file_(file),
        folder_(std::move(folder)),
        checks_(std::move(checks)),
        messages_(messages),
        boardFrame_(boardFrame) {}

  // Throws SkinApplyError; what was applied before the failing line stays.
  void Apply(const SkinWindow& window);

  // Before any pass: the pictures the passes over these windows would decode, from their headers
  // only. Throws SkinRefused, naming the file, when a button or slider picture is larger than
  // kMaxSkinPictureSide a side or when the pictures together go over kSkinPixelBudget. (A picture
  // control's picture over the side is skipped by its pass, so it costs nothing.)
  void CheckPictures(std::initializer_list<const skin::WindowTable*> tables) const;

  // The file a pass over that window takes its background from, judged by the pictures'
  // headers as the pass judges them; empty when the skin gives it none.
  std::filesystem::path BackgroundFile(const skin::WindowTable& table) const;

  // Whether every picture the skin names for those windows' backgrounds has a PNG's name: their
  // headers are then read without the toolkit's image readers.
  bool BackgroundsNamedPng(std::initializer_list<const skin::WindowTable*> tables) const;

  // The files the buttons of that window take their `glyph` picture from ("GlyphUp", …), in
  // the file's order, as the pass would find them.
  std::vector<std::filesystem::path> ButtonPictures(const skin::WindowTable& table,
                                                    std::string_view glyph) const;

  // What this pass learnt so far, for a pass over the same skin to start from.
  SkinFileChecks TakeChecks() { return std::move(checks_); }

  // The skin editor reads a few keys the game passes over: a label's FontBold and
  // FontOrientation, an edit box's Hint and the picture of ImageScore.
  void SetEditorKeys(bool editor) { editor_ = editor; }

 private:
  // Each picture key of the skin's sections the passes over these windows read, in order.
  void ForEachPicture(
      std::initializer_list<const skin::WindowTable*> tables,
      const std::function<void(const std::string& value, SkinPictureFormat format)>& visit) const;
  const SkinPngCheck& PngCheck(const std::filesystem::path& file) const;
  void ApplySection(const SkinWindow& window, const skin::SkinSection& section);
  // One key of a control's section; `button` and `slider` are the control when it is one.
  void ApplyKey(QWidget& w, const skin::ControlSpec& spec, const skin::SkinKey& key,
                const std::string& value, TVtPngButton* button, PictureSlider* slider) const;
  // What the pass does with a section in a window of that table.
  struct Target;
  Target TargetOf(const skin::WindowTable& table, const skin::SkinSection& section) const;
  std::filesystem::path File(std::string_view value) const;

  const skin::SkinFile& file_;
  std::filesystem::path folder_;
  // The check and the passes ask for the same names and pictures.
  mutable SkinFileChecks checks_;
  SkinMessages& messages_;
  QRect& boardFrame_;
  bool editor_ = false;
};

}  // namespace orbelia
