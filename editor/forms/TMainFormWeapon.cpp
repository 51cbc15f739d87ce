// Weapon mode as the main window sees it: the weapon page (WeaponPageView)
// becomes the active page and takes the keys while the command panel rests,
// and gives them back when the mode ends.
#include "KeyPreview.h"
#include "TMainForm.h"

void TMainForm::EnterWeaponMode() {
  if (!CheckFrameAndEngine()) return;
  StorePage(ActivePage());
  SetActivePage(pgWeapon);
  ShowPage(pgWeapon);
  WeaponPage->Enter();
  DeactivateCommandPanel();
}

void TMainForm::LeaveWeaponMode() {
  WeaponPage->Leave();
  InvalidatePages();
  EnableCommandPanel();
}

void TMainForm::QuitWeaponMode() {
  LeaveWeaponMode();
  ActivateCommandPanel();
  WeaponMode = 0;
}

void TMainForm::WeaponKeyDown(int32_t& key) {
  if (key == vkEscape) {
    key = 0;
    LeaveWeaponMode();
    WeaponMode = 0;
    return;
  }
  WeaponPage->KeyDown(key);
  if (key != 0) ExecuteCommandKey(key);
}
