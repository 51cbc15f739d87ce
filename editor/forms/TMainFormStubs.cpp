// Handlers of the main window whose work is still to come. Each is
// connected, so the window runs and every command reaches its handler; the
// file that does the work replaces the handler here.
#include "TMainForm.h"

// Weapon page (page 4 and weapon mode).
void TMainForm::BuildWeaponPage() {}            // the page's controls on TabSheetWP
void TMainForm::EnterWeaponMode() {}            // weapon mode on
void TMainForm::LeaveWeaponMode() {}            // weapon mode off
void TMainForm::WeaponKeyDown(int32_t& key) { ExecuteCommandKey(key); }  // the keys of weapon mode
void TMainForm::PageControlWpChange() {}        // the inner sheet's rows
void TMainForm::ShowWeaponTotals() {}           // defence and hit totals
