// The pages as views of the design: what each shows (ShowPage) and stores
// (StorePage), the talk and sex rules, the marks, the change handlers of the
// page texts with their conversion to full width, and the memo editor's
// buttons.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVariant>
#include <cstring>

#include "ControlText.h"
#include "Cp932.h"
#include "Cp932Edit.h"
#include "DialogRunner.h"
#include "Libcom.h"
#include "PageTexts.h"
#include "QtText.h"
#include "SharedTables.h"
#include "TFormMemoEdit.h"
#include "TFormSetPlan.h"
#include "TMainForm.h"
#include "TPageControl.h"
#include "TPanelButton.h"
#include "TShape.h"
#include "TStatusRow.h"

namespace {

constexpr int32_t kPanelMemoBase = 15;  // memo number of the first weapon message

QString Q(const std::string& text) { return cp932::ToQString(text); }

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, colour);
  }
  widget->setPalette(palette);
}

// A panel's text, and its hint when the text is longer than width bytes.
void ShowWithHint(QLabel* panel, const std::string& text, size_t width) {
  panel->setText(Q(text));
  panel->setToolTip(NeedsHint(text, width) ? Q(text) : QString());
}

void ShowCond(QComboBox* list, int16_t cond) {
  const QSignalBlocker blocker(list);
  list->setCurrentIndex(cond >= 0 && cond < list->count() ? cond : -1);
}

void StoreCond(QComboBox* list, TAkMessage& message) { message.Cond = static_cast<int16_t>(list->currentIndex()); }

// The text in code page 932, when it has a form there.
bool Encoded(const QString& text, std::string& bytes) { return cp932::FromQString(text, bytes); }

}  // namespace

// --- Show ------------------------------------------------------------------------

void TMainForm::ShowPage(int32_t page) {
  if (page < 0 || page >= kPageCount || PageShown[page] != 0) return;
  PageShown[page] = -1;
  Filling = -1;
  TAkData& ak = gData->Ak;
  switch (page) {
    case pgMain:
      ShowMainSummary();
      PanelMainFrame->setText(Q(MainPanelText(ak.FrameName)));
      PanelMainEngine->setText(Q(MainPanelText(ak.EngineName)));
      PanelMainComp->setText(Q(MainPanelText(ak.CompModel)));
      PanelMainMd->setText(Q(MainPanelText(ak.DiskName)));
      PanelMainSensor->setText(Q(MainPanelText(ak.SensorName)));
      PanelMainMoveDev->setText(Q(MainPanelText(ak.MoveName)));
      PanelMainEscape->setText(Q(MainPanelText(ak.EscName)));
      PanelMainBoost->setText(Q(MainPanelText(ak.TurboName)));
      PanelMainVer->setText(Q(MainPanelText(ak.WeaponVersion)));
      PanelMainPilot->setText(Q(MainPanelText(ak.PilotName)));
      PanelMainOwner->setText(Q(MainPanelText(ak.OwnerName)));
      ShowWithHint(PanelMainID, MainPanelText(ak.OwnerId), kOwnerIdHintWidth);
      PanelMainTeam->setText(Q(MainPanelText(ak.MechanicName)));
      PanelFile->setText(Q(MainPanelText(gData->AkFileName)));
      break;
    case pgFrame: {
      PanelFrameBody->setText(FieldText(ak.FrameName));
      ShapeFrame->SetPresent(ak.FramePrice != 0);
      PanelFrameEng->setText(FieldText(ak.EngineName));
      ShapeEng->SetPresent(ak.EnginePrice != 0);
      PanelFrameArmor->setText(FieldText(ak.ArmorName));
      PanelFrameArmor2->setText(Q(ArmorPriceText()));
      ButtonFrameArmor2->setEnabled(ak.ArmorUnitPrice != 0);
      ButtonFrameArmor3->setEnabled(ak.ArmorUnitPrice != 0);
      QLabel* rows[kArmorRows] = {PanelArmorHead, PanelArmorBody, PanelArmorArmR,
                                  PanelArmorArmL, PanelArmorLegR, PanelArmorLegL};
      for (int32_t i = 0; i < kArmorRows; ++i) rows[i]->setText(Q(ArmorRowText(i)));
      PutText(EditAkName, FieldText(ak.AkName));
      SetNameMark(EditAkName);
      PutText(MemoAkProfile, FieldText(ak.AkProfile));
      break;
    }
    case pgComp:
      PanelCompMachine->setText(FieldText(ak.CompModel));
      ShapeComp->SetPresent(ak.CompPrice != 0);
      PanelCompDisk->setText(FieldText(ak.DiskName));
      PutText(EditCompName, FieldText(ak.CompName));
      SetNameMark(EditCompName);
      PutText(EditCompMaster, FieldText(ak.CompMasterCall));
      ShowTalk(ComboBoxCompTalk, ak.CompTalk, sizeof ak.CompTalk);
      PutText(EditCompProg, FieldText(ak.CompNameSub));
      PutText(MemoCompProfile, FieldText(ak.CompProfile));
      PanelCompAttack->setText(QString::number(ak.PlanMoveAttack));
      PanelCompStop->setText(QString::number(ak.PlanStillAttack));
      PanelCompDefence->setText(QString::number(ak.PlanDefendMove));
      ShapePlan->SetPresent(ak.PlanMoveAttack + ak.PlanStillAttack + ak.PlanDefendMove == 100);
      break;
    case pgOpt:
      PanelOtherSensor->setText(FieldText(ak.SensorName));
      PanelOtherMove->setText(FieldText(ak.MoveName));
      PanelOtherEscape->setText(FieldText(ak.EscName));
      PanelOtherTurbo->setText(FieldText(ak.TurboName));
      PanelOtherTime->setText(Q(TurboStartText()));
      break;
    case pgWeapon:
      PageControlWpChange();
      ShowWeaponTotals();
      break;
    case pgPilot: {
      PutText(EditPilotName, FieldText(ak.PilotName));
      SetNameMark(EditPilotName);
      PutText(EditPilotSelf, FieldText(ak.PilotFirstPerson));
      ShowSex();
      {
        const QSignalBlocker blocker(SpinEditPilotAge);
        SpinEditPilotAge->setValue(ak.PilotAge);
      }
      PutText(EditPilotEmblem, FieldText(ak.PilotEmblem));
      PutText(MemoPilotProfile, FieldText(ak.PilotProfile));
      const std::string career(ak.PilotCareer, strnlen(ak.PilotCareer, sizeof ak.PilotCareer));
      ShowWithHint(PanelPilotTitle, career, kPilotCareerHintWidth);
      ShowTalk(ComboBoxPilotTalk, ak.PilotTalk, sizeof ak.PilotTalk);
      break;
    }
    case pgTeam:
      PutText(EditOwnerName, FieldText(ak.OwnerName));
      SetNameMark(EditOwnerName);
      PutText(EditOwnerID, FieldText(ak.OwnerId));
      SetNameMark(EditOwnerID);
      ShowTalk(ComboBoxOwnerTalk, ak.OwnerTalk, sizeof ak.OwnerTalk);
      PanelMechaName->setText(FieldText(ak.MechanicName));
      ShapeTeamName->SetPresent(ak.MechanicName[0] != '\0');
      PanelMechaLevel->setText(Q(MechanicLevelText()));
      PanelMechaResp->setText(Q(MechanicModText()));
      PutText(MemoMechaProfile, FieldText(ak.MechanicProfile));
      break;
    case pgMsg1:
      PutText(MemoGame1, FieldText(ak.MsgStart.Text));
      PutText(MemoGame2, FieldText(ak.MsgWin.Text));
      ShowCond(ComboBoxGameWin, ak.MsgWin.Cond);
      PutText(MemoGame3, FieldText(ak.MsgLose.Text));
      ShowCond(ComboBoxGameLose, ak.MsgLose.Cond);
      PutText(MemoGame4, FieldText(ak.MsgDraw.Text));
      ShowCond(ComboBoxGameDraw, ak.MsgDraw.Cond);
      break;
    case pgMsg2:
      PutText(MemoCmtEscape, FieldText(ak.MsgEscape.Text));
      ShowCond(ComboBoxCmtEscape, ak.MsgEscape.Cond);
      PutText(MemoCmtTurbo, FieldText(ak.MsgTurbo.Text));
      PutText(MemoCmtPunchR, FieldText(ak.LineRightPunch.Text));
      PutText(MemoCmtPunchL, FieldText(ak.LineLeftPunch.Text));
      PutText(MemoCmtKickR, FieldText(ak.LineRightKick.Text));
      PutText(MemoCmtKickL, FieldText(ak.LineLeftKick.Text));
      break;
    case pgMsg3: ShowWeaponMessages(); break;
    default: break;
  }
  Filling = 0;
}

void TMainForm::ShowMainSummary() {
  const TMainSummary s = MainSummary();
  const QColor money = s.MoneyNegative ? QColor(255, 0, 0) : QColor(0, 0, 0);
  PanelMainCr->setText(Q(s.Value));
  SetTextColour(PanelMainCr, money);
  PanelMainCrAll->setText(Q(s.MoneyTotal));
  SetTextColour(PanelMainCrAll, money);
  PanelMainWeight->setText(Q(s.Weight));
  PanelMainEngPow->setText(Q(s.EnginePower));
  PanelMainResponse->setText(Q(s.Reaction));
  PanelMainMove->setText(Q(s.Move));
  PanelMainAttack->setText(Q(s.Attack));
  PanelMainDefence->setText(Q(s.Defence));
  PanelMainEsc->setText(Q(s.Escape));
}

void TMainForm::ShowTalk(QComboBox* combo, const char* word, size_t size) {
  const QSignalBlocker blocker(combo);
  combo->setCurrentIndex(-1);
  PutText(combo, FieldText(word, size));
}

void TMainForm::ShowSex() {
  const QString sex = FieldText(gData->Ak.PilotSex);
  const QSignalBlocker blocker(ComboBoxPilotSex);
  ComboBoxPilotSex->setCurrentIndex(-1);
  if (sex == QStringLiteral("男") || sex == QStringLiteral("女")) {
    (sex == QStringLiteral("男") ? RadioButtonPilotSex1 : RadioButtonPilotSex2)->setChecked(true);
    PutText(ComboBoxPilotSex, QString());
    ComboBoxPilotSex->setEnabled(false);
    ShapePilotSex->SetPresent(true);
  } else {
    RadioButtonPilotSex3->setChecked(true);
    PutText(ComboBoxPilotSex, sex);
    ComboBoxPilotSex->setEnabled(true);
    ShapePilotSex->SetPresent(!sex.isEmpty());
  }
}

void TMainForm::FillMsgModeCombo(int32_t slot) {
  QComboBox* list = WpMsgCombos[static_cast<size_t>(slot)];
  const QSignalBlocker blocker(list);
  list->clear();
  const std::vector<std::string> items = MsgModeItems(slot);
  for (const std::string& item : items) list->addItem(Q(item));
  list->setCurrentIndex(MsgModeItemIndex(items, gData->Ak.WeaponMsg[slot].Cond));
}

void TMainForm::ShowWeaponMessages() {
  TAkData& ak = gData->Ak;
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    TPanelButton* panel = WpMsgPanels[static_cast<size_t>(i)];
    QPlainTextEdit* memo = WpMsgMemos[static_cast<size_t>(i)];
    QComboBox* list = WpMsgCombos[static_cast<size_t>(i)];
    const bool bought = ak.WeaponSlots[i].Price > 0;
    if (bought) {
      FillMsgModeCombo(i);
      panel->SetCaption(FieldText(ak.WeaponSlots[i].Name));
      panel->SetColor(clBlue);
      SetTextColour(panel, QColor(255, 255, 255));
      PutText(memo, FieldText(ak.WeaponMsg[i].Text));
    } else {
      panel->SetCaption(QStringLiteral("（武装なし）"));
      panel->SetColor(clBtnFace);
      SetTextColour(panel, QColor(0, 0, 128));
      PutText(memo, QString());
      const QSignalBlocker blocker(list);
      list->setCurrentIndex(-1);
    }
    panel->setEnabled(bought);
    memo->setEnabled(bought);
    list->setEnabled(bought);
  }
}

// --- Store -----------------------------------------------------------------------

void TMainForm::StorePage(int32_t page) {
  if (page < 0 || page >= kPageCount || PageShown[page] == 0) return;
  TAkData& ak = gData->Ak;
  switch (page) {
    case pgFrame:
      StoreText(EditAkName, EditAkName->text(), ak.AkName);
      StoreText(MemoAkProfile, MemoAkProfile->toPlainText(), ak.AkProfile);
      break;
    case pgComp:
      StoreText(EditCompName, EditCompName->text(), ak.CompName);
      StoreText(EditCompMaster, EditCompMaster->text(), ak.CompMasterCall);
      StoreTalk(ComboBoxCompTalk, tlComputer, ak.CompTalk, sizeof ak.CompTalk);
      StoreText(EditCompProg, EditCompProg->text(), ak.CompNameSub);
      StoreText(MemoCompProfile, MemoCompProfile->toPlainText(), ak.CompProfile);
      break;
    case pgPilot:
      StoreText(EditPilotName, EditPilotName->text(), ak.PilotName);
      StoreText(EditPilotSelf, EditPilotSelf->text(), ak.PilotFirstPerson);
      StoreSex();
      ak.PilotAge = SpinEditPilotAge->value();
      StoreText(EditPilotEmblem, EditPilotEmblem->text(), ak.PilotEmblem);
      StoreText(MemoPilotProfile, MemoPilotProfile->toPlainText(), ak.PilotProfile);
      StoreTalk(ComboBoxPilotTalk, tlPilot, ak.PilotTalk, sizeof ak.PilotTalk);
      SetCaption(Q(PilotCaption()));
      break;
    case pgTeam:
      StoreText(EditOwnerName, EditOwnerName->text(), ak.OwnerName);
      StoreText(EditOwnerID, EditOwnerID->text(), ak.OwnerId);
      StoreTalk(ComboBoxOwnerTalk, tlOwner, ak.OwnerTalk, sizeof ak.OwnerTalk);
      StoreText(MemoMechaProfile, MemoMechaProfile->toPlainText(), ak.MechanicProfile);
      break;
    case pgMsg1:
      StoreText(MemoGame1, MemoGame1->toPlainText(), ak.MsgStart.Text);
      StoreText(MemoGame2, MemoGame2->toPlainText(), ak.MsgWin.Text);
      StoreCond(ComboBoxGameWin, ak.MsgWin);
      StoreText(MemoGame3, MemoGame3->toPlainText(), ak.MsgLose.Text);
      StoreCond(ComboBoxGameLose, ak.MsgLose);
      StoreText(MemoGame4, MemoGame4->toPlainText(), ak.MsgDraw.Text);
      StoreCond(ComboBoxGameDraw, ak.MsgDraw);
      break;
    case pgMsg2:
      StoreText(MemoCmtEscape, MemoCmtEscape->toPlainText(), ak.MsgEscape.Text);
      StoreCond(ComboBoxCmtEscape, ak.MsgEscape);
      StoreText(MemoCmtTurbo, MemoCmtTurbo->toPlainText(), ak.MsgTurbo.Text);
      StoreText(MemoCmtPunchR, MemoCmtPunchR->toPlainText(), ak.LineRightPunch.Text);
      StoreText(MemoCmtPunchL, MemoCmtPunchL->toPlainText(), ak.LineLeftPunch.Text);
      StoreText(MemoCmtKickR, MemoCmtKickR->toPlainText(), ak.LineRightKick.Text);
      StoreText(MemoCmtKickL, MemoCmtKickL->toPlainText(), ak.LineLeftKick.Text);
      break;
    case pgMsg3: StoreWeaponMessages(); break;
    default: break;  // the main, equipment and weapon pages hold nothing typed
  }
}

void TMainForm::StoreTalk(QComboBox* combo, int32_t list, char* field, size_t size) {
  if (combo->currentIndex() < 0) {
    StoreText(combo, combo->currentText(), field, size);
    return;
  }
  const std::string extra = TalkStoreText(list, combo->currentIndex(), std::string());
  cp932::StoreField(field, size, extra.data(), extra.size());
}

void TMainForm::StoreSex() {
  char* field = gData->Ak.PilotSex;
  const size_t size = sizeof gData->Ak.PilotSex;
  if (RadioButtonPilotSex1->isChecked()) {
    cp932::StoreField(field, size, "男");
  } else if (RadioButtonPilotSex2->isChecked()) {
    cp932::StoreField(field, size, "女");
  } else {
    StoreTalk(ComboBoxPilotSex, tlPilot, field, size);
  }
}

void TMainForm::StoreWeaponMessages() {
  TAkData& ak = gData->Ak;
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    if (ak.WeaponSlots[i].Price <= 0) continue;  // an empty slot's message keeps its values
    QPlainTextEdit* memo = WpMsgMemos[static_cast<size_t>(i)];
    StoreText(memo, memo->toPlainText(), ak.WeaponMsg[i].Text);
    std::string mode;
    Encoded(WpMsgCombos[static_cast<size_t>(i)]->currentText(), mode);
    ak.WeaponMsg[i].Cond = static_cast<int16_t>(MsgModeCode(mode.c_str()));
  }
}

// --- Marks -------------------------------------------------------------------------

TShape* TMainForm::NameMark(int32_t tag) const {
  const std::array<TShape*, 5> marks = {ShapeAkName, ShapeCompName, ShapePilotName, ShapeOwnerName, ShapeOwnerID};
  return tag >= 0 && tag < 5 ? marks[static_cast<size_t>(tag)] : nullptr;
}

// The mark of a name edit: green while the edit holds a text.
void TMainForm::SetNameMark(QWidget* edit) {
  const std::array<QLineEdit*, 5> edits = {EditAkName, EditCompName, EditPilotName, EditOwnerName, EditOwnerID};
  for (int32_t tag = 0; tag < 5; ++tag) {
    if (edits[static_cast<size_t>(tag)] == edit) NameMark(tag)->SetPresent(!edits[static_cast<size_t>(tag)]->text().isEmpty());
  }
}

// --- Change handlers of the page texts ---------------------------------------------

namespace {

// With ChrConvert on, half-width characters just typed become full width.
void WidenIfAsked(QWidget* sender, const QWidget* exempt) {
  if (!gData->ChrConvert || sender == exempt) return;
  if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
    WidenText(edit);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(sender)) {
    WidenText(memo);
  }
}

}  // namespace

void TMainForm::EditAkChange(QWidget* sender) {
  if (Filling != 0) return;
  // The program command is typed as the game reads it: never widened.
  WidenIfAsked(sender, EditCompProg);
  SetModified();
}

void TMainForm::EditAkNameChange(QWidget* sender) {
  if (Filling != 0) return;
  WidenIfAsked(sender, nullptr);
  SetModified();
  SetNameMark(sender);
  // The main page repeats the names.
  PageShown[pgMain] = 0;
}

void TMainForm::RadioButtonPilotSexClick(QRadioButton* sender) {
  const bool other = sender == RadioButtonPilotSex3;
  ComboBoxPilotSex->setEnabled(other);
  ShapePilotSex->SetPresent(!other || !ComboBoxPilotSex->currentText().isEmpty());
  if (Filling == 0) SetModified();
}

void TMainForm::ComboBoxPilotSexChange() {
  if (Filling != 0) return;
  SetModified();
  const bool empty = ComboBoxPilotSex->currentText().isEmpty();
  ShapePilotSex->SetPresent(!empty);
  if (empty && ComboBoxPilotSex->currentIndex() >= 0) {
    const QSignalBlocker blocker(ComboBoxPilotSex);
    ComboBoxPilotSex->setCurrentIndex(-1);
    ComboBoxPilotSex->setEditText(QString());
  }
}

void TMainForm::ComboBoxWpChange() { SetModified(); }

void TMainForm::ComboBoxCmtEscapeChange() {
  // A device that blows the AK up always "escapes": no message for a failed
  // escape.
  if (EscapeSelfDestructs() && ComboBoxCmtEscape->currentIndex() > 0) {
    const QSignalBlocker blocker(ComboBoxCmtEscape);
    ComboBoxCmtEscape->setCurrentIndex(0);
  }
  SetModified();
}

// --- Memo editor and plan ------------------------------------------------------------

void TMainForm::ButtonAkProfClick(QWidget* sender) {
  int32_t index = -1;
  if (auto* panel = qobject_cast<TPanelButton*>(sender)) {
    index = panel->Tag() + kPanelMemoBase;
  } else if (sender != nullptr) {
    index = sender->property("Tag").toInt();
  }
  if (index < 0 || index >= kMemoCount || MemoTable[static_cast<size_t>(index)] == nullptr) return;
  int32_t talkBytes = 0;
  if (index == 1) talkBytes = Cp932Bytes(ComboBoxCompTalk->currentText());
  if (index == 2) talkBytes = Cp932Bytes(ComboBoxPilotTalk->currentText());
  OpenMemoEditor(cp932::ToQString(kMemoTitles[index]), MemoTable[static_cast<size_t>(index)],
                 MemoMaxLength(index, talkBytes));
}

void TMainForm::OpenMemoEditor(const QString& title, QPlainTextEdit* memo, int32_t maxLen) {
  TFormMemoEdit form(this);
  form.MaxLen = maxLen;
  form.setWindowTitle(title);
  PutText(form.MemoMsg, memo->toPlainText());
  // The page memo's change handler marks the design modified.
  if (RunDialog(form) == DialogBase::mrOk) PutText(memo, form.MemoMsg->toPlainText());
}

void TMainForm::ButtonCompPlanClick() {
  TFormSetPlan form(this);
  form.FormInitial();
  if (RunDialog(form) == DialogBase::mrOk) RefreshAfterPartChange();
}

void TMainForm::FillTeamCombo() {
  const int32_t team = gData->TeamInfIdx;
  {
    const QSignalBlocker blocker(ComboBoxMecha);
    ComboBoxMecha->clear();
    for (const TTeamInf& record : gData->Teams) ComboBoxMecha->addItem(FieldText(record.Comment));
    ComboBoxMecha->setCurrentIndex(team >= 0 && team < kTeamCount ? team : -1);
  }
  ButtonOwnerRead->setEnabled(team >= 1);
  ButtonTeamRead->setEnabled(team >= 1);
}
