// The size of the forms by the resolution row of the settings: each form is
// built in code at its base size (the 100% row) and scaled once, before it
// is first shown.
#pragma once

#include <cstdint>

class QWidget;
class TColorListBox;

// Scales a form built in code at its base size by percent: its size, the
// geometry of children placed by hand, fixed sizes, every font set on it or
// on a child, the margins of labels and the margins and spacing of layouts;
// a status row's panels are fitted again to the scaled font. Nothing at 100.
void ScaleWidget(QWidget* form, int32_t percent);

// The same for what was built inside a widget after its window was scaled
// (built at the base size): every widget below root, and root's layout;
// root itself keeps its size and font. Nothing at 100.
void ScaleContents(QWidget* root, int32_t percent);

// Scales a dialog by the resolution row (TgData::Resolution) unless
// TgData::FixDialog is set, and sets the list's font and row height: the
// row's value in column (rcWeaponFont or rcDialogFont), or fixedHeight when
// dialogs are not scaled. A scaled dialog is its scaled width, or the width
// its controls need (its status row) where that is more, and may grow only
// in height.
void ScaleDialog(QWidget* form, TColorListBox* list, int32_t column, int32_t fixedHeight);
