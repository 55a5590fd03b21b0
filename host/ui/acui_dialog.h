#pragma once
// The CAD host's dialog bases and the resizable-dialog kit, over CDialog.
#include <map>
#include <string>

#include "ui/dialog.h"

// The host's dialog base; it keeps the desktop's PreTranslateMessage pass-through.
class CAdUiBaseDialog : public CDialog {
 public:
  CAdUiBaseDialog() = default;
  // `resources`, when given, is the module whose template `templateId` is.
  explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CDialog(templateId, parent) {
    SetTemplateModule(resources);
  }
  BOOL PreTranslateMessage(MSG* message) override { return CDialog::PreTranslateMessage(message); }

  // The dialog's own named texts, kept in the profile store under the section "DialogData\<template id>", so
  // that they outlive the dialog (and the run, where the store is kept on disk). Get answers FALSE, with the
  // value untouched, for a name never set.
  BOOL GetDialogData(LPCTSTR valueName, CString& value);
  BOOL SetDialogData(LPCTSTR valueName, LPCTSTR value);
};

// While a modal dialog asks for points or entities in the drawing it hands the
// screen to the editor: BeginEditorCommand, then the prompts (read from the
// command line, as the dialog's own actions are), then CompleteEditorCommand
// to come back or CancelEditorCommand to end the dialog with IDCANCEL. The
// caller hides and shows the window itself.
class CAcUiDialog : public CAdUiBaseDialog {
 public:
  using CAdUiBaseDialog::CAdUiBaseDialog;
  void BeginEditorCommand() { editorCommand_ = true; }
  void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
  void CancelEditorCommand();
  bool korvelInEditorCommand() const { return editorCommand_; }

 private:
  bool editorCommand_ = false;
};

// Where resizable dialogs keep their placement between runs: a profile of
// strings by section and entry. The default keeps them for the process; the
// registry service may install one that keeps them on disk.
class KorvelProfileStore {
 public:
  virtual ~KorvelProfileStore() = default;
  virtual CString read(const CString& section, const CString& entry) = 0;
  virtual void write(const CString& section, const CString& entry, const CString& value) = 0;
};
KorvelProfileStore& korvelProfileStore();
KorvelProfileStore* korvelSetProfileStore(KorvelProfileStore* store);

// Anchors: where a control's corner stays as the dialog resizes, as fractions
// of the dialog's size (0,0 top left ... 100,100 bottom right).
struct ANCHOR {
  int x;
  int y;
};
inline constexpr ANCHOR TOP_LEFT{0, 0};
inline constexpr ANCHOR TOP_CENTER{50, 0};
inline constexpr ANCHOR TOP_RIGHT{100, 0};
inline constexpr ANCHOR MIDDLE_LEFT{0, 50};
inline constexpr ANCHOR MIDDLE_CENTER{50, 50};
inline constexpr ANCHOR MIDDLE_RIGHT{100, 50};
inline constexpr ANCHOR BOTTOM_LEFT{0, 100};
inline constexpr ANCHOR BOTTOM_CENTER{50, 100};
inline constexpr ANCHOR BOTTOM_RIGHT{100, 100};
inline constexpr ANCHOR NOANCHOR{-1, -1};

// A dialog whose controls follow their anchors when it is resized, and which
// can keep its placement as the profile string "%d,%d,%d,%d,%d,%d" (left,
// top, right, bottom, show command, flags).
class CResizableDialog : public CAcUiDialog {
 public:
  using CAcUiDialog::CAcUiDialog;
  // The second anchor, when given, holds the bottom-right corner; otherwise the control keeps its size.
  void AddAnchor(UINT id, ANCHOR topLeft, ANCHOR bottomRight = NOANCHOR);
  void AddAnchor(CWnd* control, ANCHOR topLeft, ANCHOR bottomRight = NOANCHOR);
  void RemoveAnchor(UINT id) { anchors_.erase(id); }
  void EnableSaveRestore(LPCTSTR section, BOOL rectOnly = FALSE);
  void SetMinTrackSize(const CSize& size) { minSize_ = size; }
  void SetMaxTrackSize(const CSize& size) { maxSize_ = size; }
  bool hasAnchor(UINT id) const { return anchors_.count(id) != 0; }

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  struct Anchor {
    ANCHOR topLeft;
    ANCHOR bottomRight;
    CRect start;       // the control's rectangle when anchored
    CSize dialogSize;  // the dialog's client size then
  };
  std::map<UINT, Anchor> anchors_;
  CString section_;
  bool saveRestore_ = false;
  CSize minSize_;
  CSize maxSize_;
};
