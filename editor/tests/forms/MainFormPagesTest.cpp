// What the main window's pages show of the design and store back: marks,
// the talk and sex rules, hints, full-width figures, the weapon messages'
// modes, the escape rule, the caption, the memo editor's limits, and the
// texts that never enter (double quotes) or change on the way (the
// program command's slash, the full-width conversion).
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Colors.h"
#include "ControlText.h"
#include "Cp932.h"
#include "MainFormFixture.h"
#include "PageTexts.h"
#include "SharedTables.h"
#include "TFormInput.h"
#include "TFormMemoEdit.h"
#include "TPanelButton.h"
#include "TShape.h"

namespace {

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

QColor Fill(const TShape* mark) { return ToQColor(mark->BrushColor(), mark->palette()); }

QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

// The user empties an edit.
void Erase(QLineEdit* edit) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
}

// The user picks entry index of a list.
void Choose(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

class MainFormPages : public MainFormTest {
 protected:
  // Shows page of the design now in gData, built afresh.
  void ShowOnly(int page) {
    BuildForm();
    form->ShowPage(page);
  }
};

// A field of the design as bytes.
using FieldBytes = std::pair<char*, size_t>;
template <size_t N>
FieldBytes Bytes(char (&field)[N]) {
  return {field, N};
}

QString ControlText(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->toPlainText();
  return static_cast<QComboBox*>(control)->currentText();
}

// The user types over the control's text.
void TypeOver(QWidget* control, const QString& text) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    memo->setFocus();
    memo->selectAll();
    TypeKeys(memo, text);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    Type(combo->lineEdit(), text);
  } else {
    Type(static_cast<QLineEdit*>(control), text);
  }
}

// The controls of the pages that take typed text: the field of the design
// each shows and stores, and the bytes it takes (the pilot's sex list and
// the weapon messages have tests of their own).
struct TypedField {
  const char* control;
  int page;
  FieldBytes (*field)(TAkData&);
  int limit;
};

const TypedField kTypedFields[] = {
    {"EditAkName", TMainForm::pgFrame, [](TAkData& a) { return Bytes(a.AkName); }, 30},
    {"MemoAkProfile", TMainForm::pgFrame, [](TAkData& a) { return Bytes(a.AkProfile); }, 252},
    {"EditCompName", TMainForm::pgComp, [](TAkData& a) { return Bytes(a.CompName); }, 30},
    {"EditCompMaster", TMainForm::pgComp, [](TAkData& a) { return Bytes(a.CompMasterCall); }, 30},
    {"ComboBoxCompTalk", TMainForm::pgComp, [](TAkData& a) { return Bytes(a.CompTalk); }, 30},
    {"EditCompProg", TMainForm::pgComp, [](TAkData& a) { return Bytes(a.CompNameSub); }, 60},
    {"MemoCompProfile", TMainForm::pgComp, [](TAkData& a) { return Bytes(a.CompProfile); }, 252},
    {"EditPilotName", TMainForm::pgPilot, [](TAkData& a) { return Bytes(a.PilotName); }, 30},
    {"EditPilotSelf", TMainForm::pgPilot, [](TAkData& a) { return Bytes(a.PilotFirstPerson); }, 30},
    {"EditPilotEmblem", TMainForm::pgPilot, [](TAkData& a) { return Bytes(a.PilotEmblem); }, 6},
    {"MemoPilotProfile", TMainForm::pgPilot, [](TAkData& a) { return Bytes(a.PilotProfile); }, 252},
    {"ComboBoxPilotTalk", TMainForm::pgPilot, [](TAkData& a) { return Bytes(a.PilotTalk); }, 30},
    {"EditOwnerName", TMainForm::pgTeam, [](TAkData& a) { return Bytes(a.OwnerName); }, 30},
    {"EditOwnerID", TMainForm::pgTeam, [](TAkData& a) { return Bytes(a.OwnerId); }, 32},
    {"ComboBoxOwnerTalk", TMainForm::pgTeam, [](TAkData& a) { return Bytes(a.OwnerTalk); }, 30},
    {"MemoMechaProfile", TMainForm::pgTeam, [](TAkData& a) { return Bytes(a.MechanicProfile); }, 252},
    {"MemoGame1", TMainForm::pgMsg1, [](TAkData& a) { return Bytes(a.MsgStart.Text); }, 252},
    {"MemoGame2", TMainForm::pgMsg1, [](TAkData& a) { return Bytes(a.MsgWin.Text); }, 252},
    {"MemoGame3", TMainForm::pgMsg1, [](TAkData& a) { return Bytes(a.MsgLose.Text); }, 252},
    {"MemoGame4", TMainForm::pgMsg1, [](TAkData& a) { return Bytes(a.MsgDraw.Text); }, 252},
    {"MemoCmtEscape", TMainForm::pgMsg2, [](TAkData& a) { return Bytes(a.MsgEscape.Text); }, 252},
    {"MemoCmtTurbo", TMainForm::pgMsg2, [](TAkData& a) { return Bytes(a.MsgTurbo.Text); }, 252},
    {"MemoCmtPunchR", TMainForm::pgMsg2, [](TAkData& a) { return Bytes(a.LineRightPunch.Text); }, 252},
    {"MemoCmtPunchL", TMainForm::pgMsg2, [](TAkData& a) { return Bytes(a.LineLeftPunch.Text); }, 252},
    {"MemoCmtKickR", TMainForm::pgMsg2, [](TAkData& a) { return Bytes(a.LineRightKick.Text); }, 252},
    {"MemoCmtKickL", TMainForm::pgMsg2, [](TAkData& a) { return Bytes(a.LineLeftKick.Text); }, 252},
};

// Every control of the pages that takes typed text shows its own field of
// the design, stores into it and no other, and takes as many bytes as the
// field is meant to hold, which leave room for the field's closing zero; so
// do the age and the message lists.
TEST_F(MainFormPages, EveryControlShowsAndStoresItsOwnField) {
  const struct {
    const char* control;
    int page;
    TAkMessage& (*message)(TAkData&);
  } lists[] = {
      {"ComboBoxGameWin", TMainForm::pgMsg1, [](TAkData& a) -> TAkMessage& { return a.MsgWin; }},
      {"ComboBoxGameLose", TMainForm::pgMsg1, [](TAkData& a) -> TAkMessage& { return a.MsgLose; }},
      {"ComboBoxGameDraw", TMainForm::pgMsg1, [](TAkData& a) -> TAkMessage& { return a.MsgDraw; }},
      {"ComboBoxCmtEscape", TMainForm::pgMsg2, [](TAkData& a) -> TAkMessage& { return a.MsgEscape; }},
  };
  auto control = [&](const char* name) { return form->findChild<QWidget*>(QString::fromLatin1(name)); };
  auto field = [](FieldBytes bytes) { return FieldText(bytes.first, bytes.second); };

  // Each field its own text, each list the second entry, the age: shown.
  int n = 0;
  for (const TypedField& row : kTypedFields) {
    const FieldBytes bytes = row.field(ak());
    cp932::StoreField(bytes.first, bytes.second, ("表示" + std::to_string(++n)).c_str());
  }
  for (const auto& row : lists) row.message(ak()).Cond = 1;
  ak().PilotAge = 41;
  BuildForm();
  for (int page = 0; page < TMainForm::kPageCount; ++page) form->ShowPage(page);
  for (const TypedField& row : kTypedFields) {
    ASSERT_NE(control(row.control), nullptr) << row.control;
    EXPECT_EQ(ControlText(control(row.control)), field(row.field(ak()))) << row.control;
    EXPECT_EQ(ByteLimit(control(row.control)), row.limit) << row.control;
    EXPECT_LT(static_cast<size_t>(row.limit), row.field(ak()).second) << row.control;
  }
  // The table names every control of the pages that takes typed text (the
  // age is a number).
  for (const QWidget* typed : form->PageControlAK->findChildren<QWidget*>()) {
    const QString name = typed->objectName();
    if (!typed->property("PageText").toBool() || qobject_cast<const QSpinBox*>(typed) != nullptr ||
        name == u"ComboBoxPilotSex" || name.startsWith(QStringLiteral("MemoWp"))) {
      continue;
    }
    EXPECT_TRUE(std::any_of(std::begin(kTypedFields), std::end(kTypedFields),
                            [&name](const TypedField& row) { return name == QLatin1String(row.control); }))
        << name.toStdString() << " has no row";
  }
  for (const auto& row : lists) {
    EXPECT_EQ(static_cast<QComboBox*>(control(row.control))->currentIndex(), 1) << row.control;
  }
  EXPECT_EQ(form->SpinEditPilotAge->value(), 41);
  EXPECT_EQ(form->Modified, 0);

  // The user types into each, picks the first entry of each list and ages
  // the pilot by a year: every field gets its own.
  n = 0;
  for (const TypedField& row : kTypedFields) TypeOver(control(row.control), QStringLiteral("t%1").arg(++n));
  for (const auto& row : lists) Choose(static_cast<QComboBox*>(control(row.control)), 0);
  form->SpinEditPilotAge->stepUp();
  EXPECT_EQ(form->Modified, -1);
  for (int page = 0; page < TMainForm::kPageCount; ++page) form->StorePage(page);
  n = 0;
  for (const TypedField& row : kTypedFields) {
    EXPECT_EQ(field(row.field(ak())), QStringLiteral("t%1").arg(++n)) << row.control;
  }
  for (const auto& row : lists) EXPECT_EQ(+row.message(ak()).Cond, 0) << row.control;
  EXPECT_EQ(+ak().PilotAge, 42);
}

// A text the design cannot hold that reached a typed field other than by
// typing is refused in a warning that names the field as its page shows it:
// by the label whose buddy the field is, or the button that opens its memo.
TEST_F(MainFormPages, TheWarningAboutATextTheDesignCannotHoldNamesEachTypedField) {
  for (int page = 0; page < TMainForm::kPageCount; ++page) form->ShowPage(page);
  const QRegularExpression named(QStringLiteral("^「(.+)」にシフトJISにない文字"));
  for (const TypedField& row : kTypedFields) {
    SCOPED_TRACE(row.control);
    QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(row.control));
    ASSERT_NE(control, nullptr);
    const auto put = [control](const QString& text) {
      if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(text);
      if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->setPlainText(text);
      if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setEditText(text);
    };
    put(QStringLiteral("\u00F1"));
    boxes.Clear();
    EXPECT_FALSE(form->StorePage(row.page));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const QString text = UiText(boxes.Boxes()[0].text);
    const QRegularExpressionMatch match = named.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    const QString name = match.captured(1);
    const QWidget* sheet = form->PageControlAK->widget(row.page);
    const auto labels = sheet->findChildren<QLabel*>();
    const auto buttons = sheet->findChildren<QPushButton*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == name; }) ||
                std::any_of(buttons.begin(), buttons.end(), [&](const QPushButton* b) { return b->text() == name; }))
        << name.toStdString() << " is not shown on the page";
    put(QString());
  }
}

TEST_F(MainFormPages, ANewDesignLacksItsPartsAndHasItsPlan) {
  form->ShowPage(TMainForm::pgFrame);
  form->ShowPage(TMainForm::pgComp);
  EXPECT_EQ(Fill(form->ShapeFrame), kRed);
  EXPECT_EQ(Fill(form->ShapeEng), kRed);
  EXPECT_EQ(Fill(form->ShapeComp), kRed);
  EXPECT_EQ(Fill(form->ShapePlan), kGreen);
  EXPECT_EQ(form->PanelCompAttack->text(), u"90");

  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  ShowOnly(TMainForm::pgFrame);
  form->ShowPage(TMainForm::pgComp);
  for (const TShape* mark : {form->ShapeFrame, form->ShapeEng, form->ShapeComp, form->ShapePlan, form->ShapeAkName,
                             form->ShapeCompName}) {
    EXPECT_EQ(Fill(mark), kGreen) << mark->objectName().toStdString();
  }
  EXPECT_EQ(form->PanelArmorHead->text(), QStringLiteral("　頭部　　  60　　  8"));
}

TEST_F(MainFormPages, TalkWordsTypedAreStoredAsTypedChosenOnesAsTheirSecondWord) {
  form->ShowPage(TMainForm::pgComp);
  QComboBox* talk = form->ComboBoxCompTalk;
  ASSERT_EQ(Items(talk), (QStringList{QStringLiteral("丁寧語"), QStringLiteral("機械的"), QStringLiteral("皮肉屋")}));
  const struct {
    const char* how;
    std::function<void()> act;
    const char* stored;
  } cases[] = {
      {"typed", [&] { Type(talk->lineEdit(), QStringLiteral("べらんめえ")); }, "べらんめえ"},
      {"chosen", [&] { Choose(talk, 1); }, "機械"},
      {"chosen, then typed over", [&] { Type(talk->lineEdit(), QStringLiteral("機械的")); }, "機械的"},
      {"chosen again", [&] { Choose(talk, 0); }, "丁寧"},
  };
  for (const auto& c : cases) {
    c.act();
    form->StorePage(TMainForm::pgComp);
    EXPECT_STREQ(ak().CompTalk, c.stored) << c.how;
  }
  // Shown again: no entry chosen, the stored word as text.
  form->InvalidatePages();
  form->ShowPage(TMainForm::pgComp);
  EXPECT_EQ(talk->currentIndex(), -1);
  EXPECT_EQ(talk->currentText(), u"丁寧");
  EXPECT_EQ(form->Modified, -1);
}

TEST_F(MainFormPages, TheSexRuleShowsAndStores) {
  const struct {
    const char* stored;
    QRadioButton* TMainForm::*checked;
    bool listEnabled;
    const char16_t* listText;
    bool green;
  } cases[] = {
      {"男", &TMainForm::RadioButtonPilotSex1, false, u"", true},
      {"女", &TMainForm::RadioButtonPilotSex2, false, u"", true},
      {"中性", &TMainForm::RadioButtonPilotSex3, true, u"中性", true},
      {"", &TMainForm::RadioButtonPilotSex3, true, u"", false},
  };
  for (const auto& c : cases) {
    cp932::StoreField(ak().PilotSex, sizeof ak().PilotSex, c.stored);
    ShowOnly(TMainForm::pgPilot);
    EXPECT_TRUE((form.get()->*c.checked)->isChecked()) << c.stored;
    EXPECT_EQ(form->ComboBoxPilotSex->isEnabled(), c.listEnabled) << c.stored;
    EXPECT_EQ(form->ComboBoxPilotSex->currentText(), QString::fromUtf16(c.listText)) << c.stored;
    EXPECT_EQ(Fill(form->ShapePilotSex), c.green ? kGreen : kRed) << c.stored;
    std::memset(ak().PilotSex, 'x', sizeof ak().PilotSex);
    form->StorePage(TMainForm::pgPilot);
    EXPECT_STREQ(ak().PilotSex, c.stored);
    EXPECT_EQ(form->Modified, 0) << c.stored;
  }

  // The user: "その他" with nothing typed, then a word of the list, then "男".
  cp932::StoreField(ak().PilotSex, sizeof ak().PilotSex, "女");
  ShowOnly(TMainForm::pgPilot);
  form->RadioButtonPilotSex3->click();
  EXPECT_TRUE(form->ComboBoxPilotSex->isEnabled());
  EXPECT_EQ(Fill(form->ShapePilotSex), kRed);
  EXPECT_EQ(form->Modified, -1);
  Choose(form->ComboBoxPilotSex, 0);
  EXPECT_EQ(Fill(form->ShapePilotSex), kGreen);
  form->StorePage(TMainForm::pgPilot);
  EXPECT_STREQ(ak().PilotSex, "熱血");
  Erase(form->ComboBoxPilotSex->lineEdit());
  EXPECT_EQ(Fill(form->ShapePilotSex), kRed);
  EXPECT_EQ(form->ComboBoxPilotSex->currentIndex(), -1);
  form->RadioButtonPilotSex1->click();
  EXPECT_FALSE(form->ComboBoxPilotSex->isEnabled());
  EXPECT_EQ(Fill(form->ShapePilotSex), kGreen);
  form->StorePage(TMainForm::pgPilot);
  EXPECT_STREQ(ak().PilotSex, "男");
}

TEST_F(MainFormPages, HintsAndFullWidthFigures) {
  const struct {
    const char* id;
    bool hint;
  } ids[] = {{"ABCDEFGHIJKLMN", false}, {"ABCDEFGHIJKLMNO", true}};
  for (const auto& c : ids) {
    std::strcpy(ak().OwnerId, c.id);
    ShowOnly(TMainForm::pgMain);
    EXPECT_EQ(form->PanelMainID->text(), QStringLiteral(" ") + QString::fromLatin1(c.id));
    EXPECT_EQ(!form->PanelMainID->toolTip().isEmpty(), c.hint) << c.id;
  }

  const struct {
    int32_t value;
    const char16_t* level;
    const char16_t* mod;
  } figures[] = {{12, u"１２", u"＋１２"}, {0, u"０", u"＋０"}, {-2, u"－２", u"－２"}};
  for (const auto& c : figures) {
    ak().TurboStart = c.value;
    ak().Mctl = c.value;
    ak().MechanicLevel = c.value;
    ShowOnly(TMainForm::pgOpt);
    form->ShowPage(TMainForm::pgTeam);
    EXPECT_EQ(form->PanelOtherTime->text(), QString::fromUtf16(c.level));
    EXPECT_EQ(form->PanelMechaLevel->text(), QString::fromUtf16(c.level));
    EXPECT_EQ(form->PanelMechaResp->text(), QString::fromUtf16(c.mod));
  }

  // The money panels turn red with the money left below 0.
  ak().MoneyLeft = -1;
  ShowOnly(TMainForm::pgMain);
  EXPECT_EQ(form->PanelMainCr->palette().color(QPalette::WindowText), kRed);
  EXPECT_EQ(form->PanelMainCrAll->palette().color(QPalette::WindowText), kRed);
}

TEST_F(MainFormPages, AWeaponsMessageOffersTheModesItCanTake) {
  const struct {
    const char* attrib;
    int32_t rounds;
    int16_t cond;
    QStringList items;
    int selected;
    int16_t stored;
  } cases[] = {
      {"白", 0, 0, {QStringLiteral("破壊")}, 0, 1},
      {"射", 2, 0, {QStringLiteral("通常"), QStringLiteral("破壊")}, 0, 0},
      {"射", 2, 1, {QStringLiteral("通常"), QStringLiteral("破壊")}, 1, 1},
      {"盾", 0, 3,
       {QStringLiteral("防御時"), QStringLiteral("貫通時"), QStringLiteral("破壊")}, 1, 3},
      {"射盾", 1, 2,
       {QStringLiteral("通常"), QStringLiteral("防御時"), QStringLiteral("貫通時"), QStringLiteral("破壊")}, 1, 2},
  };
  for (const auto& c : cases) {
    TAkWeapon& slot = ak().WeaponSlots[0];
    std::strcpy(slot.Name, "テスト武装");
    std::strcpy(slot.Attrib, c.attrib);
    slot.Price = 100;
    slot.RoundsPerAttack = c.rounds;
    ak().WeaponMsg[0].Cond = c.cond;
    ShowOnly(TMainForm::pgMsg3);
    EXPECT_EQ(Items(form->ComboBoxWp1), c.items) << c.attrib;
    EXPECT_EQ(form->ComboBoxWp1->currentIndex(), c.selected) << c.attrib;
    EXPECT_EQ(form->Panelq1->Caption(), u"テスト武装");
    EXPECT_TRUE(form->MemoWp1->isEnabled());
    form->StorePage(TMainForm::pgMsg3);
    EXPECT_EQ(int16_t{ak().WeaponMsg[0].Cond}, c.stored) << c.attrib;
  }
  // An empty slot shows none, and its message keeps its values.
  std::strcpy(ak().WeaponMsg[1].Text, "残す");
  ak().WeaponMsg[1].Cond = 7;
  ShowOnly(TMainForm::pgMsg3);
  EXPECT_EQ(form->Panelq2->Caption(), u"（武装なし）");
  EXPECT_FALSE(form->MemoWp2->isEnabled());
  EXPECT_FALSE(form->ComboBoxWp2->isEnabled());
  form->StorePage(TMainForm::pgMsg3);
  EXPECT_STREQ(ak().WeaponMsg[1].Text, "残す");
  EXPECT_EQ(int16_t{ak().WeaponMsg[1].Cond}, 7);
}

TEST_F(MainFormPages, ASelfDestructingEscapeDeviceKeepsItsMessageOnTheFirstMode) {
  for (const char* device : {"自爆装置", "脱出ポッド"}) {
    std::strcpy(ak().EscName, device);
    ShowOnly(TMainForm::pgMsg2);
    Choose(form->ComboBoxCmtEscape, 1);
    EXPECT_EQ(form->ComboBoxCmtEscape->currentIndex(), std::strcmp(device, "自爆装置") == 0 ? 0 : 1) << device;
    EXPECT_EQ(form->Modified, -1);
  }
  // A condition outside the list selects nothing and is stored as -1.
  ak().MsgWin.Cond = 5;
  ShowOnly(TMainForm::pgMsg1);
  EXPECT_EQ(form->ComboBoxGameWin->currentIndex(), -1);
  form->StorePage(TMainForm::pgMsg1);
  EXPECT_EQ(int16_t{ak().MsgWin.Cond}, -1);
}

TEST_F(MainFormPages, StoringThePilotPageSetsTheCaption) {
  form->ShowPage(TMainForm::pgPilot);
  Erase(form->EditPilotName);
  EXPECT_EQ(Fill(form->ShapePilotName), kRed);
  form->StorePage(TMainForm::pgPilot);
  EXPECT_EQ(form->windowTitle(), u"DORV [新規 / dorv_ak.dat]");
  Type(form->EditPilotName, QStringLiteral("風間"));
  EXPECT_EQ(Fill(form->ShapePilotName), kGreen);
  EXPECT_EQ(form->PageShown[TMainForm::pgMain], 0);  // the main page repeats the name
  form->StorePage(TMainForm::pgPilot);
  EXPECT_EQ(form->windowTitle(), u"DORV [風間 / dorv_ak.dat]");
}

TEST_F(MainFormPages, TheMemoEditorGetsTheRoomOfItsField) {
  std::vector<int32_t> limits;
  std::vector<QString> titles;
  for (int i = 0; i < 5; ++i) {
    dialogs.On<TFormMemoEdit>([&](TFormMemoEdit& memo) {
      limits.push_back(memo.MaxLen);
      titles.push_back(memo.windowTitle());
      return DialogBase::mrCancel;
    });
  }
  form->ShowPage(TMainForm::pgComp);
  form->ShowPage(TMainForm::pgPilot);
  form->ButtonAkProfClick(form->ButtonAkProf);
  form->ButtonAkProfClick(form->ButtonCompProf);  // no talk word
  PutText(form->ComboBoxCompTalk, QStringLiteral("丁寧"));
  form->ButtonAkProfClick(form->ButtonCompProf);
  PutText(form->ComboBoxPilotTalk, QStringLiteral("熱血漢x"));
  form->ButtonAkProfClick(form->ButtonPilotProf);
  form->ButtonAkProfClick(form->Panelq3);
  EXPECT_EQ(limits, (std::vector<int32_t>{255, 255, 253 - 4, 253 - 7, 255}));
  EXPECT_EQ(titles.front(), u"ＡＫプロフィール編集");
  EXPECT_EQ(titles.back(), u"第３武装メッセージ編集");
}

// Every button and weapon slot panel that opens the memo editor opens it on
// its own page memo, under its own title.
TEST_F(MainFormPages, EachMemoOpenerEditsItsOwnMemoUnderItsTitle) {
  // A weapon slot's panel opens the editor while the slot holds a weapon.
  for (auto& slot : gData->Ak.WeaponSlots) slot.Price = 1;
  BuildForm();
  TMainForm& f = *form;
  const struct {
    QWidget* opener;
    QPlainTextEdit* memo;
    const char16_t* title;
  } cases[] = {
      {f.ButtonAkProf, f.MemoAkProfile, u"ＡＫプロフィール編集"},
      {f.ButtonCompProf, f.MemoCompProfile, u"コンピュータプロフィール編集"},
      {f.ButtonPilotProf, f.MemoPilotProfile, u"パイロットプロフィール編集"},
      {f.ButtonTeamProf, f.MemoMechaProfile, u"メカニックプロフィール編集"},
      {f.ButtonGame1, f.MemoGame1, u"試合前コメント編集"},
      {f.ButtonGame2, f.MemoGame2, u"勝利時コメント編集"},
      {f.ButtonGame3, f.MemoGame3, u"敗北時コメント編集"},
      {f.ButtonGame4, f.MemoGame4, u"引き分け時コメント編集"},
      {f.ButtonCmtEscape, f.MemoCmtEscape, u"脱出時コメント編集"},
      {f.ButtonCmtTurbo, f.MemoCmtTurbo, u"ターボ作動時コメント編集"},
      {f.ButtonCmtPunchR, f.MemoCmtPunchR, u"右パンチ決めセリフ編集"},
      {f.ButtonCmtPunchL, f.MemoCmtPunchL, u"左パンチ決めセリフ編集"},
      {f.ButtonCmtKickR, f.MemoCmtKickR, u"右キック決めセリフ編集"},
      {f.ButtonCmtKickL, f.MemoCmtKickL, u"左キック決めセリフ編集"},
      {f.Panelq1, f.MemoWp1, u"第１武装メッセージ編集"},
      {f.Panelq2, f.MemoWp2, u"第２武装メッセージ編集"},
      {f.Panelq3, f.MemoWp3, u"第３武装メッセージ編集"},
      {f.Panelq4, f.MemoWp4, u"第４武装メッセージ編集"},
      {f.Panelq5, f.MemoWp5, u"第５武装メッセージ編集"},
      {f.Panelq6, f.MemoWp6, u"第６武装メッセージ編集"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.title).toStdString());
    form->ShowPageOf(c.opener);
    c.memo->setPlainText(QStringLiteral("before"));
    QString title;
    QString shown;
    dialogs.On<TFormMemoEdit>([&](TFormMemoEdit& memo) {
      title = memo.windowTitle();
      shown = memo.MemoMsg->toPlainText();
      memo.MemoMsg->setPlainText(QStringLiteral("after"));
      return DialogBase::mrOk;
    });
    QTest::mouseClick(c.opener, Qt::LeftButton, Qt::NoModifier, c.opener->rect().center());
    EXPECT_EQ(title, QString::fromUtf16(c.title));
    EXPECT_EQ(shown, QStringLiteral("before"));
    EXPECT_EQ(c.memo->toPlainText(), QStringLiteral("after"));
  }
}

TEST_F(MainFormPages, DoubleQuotesNeverEnterAPageText) {
  form->ShowPage(TMainForm::pgFrame);
  form->ShowPage(TMainForm::pgComp);
  Type(form->EditAkName, QStringLiteral("a\"b"));
  form->MemoAkProfile->setFocus();
  TypeKeys(form->MemoAkProfile, QStringLiteral("c\"d"));
  form->MemoAkProfile->insertPlainText(QStringLiteral("\"e\""));  // pasted
  form->EditCompMaster->insert(QStringLiteral("\"f\""));           // pasted
  Type(form->ComboBoxCompTalk->lineEdit(), QStringLiteral("g\"h"));
  form->StorePage(TMainForm::pgFrame);
  form->StorePage(TMainForm::pgComp);
  EXPECT_STREQ(ak().AkName, "ab");
  EXPECT_EQ(std::string(ak().AkProfile).find('"'), std::string::npos);
  EXPECT_NE(std::string(ak().AkProfile).find("cd"), std::string::npos);
  EXPECT_STREQ(ak().CompMasterCall, "f");
  EXPECT_STREQ(ak().CompTalk, "gh");
}

// A character that code page 932 lacks never enters a page's text or a
// dialog's edit, however it comes: the text stays as it was, a tip at the
// field names the character, and the design is not marked modified.
TEST_F(MainFormPages, ACharacterTheCodePageLacksNeverEntersAPageTextOrADialogsEdit) {
  Show();
  form->ExecuteCommand(TMainForm::cmPilot);
  TFormInput dialog(form.get());
  dialog.show();
  const struct {
    const char* name;
    QWidget* control;
  } controls[] = {
      {"a page's line edit", form->EditPilotName},
      {"a page's memo", form->MemoPilotProfile},
      {"a page's editable combo box", form->ComboBoxPilotTalk},
      {"a dialog's edit", dialog.EditInput},
  };
  for (const auto& c : controls) {
    for (TextEntry entry : kTextEntries) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << TextEntryName(entry));
      QWidget* window = c.control->window();
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
      const QString before = ControlText(c.control);
      form->ClearModified();
      StandInToolTip(c.control, QStringLiteral("-"));
      EnterText(entry, c.control, QStringLiteral("\u00F1"));
      EXPECT_EQ(ControlText(c.control), before);
      const QString hint = ShownToolTip();
      EXPECT_TRUE(hint.contains(QStringLiteral("「\u00F1」")) && hint.contains(QStringLiteral("U+00F1")))
          << hint.toStdString();
      EXPECT_EQ(form->Modified, 0);
    }
  }
}

TEST_F(MainFormPages, ASlashInTheProgramCommandBecomesAFullWidthOneAtItsEnd) {
  form->ShowPage(TMainForm::pgComp);
  QLineEdit* edit = form->EditCompProg;
  PutText(edit, QStringLiteral("ABCD"));
  edit->setFocus();
  edit->setCursorPosition(2);
  TypeKeys(edit, QStringLiteral("/"));
  EXPECT_EQ(edit->text(), u"ABCD／");
  EXPECT_EQ(edit->cursorPosition(), 4);  // two bytes on
  EXPECT_EQ(form->Modified, -1);

  // Within the edit's 60 bytes only.
  PutText(edit, QString(59, u'A'));
  edit->setCursorPosition(10);
  TypeKeys(edit, QStringLiteral("/"));
  EXPECT_EQ(edit->text(), QString(59, u'A'));
  // Never widened, also with the conversion on.
  gData->ChrConvert = true;
  Type(edit, QStringLiteral("a/b"));
  EXPECT_EQ(edit->text(), u"a／b");
}

TEST_F(MainFormPages, TypedTextIsWidenedWithinItsLimitWhenTheConversionIsOn) {
  gData->ChrConvert = true;
  form->ShowPage(TMainForm::pgFrame);
  form->ShowPage(TMainForm::pgPilot);
  form->MemoAkProfile->setFocus();
  TypeKeys(form->MemoAkProfile, QStringLiteral("a"));
  EXPECT_EQ(form->MemoAkProfile->toPlainText(), QStringLiteral("ａ") + FieldText(ak().AkProfile));
  // Pasted into a 30-byte edit: widened, then cut on a whole character.
  form->EditAkName->clear();
  form->EditAkName->insert(QString(30, u'b'));
  EXPECT_EQ(form->EditAkName->text(), QString(15, u'ｂ'));
  // Lists and the age are never widened.
  Type(form->ComboBoxPilotTalk->lineEdit(), QStringLiteral("abc"));
  EXPECT_EQ(form->ComboBoxPilotTalk->currentText(), u"abc");
}

}  // namespace

namespace {

// Where a framed label draws its text, in the window's coordinates: its
// contents, margin and indent (by default half an "x").
int TextLeft(const QLabel* label, const QWidget* window) {
  const int indent =
      label->indent() >= 0 ? label->indent()
                           : (label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
  return label->mapTo(window, QPoint(label->contentsRect().left() + label->margin() + indent, 0)).x();
}

// Every figure of the armour table stands under its own heading, the
// plates under "装甲値", on the sample design as a player sees it.
TEST_F(MainFormPages, TheArmourFiguresStandUnderTheirHeadings) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  Show();
  ClickTab(TMainForm::pgFrame);
  const struct {
    QLabel* row;
    int32_t part;
  } rows[] = {{form->PanelArmorHead, bpHead},     {form->PanelArmorBody, bpTorso},  {form->PanelArmorArmR, bpRightArm},
              {form->PanelArmorArmL, bpLeftArm}, {form->PanelArmorLegR, bpRightLeg}, {form->PanelArmorLegL, bpLeftLeg}};
  QLabel* headings[] = {form->LabelArmorPart, form->LabelArmorDurability, form->LabelArmorPlates};
  EXPECT_EQ(form->LabelArmorPart->text(), QStringLiteral("部位"));
  EXPECT_EQ(form->LabelArmorDurability->text(), QStringLiteral("耐久力"));
  EXPECT_EQ(form->LabelArmorPlates->text(), QStringLiteral("装甲値"));
  // The body part's name, its durability, its plates.
  const QRegularExpression columns(QStringLiteral("^　(\\S+)　　 +(\\d+)　　 +(\\d+)$"));
  for (const auto& r : rows) {
    const QString text = r.row->text();
    SCOPED_TRACE(text.toStdString());
    const QRegularExpressionMatch match = columns.match(text);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(match.captured(2), QString::number(ak().FrameMaxDurability[r.part]));
    EXPECT_EQ(match.captured(3), QString::number(ak().ArmorPlates[r.part]));
    const QFontMetrics metrics(r.row->font());
    for (int c = 0; c < 3; ++c) {
      const int left = TextLeft(r.row, form.get()) + metrics.horizontalAdvance(text.left(match.capturedStart(c + 1)));
      const int right = left + metrics.horizontalAdvance(match.captured(c + 1));
      const QRect heading(headings[c]->mapTo(form.get(), QPoint(0, 0)), headings[c]->size());
      EXPECT_GE(left, heading.left()) << headings[c]->text().toStdString();
      EXPECT_LE(right, heading.right() + 1) << headings[c]->text().toStdString();
      EXPECT_LT(heading.bottom(), r.row->mapTo(form.get(), QPoint(0, 0)).y());
    }
  }
}

// The team's name is set by a button, never typed: its field looks read
// only and says which button sets it.
TEST_F(MainFormPages, TheTeamNameLooksReadOnlyAndNamesItsButton) {
  Show();
  ClickTab(TMainForm::pgTeam);
  QLabel* name = form->PanelMechaName;
  EXPECT_EQ(name->backgroundRole(), QPalette::Window);
  EXPECT_NE(name->palette().color(QPalette::Window), form->EditOwnerName->palette().color(QPalette::Base));
  EXPECT_TRUE(name->toolTip().contains(form->ButtonMechaNew->text())) << name->toolTip().toStdString();
}

// The colour a player sees behind a field's text: inside its frame, clear of
// the text.
QColor Behind(QWidget* field) { return field->grab().toImage().pixelColor(2, 2); }

// What the player cannot type into does not look as if they could: every
// framed figure and name of the pages (the main page's figures, the parts'
// names, the plan, the team's level and its modifier, the weapon totals...)
// shows the window's face behind its text, never the white of an edit.
TEST_F(MainFormPages, EveryFigureThePlayerCannotTypeIntoLooksReadOnly) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  Show();
  const QColor face = QApplication::palette().color(QPalette::Window);
  const QColor edit = form->EditOwnerName->palette().color(QPalette::Base);
  ASSERT_NE(face, edit);
  std::vector<std::string> checked;
  for (const int page : {TMainForm::pgMain, TMainForm::pgFrame, TMainForm::pgComp, TMainForm::pgOpt,
                         TMainForm::pgWeapon, TMainForm::pgPilot, TMainForm::pgTeam}) {
    ClickTab(page);
    std::vector<QLabel*> figures;
    for (QLabel* label : form->PageControlAK->widget(page)->findChildren<QLabel*>()) {
      if (label->frameShape() == QFrame::Panel && label->frameShadow() == QFrame::Sunken) figures.push_back(label);
    }
    if (page == TMainForm::pgWeapon) {
      // The slot rows are the weapon table, coloured by what they hold; its
      // totals are the page's figures.
      figures = {form->WeaponPage->PanelDefence, form->WeaponPage->PanelHit};
    }
    for (QLabel* figure : figures) {
      SCOPED_TRACE(figure->objectName().toStdString());
      checked.push_back(figure->objectName().toStdString());
      EXPECT_FALSE(figure->textInteractionFlags() & Qt::TextEditable);
      EXPECT_EQ(Behind(figure).name().toStdString(), face.name().toStdString());
    }
  }
  for (const char* name : {"PanelMainCr", "PanelMainEngPow", "PanelMainResponse", "PanelMainEsc", "PanelFile",
                           "PanelFrameBody", "PanelFrameArmor2", "PanelArmorHead", "PanelCompAttack",
                           "PanelOtherTime", "PanelPilotTitle", "PanelMechaName", "PanelMechaLevel",
                           "PanelMechaResp", "PanelDefence", "PanelHit"}) {
    EXPECT_NE(std::find(checked.begin(), checked.end(), name), checked.end()) << name;
  }
}

// A label stands clear of the figure it names, at the smallest, the usual
// and the largest screen size.
TEST_F(MainFormPages, ALabelBesideItsFigureDoesNotTouchIt) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  const struct {
    int page;
    const char16_t* label;
    QLabel* TMainForm::*figure;
  } pairs[] = {
      {TMainForm::pgTeam, u"チームレベル", &TMainForm::PanelMechaLevel},
      {TMainForm::pgTeam, u"修正値", &TMainForm::PanelMechaResp},
      {TMainForm::pgOpt, u"増幅開始時間(分)", &TMainForm::PanelOtherTime},
      {TMainForm::pgComp, u"移動攻撃", &TMainForm::PanelCompAttack},
      {TMainForm::pgComp, u"静止攻撃", &TMainForm::PanelCompStop},
      {TMainForm::pgComp, u"防御移動", &TMainForm::PanelCompDefence},
  };
  constexpr int kLeastGap = 3;
  for (const int32_t row : {0, 3, 8}) {  // 85 %, 100 %, 125 %
    SCOPED_TRACE(std::to_string(ResolutionValue(row, rcScale)) + " %");
    StartAt(row);
    form->show();
    for (const auto& p : pairs) {
      SCOPED_TRACE(QString::fromUtf16(p.label).toStdString());
      form->PageControlAK->setCurrentIndex(p.page);
      QApplication::processEvents();
      QWidget* sheet = form->PageControlAK->widget(p.page);
      QLabel* label = nullptr;
      for (QLabel* l : sheet->findChildren<QLabel*>()) {
        if (l->text() == QString::fromUtf16(p.label)) label = l;
      }
      ASSERT_NE(label, nullptr);
      QLabel* figure = form.get()->*p.figure;
      // The label's text starts at its left edge; the figure's frame at its.
      const int textEnd = label->mapTo(sheet, QPoint(0, 0)).x() + label->contentsRect().left() +
                          label->fontMetrics().horizontalAdvance(label->text());
      EXPECT_GE(figure->mapTo(sheet, QPoint(0, 0)).x() - textEnd, kLeastGap);
    }
  }
}

}  // namespace
