// The commands that change the parts and the crew of the design: the part
// dialogs with their creator's protocol, the armour sale, a new pilot or
// mechanic team, the owner data and team profile copied from the team
// record, the two sell-all commands, the switch of team records with its
// data reload, and the pilot information dialog.
//
// Whatever changes the record behind the pages goes through
// DesignChanged: the active page stored first (typed text survives), the
// record changed, the pages filled again from it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cstring>
#include <string>

#include "Captions.h"
#include "Cp932.h"
#include "Cp932Edit.h"
#include "DialogRunner.h"
#include "MessageBox.h"
#include "PartMembers.h"
#include "TFormInput.h"
#include "TFormPilotInf.h"
#include "TFormSelectArmor.h"
#include "TFormSelectComp.h"
#include "TFormSelectDisk.h"
#include "TFormSelectEngine.h"
#include "TFormSelectEsc.h"
#include "TFormSelectFrame.h"
#include "TFormSelectMove.h"
#include "TFormSelectSensor.h"
#include "TFormSelectTurbo.h"
#include "TMainForm.h"
#include "TStatusRow.h"

namespace {

constexpr char kBuyFrameFirst[] = "ムーバルフレームを先に購入してください";
constexpr char kBuyEngineFirst[] = "エンジンを先に購入してください";
constexpr char kBuyComputerFirst[] = "コンピュータを先に購入してください";

// Which results of a part dialog changed the design: a purchase only (frame,
// engine, computer, armour), or anything but Cancel (the dialogs that can
// also sell: disk, sensor, propulsion, escape device, amplifier).
enum class TChanged { ByPurchase, UnlessCancelled };

void Warn(TMainForm* owner, const char* text) {
  DorvMessageBox(owner, text, kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}

// A question with OK and Cancel; true for OK.
bool Confirm(TMainForm* owner, const char* text) {
  return DorvMessageBox(owner, text, kCaptionQuestion, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// The creator's side of a part dialog, from the run on (the form is made and
// filled).
void RunPartDialog(TMainForm* owner, TSelectDialog& form, TChanged changedBy) {
  const int result = RunDialog(form);
  const bool changed =
      changedBy == TChanged::ByPurchase ? result == DialogBase::mrOk : result != DialogBase::mrCancel;
  if (changed) {
    owner->RefreshAfterPartChange();
  } else {
    form.ButtonCancelClick();
    owner->DesignChanged(dcFigures);
  }
}

template <class Form>
void RunPartDialog(TMainForm* owner, TChanged changedBy) {
  Form form(owner);
  form.FillList();
  RunPartDialog(owner, form, changedBy);
}

void RunArmorDialog(TMainForm* owner, int32_t mode) {
  TFormSelectArmor form(owner);
  form.FillList();
  form.SetMode(mode);
  RunPartDialog(owner, form, TChanged::ByPurchase);
}

bool TextEmpty(const char* field) { return field[0] == '\0'; }

// A part that another needs is bought (its price is not 0); else the warning.
bool Bought(TMainForm* owner, int32_t price, const char* warning) {
  if (price != 0) return true;
  Warn(owner, warning);
  return false;
}

// A text of the data module (a team record's, the data's version) into a
// design field: cut on a whole character, no double quote, as every text
// stored into the design.
template <size_t N, size_t M>
void CopyText(char (&field)[N], const char (&text)[M]) {
  cp932::StoreField(field, N, text, strnlen(text, M));
}

// The team record of the combo box's choice; record 0 when none is chosen.
int32_t ChosenTeam(const QComboBox* combo) {
  return KnownTeam(combo->currentIndex());
}

}  // namespace

// --- Part commands ----------------------------------------------------------------

bool TMainForm::CheckFrameAndEngine() {
  return Bought(this, gData->Ak.FramePrice, kBuyFrameFirst) && Bought(this, gData->Ak.EnginePrice, kBuyEngineFirst);
}

void TMainForm::ButtonFrameBodyClick() { RunPartDialog<TFormSelectFrame>(this, TChanged::ByPurchase); }

void TMainForm::ButtonFrameEngClick() {
  if (Bought(this, gData->Ak.FramePrice, kBuyFrameFirst)) RunPartDialog<TFormSelectEngine>(this, TChanged::ByPurchase);
}

void TMainForm::ButtonFrameArmorClick() {
  if (CheckFrameAndEngine()) RunArmorDialog(this, 0);
}

void TMainForm::ButtonFrameArmor2Click() {
  if (CheckFrameAndEngine()) RunArmorDialog(this, 1);
}

void TMainForm::ButtonCompMachineClick() {
  if (CheckFrameAndEngine()) RunPartDialog<TFormSelectComp>(this, TChanged::ByPurchase);
}

void TMainForm::ButtonCompDiskClick() {
  if (Bought(this, gData->Ak.CompPrice, kBuyComputerFirst)) {
    RunPartDialog<TFormSelectDisk>(this, TChanged::UnlessCancelled);
  }
}

void TMainForm::ButtonOtherSensorClick() {
  if (CheckFrameAndEngine()) RunPartDialog<TFormSelectSensor>(this, TChanged::UnlessCancelled);
}

void TMainForm::ButtonOtherMoveClick() {
  if (CheckFrameAndEngine()) RunPartDialog<TFormSelectMove>(this, TChanged::UnlessCancelled);
}

void TMainForm::ButtonOtherEscClick() {
  if (CheckFrameAndEngine()) RunPartDialog<TFormSelectEsc>(this, TChanged::UnlessCancelled);
}

void TMainForm::ButtonOtherTurboClick() {
  if (CheckFrameAndEngine()) RunPartDialog<TFormSelectTurbo>(this, TChanged::UnlessCancelled);
}

// The armour goes back at its unit price; the design's total money stays.
void TMainForm::ButtonFrameArmor3Click() {
  if (gData->Ak.ArmorUnitPrice > 0 && !Confirm(this, "装甲を全て売却しても良いですか？")) return;
  DesignChanged(dcPartsChanged, [] {
    const int32_t plates = ArmorPlateSum();
    gData->SellPart(ArmorPrice(plates), ArmorWeight(plates));
    gData->ResetArmor();
  });
}

// --- Crew ----------------------------------------------------------------------------

void TMainForm::ButtonPilotNewClick() {
  if (!PageBuilt(pgPilot) || EditPilotName->text().isEmpty()) return;
  if (!Confirm(this, "現在のパイロットを解雇しても良いですか？")) return;
  // The pilot's modifiers go with the pilot: the figures and the status row
  // follow them.
  DesignChanged(dcFigures | dcModified | dcPages | dcStatus, [] { gData->ResetPilot(); });
}

// The team is dissolved before it is named: a cancelled name leaves it
// without one.
void TMainForm::ButtonMechaNewClick() {
  if (!TextEmpty(gData->Ak.MechanicName) && !Confirm(this, "現在のメカニックチームを解散しても良いですか？")) return;
  DesignChanged(dcModified | dcPages | dcStatus, [this] {
    gData->ResetMechanic();
    TFormInput form(this);
    form.Prompt = QStringLiteral("新しいメカニックチーム名を入力してください");
    if (RunDialog(form) == DialogBase::mrOk && !form.InputText.isEmpty()) {
      StoreText(nullptr, form.InputText, gData->Ak.MechanicName, kCaptionWarning);
    }
  });
}

void TMainForm::ButtonOwnerReadClick() {
  const TTeamInf& team = gData->Teams[ChosenTeam(ComboBoxMecha)];
  if (TextEmpty(team.Comment)) return;
  if (!TextEmpty(gData->Ak.OwnerName) && !Confirm(this, "オーナー情報を現在のデータに上書きしても良いですか？")) return;
  DesignChanged(dcModified | dcPages, [&team] {
    CopyText(gData->Ak.OwnerName, team.Owner);
    CopyText(gData->Ak.OwnerId, team.ID);
  });
}

void TMainForm::ButtonTeamReadClick() {
  const TTeamInf& team = gData->Teams[ChosenTeam(ComboBoxMecha)];
  if (TextEmpty(team.Comment)) return;
  if (!TextEmpty(gData->Ak.MechanicName) &&
      !Confirm(this, "チームプロフィールを現在のデータに上書きしても良いですか？")) {
    return;
  }
  DesignChanged(dcModified | dcPages, [&team] { CopyText(gData->Ak.MechanicProfile, team.Profile); });
}

// The dialog reads the design as the pages hold it; it changes nothing.
void TMainForm::ButtonPilotInfClick() {
  TFormPilotInf form(this);
  StorePage(pgPilot);
  StorePage(pgFrame);
  StorePage(pgTeam);
  RunDialog(form);
}

// --- Sales ---------------------------------------------------------------------------

void TMainForm::SpeedButtonSellAllClick() {
  if (!Confirm(this, "すべてのパーツを売却しても良いですか？\r\n（オーナー・パイロット・チームの情報は初期化しません）")) {
    return;
  }
  DesignChanged(dcPartsChanged, [] { gData->SellAllParts(); });
}

void TMainForm::SpeedButtonSellWeaponClick() {
  if (!Confirm(this, "すべての武装を売却しても良いですか？")) return;
  DesignChanged(dcPartsChanged, [] { gData->SellAllWeapons(); });
}

// --- Team switch ---------------------------------------------------------------------

bool TMainForm::SelectTeamRecord(int32_t team) {
  team = KnownTeam(team);
  gData->WriteWpFileList(gData->TeamInfIdx);
  {
    const QSignalBlocker blocker(ComboBoxMecha);
    ComboBoxMecha->setCurrentIndex(team);
  }
  gData->TeamInfIdx = team;
  ShowTeamButtons();
  if (std::strncmp(gData->Teams[team].WpDir, gData->WpDir, kPathSize) != 0) return true;
  // The same data stays loaded, but the selection files registered are the
  // new team's.
  gData->ReadWpFileList(team);
  return false;
}

void TMainForm::ComboBoxMechaChange() {
  int32_t k = ChosenTeam(ComboBoxMecha);
  // A record without a name stands for record 0, "ネット指定なし".
  if (k > 0 && TextEmpty(gData->Teams[k].Comment)) k = 0;
  if (!SelectTeamRecord(k)) return;
  // What was typed survives the reload; a reload the user gives up on ends
  // the program, and nothing after it runs.
  StorePage(ActivePage());
  Warn(this,
       "武装データを別のディレクトリから読み出します。\r\n"
       "武装バージョンが変わる恐れがありますので全パーツ売却をお勧めします。");
  if (!ReloadDatabases(k)) return;
  // The design now belongs to this data; it is not marked modified for it.
  CopyText(gData->Ak.WeaponVersion, gData->WpVersion);
  DesignChanged(dcPages);
}
