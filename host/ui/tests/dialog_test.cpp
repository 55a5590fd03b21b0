/*
 * Runs modal dialogs from queued text actions and checks what comes back: the result of DoModal,
 * the exchanged members, the order of the notifications and the printed lines. A test queues its
 * lines, installs the queue with a KorvelInputScope and then calls DoModal, which takes lines
 * until a button ends the dialog or the input runs out. The scope has to exist before DoModal,
 * since that is where the dialog finds its input. Refused actions collect in `rejected()` and do
 * not stop the run, so a test can mix good and bad lines.
 */
#include <gtest/gtest.h>

#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/ddx.h"
#include "ui/dialog.h"
#include "ui/edit.h"
#include "ui/list_box.h"
#include "ui/message_box.h"
#include "ui/output_sink.h"
#include "ui/resources.h"
#include "ui/tests/dialog_fixture.h"
#include "ui/typed_input.h"

namespace {

// These ids also stand as plain digits in the queued actions and the expected output, so a changed
// value has to be changed in those strings too.
constexpr UINT kDialog = 9001;
constexpr int kName = 1001;
constexpr int kKind = 1002;
constexpr int kList = 1003;
constexpr int kCheck = 1004;
constexpr int kRadioA = 1005;
constexpr int kRadioB = 1006;
constexpr int kApply = 1007;
constexpr int kHidden = 1008;

// The fixture runs this before each test. Several tests lean on its details: kHidden lacks
// WS_VISIBLE, so a click on it is refused; WS_GROUP on kRadioA starts the group that DDX_Radio
// counts from; and the controls are printed in the order given here.
void registerTemplate() {
  registerTestDialog(kDialog, L"绘制草坪", 200, 120, {
      {kName, ControlKind::Edit, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 80, 12},
      {kKind, ControlKind::ComboBox, L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_TABSTOP, 10, 30, 80, 60,
       {L"乔木", L"灌木"}},
      {kList, ControlKind::ListBox, L"", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 100, 10, 80, 60},
      {kCheck, ControlKind::CheckBox, L"阴影", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 50, 60, 10},
      {kRadioA, ControlKind::RadioButton, L"A", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 10, 62, 30, 10},
      {kRadioB, ControlKind::RadioButton, L"B", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 40, 62, 30, 10},
      {kApply, ControlKind::PushButton, L"应用", WS_CHILD | WS_VISIBLE, 10, 80, 40, 14},
      {kHidden, ControlKind::PushButton, L"隐藏", WS_CHILD, 60, 80, 40, 14},
      {IDOK, ControlKind::PushButton, L"确定", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 100, 100, 40, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", WS_CHILD | WS_VISIBLE, 150, 100, 40, 14},
  });
}

// Maps handlers for most of the template's controls and logs each call in `events`, in order of
// arrival, so that a test can compare a whole sequence at once. The exchanged members hold what
// the dialog opens with and, after OK, what the user left there; after Cancel they keep their old
// values.
class LawnDialog : public CDialog {
 public:
  LawnDialog() : CDialog(kDialog) {
    MapControl(EN_CHANGE, kName, &LawnDialog::OnNameChange);
    MapControl(EN_KILLFOCUS, kName, &LawnDialog::OnNameKillFocus);
    MapControl(CBN_SELCHANGE, kKind, &LawnDialog::OnKindChange);
    MapControl(LBN_SELCHANGE, kList, &LawnDialog::OnListChange);
    MapCommand(kApply, &LawnDialog::OnApply);
    MapCommand(kRadioB, &LawnDialog::OnRadioB);
  }

  CString name = L"草坪1";
  // Zero-based item of the combo box: 0 is 乔木, 1 is 灌木.
  int kind = 0;
  int shadow = 1;
  // Zero-based place within the radio group: 0 is A, 1 is B.
  int radio = 0;
  std::vector<std::wstring> events;
  CComboBox kindBox;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    // Ties `kindBox` to the control on the screen; OnKindChange reads the selection through it.
    DDX_Control(dx, kKind, kindBox);
    DDX_Text(dx, kName, name);
    DDX_CBIndex(dx, kKind, kind);
    DDX_Check(dx, kCheck, shadow);
    DDX_Radio(dx, kRadioA, radio);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The base call fills the controls from the members. Clearing the log after it keeps
    // notifications from that filling out of the sequences the tests expect.
    events.clear();
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    // Added out of alphabetical order on purpose of the check: the template gives the list no
    // LBS_SORT, so it has to print as "b | a".
    list->AddString(L"b");
    list->AddString(L"a");
    return TRUE;
  }
  void OnNameChange() {
    CString text;
    GetDlgItemText(kName, text);
    events.push_back(L"EN_CHANGE " + text.str());
  }
  void OnNameKillFocus() { events.push_back(L"EN_KILLFOCUS"); }
  void OnKindChange() { events.push_back(L"CBN_SELCHANGE " + std::to_wstring(kindBox.GetCurSel())); }
  void OnListChange() {
    CString text;
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    list->GetText(list->GetCurSel(), text);
    events.push_back(L"LBN_SELCHANGE " + text.str());
  }
  // Opens a message box in the middle of an action, so the box takes its answer from the same
  // queue as the dialog around it. One entry goes in before the box and one after, which shows
  // that the handler waited for the answer.
  void OnApply() {
    events.push_back(L"apply");
    int answer = MessageBox(L"确定应用?", L"绘制草坪", MB_YESNO | MB_ICONQUESTION);
    events.push_back(answer == IDYES ? L"yes" : L"no");
  }
  void OnRadioB() { events.push_back(L"radio B"); }
};

using DialogTest = DialogFixture<registerTemplate>;

TEST_F(DialogTest, QueuedActionsDriveTheDialogAndDataComesBack) {
  // In the actions, 1 is IDOK and 2 is IDCANCEL. The first four lines change one control each, and
  // the click on OK then copies the controls into the members.
  KorvelQueuedInput input{L"@set 1001 花坛", L"@select 1002 灌木", L"@check 1004 0", L"@check 1006 1", L"@click 1"};
  KorvelInputScope scope(input);
  LawnDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.name, L"花坛");
  EXPECT_EQ(dlg.kind, 1);
  EXPECT_EQ(dlg.shadow, 0);
  EXPECT_EQ(dlg.radio, 1);
  EXPECT_TRUE(input.rejected().empty());
  // Typing over the selected text sends a change per character; leaving the edit sends EN_KILLFOCUS.
  std::vector<std::wstring> expected{L"EN_CHANGE 花", L"EN_CHANGE 花坛", L"EN_KILLFOCUS",
                                     L"CBN_SELCHANGE 1", L"radio B"};
  // The check box leaves no entry although it was changed, because the class maps no handler for
  // 1004.
  EXPECT_EQ(dlg.events, expected);
  EXPECT_EQ(output.lines().front(), L"[dialog 9001] 绘制草坪");
  EXPECT_EQ(output.lines().back(), L"[dialog 9001] 绘制草坪 -> OK");
}

TEST_F(DialogTest, MessageBoxInsideAHandlerTakesItsAnswerFromTheInput) {
  KorvelQueuedInput input{L"@click 1007", L"@msgbox no", L"@click 1007", L"@click 2"};
  KorvelInputScope scope(input);
  LawnDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // The edit had the focus from the start; clicking a button takes it away.
  // The second box had no @msgbox next: it took its default button (Yes) and left @click 2 for the dialog.
  std::vector<std::wstring> expected{L"EN_KILLFOCUS", L"apply", L"no", L"apply", L"yes"};
  EXPECT_EQ(dlg.events, expected);
  EXPECT_NE(output.text().find(L"[message box] 绘制草坪 (question): 确定应用? [yes/no] -> no"), std::wstring::npos);
  EXPECT_NE(output.text().find(L"-> yes (default)"), std::wstring::npos);
}

TEST_F(DialogTest, EndOfInputCancelsTheDialog) {
  // No button is ever clicked. The text x reaches the edit, but the cancel at the end of input
  // skips the exchange, so `name` keeps its first value.
  KorvelQueuedInput input{L"@set 1001 x"};
  KorvelInputScope scope(input);
  LawnDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.name, L"草坪1");
  EXPECT_NE(output.text().find(L"no more input, cancelled"), std::wstring::npos);
}

TEST_F(DialogTest, ActionsThatCannotBeTakenAreRejected) {
  // The first four lines are refused and the last three are taken. `rejected()` keeps the order of
  // the queue, which the indexes below rely on.
  KorvelQueuedInput input{L"@click 4242", L"@click 1008", L"@select 1002 松树", L"@check 1005 0",
                          L"@set 1002 灌木", L"@select 1003 a", L"@click 1"};
  KorvelInputScope scope(input);
  LawnDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  auto rejected = input.rejected();
  ASSERT_EQ(rejected.size(), 4u);
  EXPECT_EQ(rejected[0], L"@click 4242: no control 4242");
  EXPECT_EQ(rejected[1], L"@click 1008: control 1008 is hidden");
  EXPECT_EQ(rejected[2], L"@select 1002 松树: the list has no item 松树");
  EXPECT_EQ(rejected[3], L"@check 1005 0: a radio button is cleared by checking another one");
  // The refused 松树 left the selection at 0. The 1 comes from the later `@set 1002 灌木`, which on
  // this combo box chooses the item with that text.
  EXPECT_EQ(dlg.kind, 1);
  EXPECT_EQ(dlg.events.back(), L"LBN_SELCHANGE a");
}

// Headless, a user sees the dialog as printed lines: every value when it
// opens, what changed after each action, and the whole or one control on
// "@show".
TEST_F(DialogTest, PrintsWhatItShowsWhenItOpensAfterEachChangeAndOnDemand) {
  KorvelQueuedInput input{L"@set 1001 花坛", L"@select 1002 灌木", L"@select 1003 a", L"@check 1004 0",
                          L"@show 1002", L"@show", L"@show 4242", L"@click 1"};
  KorvelInputScope scope(input);
  LawnDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Push buttons show their captions, lists their items; the hidden button shows nothing.
  const std::vector<std::wstring> all{L"  1001: 花坛", L"  1002: 灌木", L"  1002 items: 乔木 | 灌木", L"  1003: a",
                                      L"  1003 items: b | a", L"  1004: [ ] 阴影", L"  1005: [x] A", L"  1006: [ ] B",
                                      L"  1007: [应用]", L"  1: [确定]", L"  2: [取消]"};
  // Follows the order of printing: the heading and the full state on opening, one line for each
  // change, then the answers to `@show 1002` and `@show`. The refused `@show 4242` adds no
  // heading.
  std::vector<std::wstring> expected{
      L"[dialog 9001] 绘制草坪",
      L"  1001: 草坪1", L"  1002: 乔木", L"  1002 items: 乔木 | 灌木", L"  1003: (none chosen)", L"  1003 items: b | a",
      L"  1004: [x] 阴影", L"  1005: [x] A", L"  1006: [ ] B", L"  1007: [应用]", L"  1: [确定]", L"  2: [取消]",
      L"  1001: 花坛",
      L"  1002: 灌木",
      L"  1003: a",
      L"  1004: [ ] 阴影",
      L"[dialog 9001] 绘制草坪 shows:", L"  1002: 灌木", L"  1002 items: 乔木 | 灌木",
      L"[dialog 9001] 绘制草坪 shows:"};
  expected.insert(expected.end(), all.begin(), all.end());
  expected.push_back(L"[dialog 9001] 绘制草坪 -> OK");
  std::vector<std::wstring> shown;
  // Keeps the dialog's headings, which begin with "[dialog", and its value lines, which begin with
  // two spaces. Other output is dropped so that it cannot upset the exact comparison.
  for (const std::wstring& line : output.lines())
    if (line.rfind(L"[dialog", 0) == 0 || line.rfind(L"  ", 0) == 0) shown.push_back(line);
  EXPECT_EQ(shown, expected);
  ASSERT_EQ(input.rejected().size(), 1u);
  EXPECT_EQ(input.rejected()[0], L"@show 4242: no control 4242");
}

// Numbers typed into fields that dialog data exchange reads: the member
// keeps its value, and a box says why, when the text is no number, lies
// beyond the host's bound for sizes, or does not fit the member's type.
struct FieldCase {
  bool integer;  // typed into an int field, else into a double field
  const wchar_t* typed;
  const wchar_t* message;  // null when the value is taken
};

// Joins the dialog fixture to the parameter interface, so each row of the table gets freshly
// registered templates and its own captured output.
class FieldNumbers : public DialogTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldNumbers, AreTakenOrRefusedWithAMessage) {
  struct Fields : CDialog {
    Fields() : CDialog(kDialog) {}
    // Picks the overload of DDX_Text that is used. It has to be set before DoModal, because the
    // exchange already runs when the dialog opens.
    bool integer = false;
    double width = 2.5;
    int floors = 3;
    void DoDataExchange(CDataExchange* dx) override {
      if (integer) {
        DDX_Text(dx, kName, floors);
      } else {
        DDX_Text(dx, kName, width);
      }
    }
  };
  const FieldCase& c = GetParam();
  // The last click is for refused values: OK leaves the dialog open and Cancel then ends it. The
  // message box in between finds no `@msgbox` next, so it takes its default button and leaves that
  // click to the dialog. With a value that is taken, OK ends the dialog first and the last line
  // stays unused.
  KorvelQueuedInput input{std::wstring(L"@set 1001 ") + c.typed, L"@click 1", L"@click 2"};
  KorvelInputScope scope(input);
  Fields dlg;
  dlg.integer = c.integer;
  const INT_PTR result = dlg.DoModal();
  if (!c.message) {
    EXPECT_EQ(result, IDOK) << output.text();
    return;
  }
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_NE(output.text().find(c.message), std::wstring::npos) << output.text();
  EXPECT_DOUBLE_EQ(dlg.width, 2.5);
  EXPECT_EQ(dlg.floors, 3);
}

// The bound itself is still allowed: the table takes 1e10 and refuses 99999999999, which is nearly
// 1e11.
constexpr const wchar_t* kBeyond = L"数值超出范围：坐标和尺寸的绝对值不能大于 1E+10。";
// Both ends are allowed: -2147483648 is taken, while 2147483648, one past the upper end, is
// refused.
constexpr const wchar_t* kIntRange = L"请输入一个介于 -2147483648 和 2147483647 之间的整数。";

// The rows sit on both sides of each limit. 1e308 still fits a double, so it gets the message
// about the bound, while 1e999 overflows a double and counts as no number at all. For the int
// field, 99999999999999999999 is too big even for 64 bits and must still get the range message,
// not the one for 1.5.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldNumbers,
    ::testing::Values(FieldCase{false, L"15", nullptr}, FieldCase{false, L"-7.5", nullptr},
                      FieldCase{false, L"1e10", nullptr}, FieldCase{false, L"1e308", kBeyond},
                      FieldCase{false, L"99999999999", kBeyond}, FieldCase{false, L"abc", L"请输入一个数字。"},
                      FieldCase{false, L"1e999", L"请输入一个数字。"}, FieldCase{true, L"12", nullptr},
                      FieldCase{true, L"-2147483648", nullptr}, FieldCase{true, L"99999999999", kIntRange},
                      FieldCase{true, L"2147483648", kIntRange}, FieldCase{true, L"99999999999999999999", kIntRange},
                      FieldCase{true, L"1.5", L"请输入一个整数。"}));

// Headless, a dialog's input carries lines that are not actions too: Esc
// cancels the dialog, anything else is refused with how to act on it.
class TypedLines : public KorvelQueuedInput, public KorvelTypedInput {
 public:
  explicit TypedLines(std::deque<std::wstring> lines) : lines_(std::move(lines)) {}
  bool interactive() const override { return false; }
  // Looks at the front line without removing it. An empty queue and a front line that is no action
  // both give nullopt; takeTyped tells the two apart.
  std::optional<std::wstring> peekAction() override {
    if (lines_.empty() || !lines_.front().starts_with(L"@")) return std::nullopt;
    return lines_.front();
  }
  // Needs an action at the front, as peekAction has just reported: pop_front on an empty deque is
  // undefined.
  void takeAction() override { lines_.pop_front(); }
  // Takes just the lines that peekAction passes over, so the front line belongs to one of the two
  // and the order is kept. An empty line is still a typed line, and the dialog reports it as
  // "(Enter)".
  std::optional<KorvelTyped> takeTyped() override {
    if (lines_.empty() || lines_.front().starts_with(L"@")) return std::nullopt;
    // A copy, because pop_front destroys the element.
    const std::wstring line = lines_.front();
    lines_.pop_front();
    return KorvelTyped{line == L"*cancel*" ? KorvelTyped::Kind::kEscape : KorvelTyped::Kind::kLine, line};
  }
  std::deque<std::wstring> lines_;
};

TEST_F(DialogTest, ALineThatIsNoActionIsRefusedAndEscCancels) {
  TypedLines input({L"LINE", L"@set 1001 花坛", L"", L"*cancel*", L"@click 1"});
  KorvelInputScope scope(input);
  LawnDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.name, L"草坪1") << "cancelled: the name typed is not taken";
  const auto rejected = input.rejected();
  ASSERT_EQ(rejected.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this compares a prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(rejected[0].rfind(L"LINE: the dialog 绘制草坪 is open: act on it with @click ID", 0), 0u) << rejected[0];
  EXPECT_EQ(rejected[1].rfind(L"(Enter): the dialog 绘制草坪 is open", 0), 0u) << rejected[1];
  // The Esc line ended the dialog, so the click after it has to be still in the queue.
  EXPECT_EQ(input.lines_, std::deque<std::wstring>{L"@click 1"});
}

// An OK that leaves the dialog open with the focus moved to a field is
// refused there: a line names the field (its label and what it holds) and
// why, and an input that ends with the dialog still open is a request that
// failed. An OK that moves no focus, or a refusal followed by Cancel, is not.
TEST_F(DialogTest, ARefusedOkNamesItsFieldAndTheEndOfInputFails) {
  constexpr UINT kWidthDialog = 9002;
  registerTestDialog(kWidthDialog, L"路宽", 120, 60, {
      {0xffff, ControlKind::Static, L"宽度:", WS_CHILD | WS_VISIBLE, 5, 5, 30, 10},
      {kName, ControlKind::Edit, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 40, 5, 60, 12},
      {IDOK, ControlKind::PushButton, L"确定", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 40, 40, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", WS_CHILD | WS_VISIBLE, 60, 40, 40, 14},
  });
  // How OnOK turns a value down: kSaid gives a reason through korvelRefuseOk, kFocusOnly just
  // moves the focus, kNumber leaves the check to the data exchange, and kStaysOpen does nothing at
  // all.
  enum class Refusal { kSaid, kFocusOnly, kNumber, kStaysOpen };
  struct WidthDialog : CDialog {
    WidthDialog() : CDialog(kWidthDialog) {}
    Refusal refusal = Refusal::kSaid;
    double width = 0;
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kName, width); }
    void OnOK() override {
      // The base OnOK runs the exchange, so here DDX_Text refuses the text. The other ways skip
      // the exchange and judge the text themselves.
      if (refusal == Refusal::kNumber) return CDialog::OnOK();
      CString text;
      GetDlgItemText(kName, text);
      // wcstod gives 0 for text without a number, so such text is refused along with 0 and -1.
      if (std::wcstod(text.GetString(), nullptr) > 0) return EndDialog(IDOK);
      if (refusal == Refusal::kSaid) return korvelRefuseOk(*GetDlgItem(kName), L"宽度必须大于0");
      if (refusal == Refusal::kFocusOnly) GetDlgItem(kName)->SetFocus();
    }
  };
  const struct {
    const char* name;
    Refusal refusal;
    std::vector<std::wstring> actions;
    INT_PTR result;
    const wchar_t* line;  // the refusal's line; null when none
    bool failed;
  } cases[] = {
      {"said", Refusal::kSaid, {L"@set 1001 0", L"@click 1"}, IDCANCEL,
       L"OK refused at 1001 宽度: \"0\": 宽度必须大于0", true},
      {"focus only", Refusal::kFocusOnly, {L"@set 1001 -1", L"@click 1"}, IDCANCEL,
       L"OK refused at 1001 宽度: \"-1\": the dialog does not take it", true},
      {"not a number", Refusal::kNumber, {L"@set 1001 abc", L"@click 1", L"@msgbox ok"}, IDCANCEL,
       L"OK refused at 1001 宽度: \"abc\": 请输入一个数字。", true},
      {"mended, then OK", Refusal::kSaid, {L"@set 1001 0", L"@click 1", L"@set 1001 2", L"@click 1"}, IDOK,
       L"OK refused at 1001", false},
      {"then Cancel", Refusal::kSaid, {L"@set 1001 0", L"@click 1", L"@click 2"}, IDCANCEL, L"OK refused at 1001",
       false},
      {"no focus moved", Refusal::kStaysOpen, {L"@set 1001 0", L"@click 1"}, IDCANCEL, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Hides the fixture's member of the same name, so each case searches only what its own dialog
    // printed.
    KorvelCapturedOutput output;
    KorvelOutputScope outputScope(output);
    KorvelQueuedInput input;
    for (const std::wstring& action : c.actions) input.push(action);
    KorvelInputScope scope(input);
    WidthDialog dialog;
    dialog.refusal = c.refusal;
    EXPECT_EQ(dialog.DoModal(), c.result);
    const std::wstring text = output.text();
    if (c.line) {
      EXPECT_NE(text.find(std::wstring(L"[dialog 9002] 路宽: ") + c.line), std::wstring::npos) << text;
    } else {
      EXPECT_EQ(text.find(L"OK refused"), std::wstring::npos) << text;
    }
    // A refusal counts as a failed request only if the input ends with it unsettled: a later OK
    // that succeeds, or a Cancel, leaves this list empty.
    const std::deque<std::wstring> failed = input.failedRequests();
    ASSERT_EQ(failed.size(), c.failed ? 1u : 0u);
    if (c.failed) {
      // The prefix "@set 1001 " is ten characters long, so substr(10) leaves the typed value:
      // "@set 1001 -1" gives "-1".
      EXPECT_EQ(failed[0],
                L"[dialog 9002] 路宽 left open, its OK refused at 1001 宽度: \"" + c.actions[0].substr(10) + L"\"");
    }
  }
}

TEST_F(DialogTest, UnregisteredTemplateFails) {
  CDialog dlg(424242);
  // The result -1 differs from IDOK and IDCANCEL, so a caller can tell a dialog that never opened
  // from one that was closed.
  EXPECT_EQ(dlg.DoModal(), -1);
}

TEST_F(DialogTest, DataExchangeRejectsTextThatIsNotANumber) {
  struct NumberDialog : CDialog {
    NumberDialog() : CDialog(kDialog) {}
    double value = 2.5;
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kName, value); }
  };
  // Plain wcstod would read 0x10, inf and nan as numbers, so these lines show that the exchange is
  // stricter. 1e999 is decimal but overflows a double. Only the last text, 1e3, is taken and ends
  // the dialog.
  KorvelQueuedInput input{L"@set 1001 abc", L"@click 1", L"@set 1001 0x10", L"@click 1", L"@set 1001 inf",
                          L"@click 1", L"@set 1001 nan", L"@click 1", L"@set 1001 1e999", L"@click 1",
                          L"@set 1001 1e3", L"@click 1"};
  KorvelInputScope scope(input);
  NumberDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(dlg.value, 1000.0);
  // Each of the five that is not a decimal number is refused with the message, the dialog kept open, and the
  // line of each refused OK gives it too.
  size_t boxes = 0, refusals = 0;
  for (const std::wstring& line : output.lines()) {
    if (line.find(L"请输入一个数字。") == std::wstring::npos) continue;
    // The conditional yields one of the two counters itself, not a copy, so the increment lands on
    // the right one.
    ++(line.starts_with(L"[message box]") ? boxes : refusals);
  }
  EXPECT_EQ(boxes, 5u);
  EXPECT_EQ(refusals, 5u);
}

}  // namespace

namespace {

// Logs each key press that passes through PreTranslateMessage. Returning FALSE marks the message
// as not handled, so it goes on to its control.
class KeyDialog : public CDialog {
 public:
  KeyDialog() : CDialog(kDialog) {}
  std::vector<UINT> keys;
  BOOL PreTranslateMessage(MSG* message) override {
    if (message->message == WM_KEYDOWN) keys.push_back(static_cast<UINT>(message->wParam));
    return FALSE;
  }
};

}  // namespace

TEST_F(DialogTest, KeysPassThroughTheDialogOnTheirWay) {
  KorvelQueuedInput input{L"@key 1003 right", L"@key 1003 Left", L"@key 1003 pagedown", L"@click 2"};
  KorvelInputScope scope(input);
  KeyDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // Key names match without regard to case: "right" and "Left" both arrive. The unknown name
  // pagedown is refused and never becomes a message.
  EXPECT_EQ(dialog.keys, (std::vector<UINT>{VK_RIGHT, VK_LEFT}));
  ASSERT_EQ(input.rejected().size(), 1u);
  EXPECT_EQ(input.rejected()[0], L"@key 1003 pagedown: no key pagedown");
}
