/*
 * Edits the settings for contour labels in a modal dialog. OnInitDialog loads colour and height
 * from TarvoSoftData(), and OnOK writes them back to the same object, so a cancelled dialog
 * changes neither. The font takes another path: it is left in fontName for the caller to apply.
 */
#include "schedules/CDlgContourDim.h"

#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDocData.h"
#include "schedules/resource.h"
#include "common/style_font.h"
#include "ui/ddx.h"
#include "ui/resources.h"

CDlgContourDim::CDlgContourDim(CWnd* pParent) : CDialog(IDD_CONTOURDIM, pParent) {}

void CDlgContourDim::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_CONTOURDIM;
  t.caption = L"标注设置";
  t.cx = 160;
  t.cy = 82;
  t.controls = {
      {0xffff, ControlKind::Static, L"字体名:", kChild, 7, 9, 40, 10},
      {IDC_LABEL_FONT, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 50, 7, 103, 100},
      {0xffff, ControlKind::Static, L"文字高度:", kChild, 7, 27, 40, 10},
      {IDC_LABEL_HEIGHT, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP, 50, 25, 103, 13},
      {0xffff, ControlKind::Static, L"标注颜色:", kChild, 7, 45, 40, 10},
      {IDC_LABEL_COLOUR, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 50, 43, 103,
       100},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP, 30, 62, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 88, 62, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgContourDim::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LABEL_HEIGHT, heightEdit_);
  DDX_Control(pDX, IDC_LABEL_FONT, fontCombo_);
  DDX_Control(pDX, IDC_LABEL_COLOUR, colourCombo_);
}

BOOL CDlgContourDim::OnInitDialog() {
  CDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = TarvoSoftData();
  // SetColor fails for a colour that the list does not hold yet. Such a colour is added to the
  // recently used entries and then selected by a second call; without this the box would not show
  // the stored setting.
  if (!colourCombo_.SetColor(settings.contourDimColor)) {
    colourCombo_.AddColorToMRU(settings.contourDimColor);
    colourCombo_.SetColor(settings.contourDimColor);
  }
  heightEdit_.SetValue(settings.contourDimTextHeight);
  FillFontListWithStyleFont(fontCombo_, L"等高线标注");
  CenterWindow();
  return TRUE;
}

void CDlgContourDim::OnOK() {
  fontCombo_.GetSelectedFont(fontName);
  CDocData& settings = TarvoSoftData();
  const double height = heightEdit_.GetValue();
  // A height below 0.001, zero and negative values included, is replaced by 4.0, so labels never
  // get a vanishing height: 0 becomes 4.0, while 2.5 is stored as it is.
  settings.contourDimTextHeight = height < 0.001 ? 4.0 : height;
  colourCombo_.GetColor(settings.contourDimColor);
  EndDialog(IDOK);
}
