/*
 * Each box goes either to the list the calling thread holds into or to the one presenter shared by
 * the whole process. A held box is answered from the default table at once; when it is shown later
 * it passes through DorvMessageBox again and that second answer is dropped.
 */
#include "MessageBox.h"

#include <cstdio>
#include <string>

#include "TextCodec.h"

namespace {

int32_t StderrPresenter(void*, void*, const char* text, const char* caption, uint32_t style) {
  std::string line = cp932::ToUtf8(caption ? caption : "") + ": " + cp932::ToUtf8(text ? text : "") + "\n";
  std::fputs(line.c_str(), stderr);
  return DorvDefaultAnswer(style);
}

DorvMessageBoxPresenter g_presenter = StderrPresenter;
void* g_context = nullptr;
thread_local std::vector<HeldMessageBox>* t_held = nullptr;

}  // namespace

extern "C" {

void DorvSetMessageBoxPresenter(DorvMessageBoxPresenter presenter, void* context) {
  g_presenter = presenter ? presenter : StderrPresenter;
  g_context = presenter ? context : nullptr;
}

int32_t DorvMessageBox(void* owner, const char* text, const char* caption, uint32_t style) {
  if (t_held != nullptr) {
    t_held->push_back({text ? text : "", caption ? caption : "", style});
    return DorvDefaultAnswer(style);
  }
  return g_presenter(g_context, owner, text, caption, style);
}

// The row is the button set and the column the default button: MB_YESNO | MB_DEFBUTTON2 is 0x104,
// so row 4, column 1, IDNO. Sets of fewer than three buttons repeat an answer to fill the row.
int32_t DorvDefaultAnswer(uint32_t style) {
  static const int32_t kButtons[][3] = {
      {IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},  {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},      {IDYES, IDNO, IDNO},         {IDRETRY, IDCANCEL, IDCANCEL},
  };
  uint32_t type = style & MB_TYPEMASK;
  if (type > MB_RETRYCANCEL) type = MB_OK;
  uint32_t def = (style & MB_DEFMASK) >> 8;
  if (def > 2) def = 0;
  return kButtons[type][def];
}

}  // extern "C"

void HoldMessageBoxes(std::vector<HeldMessageBox>* held) { t_held = held; }

void ShowHeldMessageBoxes(std::vector<HeldMessageBox>& held) {
  // Moved out first, so that boxes raised during the loop on a thread still holding into this list
  // are added to it without changing what is being walked.
  const std::vector<HeldMessageBox> boxes = std::move(held);
  held.clear();
  for (const HeldMessageBox& box : boxes) DorvMessageBox(nullptr, box.text.c_str(), box.caption.c_str(), box.style);
}
