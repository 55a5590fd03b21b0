#pragma once
// CDialog: a dialog built from its template. DoModal runs headless:
// OnInitDialog, then the user's actions from the active input source until
// the dialog ends. Before each action the loop delivers queued messages,
// waits for running framework worker threads to finish (delivering what they
// send and post), and fires each pending timer once. When the source has no
// action next, the dialog is cancelled as by Esc (WM_COMMAND IDCANCEL, which
// reaches OnCancel or the dialog's own IDCANCEL handler); if it is still open
// after that, it ends with IDCANCEL regardless, so a script never hangs.
// When it opens, and after each action that changes what it shows, the
// values its controls show are printed (see ui/dialog_view.h); "@show ID",
// or "@show" for the whole dialog, prints them on demand.
// A click on OK (or the default button) that leaves the dialog open with
// the focus moved to a field is a refused OK: a line names the field, what
// it holds and why (korvelRefuseOk), and when the input ends with the
// dialog still open, it is cancelled as a request that failed
// (KorvelInputSource::requestFailed): a script's run ends with status 1.
#include <memory>
#include <string>

#include "ui/dialog_view.h"
#include "ui/menu.h"
#include "ui/wnd.h"

class CDataExchange;

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDHelp(templateId), templateId_(templateId), parentWnd_(parent) {}

  // Runs the dialog; IDOK, IDCANCEL or what EndDialog gave; -1 when the
  // template is not registered.
  virtual INT_PTR DoModal();
  using CWnd::Create;
  // A modeless dialog (a tab page, a stay-open panel): created, initialised, not run.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  void MapDialogRect(LPRECT rect) const;
  void NextDlgCtrl();
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id) { defaultId_ = id; }
  // Refuses OK: the focus goes to the field, and the line that names the
  // refused field says `why`.
  void korvelRefuseOk(CWnd& field, std::wstring why);
  DWORD GetDefID() const { return defaultId_; }
  const DialogTemplate* dialogTemplate() const { return template_; }
  bool isModalRunning() const { return running_; }

  UINT m_nIDHelp = 0;

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

 protected:
  virtual void DoDataExchange(CDataExchange* dx);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void SetTemplateId(UINT id) { templateId_ = id, m_nIDHelp = id; }
  // The module whose template this dialog uses, when not the current resource module.
  void SetTemplateModule(HINSTANCE module) { templateModule_ = module; }

 private:
  bool build(CWnd* parent);
  void runLoop();
  void takeNextAction();
  void applyAction(const std::wstring& line);
  void sayRefusedOk();
  CWnd* findControl(int id);
  void endWithoutInput();
  void showChanges();
  void showOnDemand(const std::wstring& line, const std::wstring& which);

  std::unique_ptr<CMenu> dialogMenu_;
  korvel_ui::DialogView view_;
  UINT templateId_ = 0;
  HINSTANCE templateModule_ = nullptr;
  CWnd* parentWnd_ = nullptr;
  const DialogTemplate* template_ = nullptr;
  bool ended_ = false;
  bool running_ = false;
  // Whether the action being applied clicks OK (the button clicked, when it
  // has one), and why its OK was refused.
  bool clickingOk_ = false;
  CWnd* clicked_ = nullptr;
  std::wstring refusal_;
  // The field at which an OK was last refused, while the dialog stays open.
  std::wstring refusedAt_;
  int result_ = IDCANCEL;
  UINT defaultId_ = IDOK;
};

// Dialog units to pixels: the template font's base units are taken as 6 by
// 12 pixels, so one horizontal unit is 1.5 pixels and one vertical unit 1.5.
CRect korvelDialogUnitsToPixels(int x, int y, int cx, int cy);

// The modal dialog that is taking actions on this thread, or null.
CDialog* korvelActiveDialog();

// The last point a user action pointed at, in screen pixels.
BOOL GetCursorPos(LPPOINT point);
void korvelSetCursorPos(POINT point);
