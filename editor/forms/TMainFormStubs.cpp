// Handlers of the main window whose work is still to come. Each is
// connected, so the window runs and every command reaches its handler; the
// file that does the work replaces the handler here.
#include "TMainForm.h"

// Part and crew commands (the part dialogs, the crew and sale commands, the
// team switch, the pilot information dialog).
void TMainForm::ButtonFrameBodyClick() {}    // frame dialog
void TMainForm::ButtonFrameEngClick() {}     // engine dialog
void TMainForm::ButtonFrameArmorClick() {}   // armour dialog, material
void TMainForm::ButtonFrameArmor2Click() {}  // armour dialog, plates
void TMainForm::ButtonFrameArmor3Click() {}  // armour sale
void TMainForm::ButtonCompMachineClick() {}  // computer dialog
void TMainForm::ButtonCompDiskClick() {}     // mission disk dialog
void TMainForm::ButtonOtherSensorClick() {}  // sensor dialog
void TMainForm::ButtonOtherMoveClick() {}    // auxiliary propulsion dialog
void TMainForm::ButtonOtherEscClick() {}     // escape device dialog
void TMainForm::ButtonOtherTurboClick() {}   // reaction amplifier dialog
void TMainForm::ButtonPilotNewClick() {}     // new pilot
void TMainForm::ButtonPilotInfClick() {}     // pilot information dialog
void TMainForm::ButtonMechaNewClick() {}     // new mechanic team
void TMainForm::ButtonOwnerReadClick() {}    // owner data from the team record
void TMainForm::ButtonTeamReadClick() {}     // team profile from the team record
void TMainForm::SpeedButtonSellAllClick() {}     // sell all parts
void TMainForm::SpeedButtonSellWeaponClick() {}  // sell all weapons
void TMainForm::ComboBoxMechaChange() {}         // team switch with its data reload

// Weapon page (page 4 and weapon mode).
void TMainForm::BuildWeaponPage() {}            // the page's controls on TabSheetWP
void TMainForm::EnterWeaponMode() {}            // weapon mode on
void TMainForm::LeaveWeaponMode() {}            // weapon mode off
void TMainForm::WeaponKeyDown(int32_t& key) { ExecuteCommandKey(key); }  // the keys of weapon mode
void TMainForm::PageControlWpChange() {}        // the inner sheet's rows
void TMainForm::ShowWeaponTotals() {}           // defence and hit totals
