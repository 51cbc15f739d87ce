// Weapon mode as the main window sees it: the weapon page (WeaponPageView)
// becomes the active page and takes the keys while the command panel rests,
// and gives them back when the mode ends. The page turns the mode on and
// off; the window only asks it.
#include "KeyPreview.h"
#include "TMainForm.h"

void TMainForm::EnterWeaponMode() {
  if (!CheckFrameAndEngine()) return;
  StorePage(ActivePage());
  SetActivePage(pgWeapon);
  ShowPage(pgWeapon);
  WeaponPage->EnterWeaponMode();
  DeactivateCommandPanel();
}

void TMainForm::QuitWeaponMode() {
  WeaponPage->LeaveWeaponMode();
  InvalidatePages();
  EnableCommandPanel();
}

void TMainForm::WeaponKeyDown(int32_t& key) {
  if (key == vkEscape) {
    key = 0;
    QuitWeaponMode();
    return;
  }
  WeaponPage->KeyDown(key);
  if (key != 0) ExecuteCommandKey(key);
}
