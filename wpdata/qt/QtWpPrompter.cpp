/*
 * Turns a request into a modal form and the form back into an answer: code page 932 texts become
 * Qt strings, the form is filled before exec shows it, and its fields are copied out only when the
 * result is mrOk. After any other result the answer is untouched, so a caller must test the result
 * before using it. A static object at load time hands the shared prompter over as the default and
 * takes it back at unload.
 */
#include "QtWpPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <cstring>
#include <memory>

#include "QtText.h"
#include "TFormAttrib.h"
#include "TFormCode.h"
#include "TFormWpInput.h"
#include "TFormPlace.h"
#include "TFormRange.h"

namespace {

// Widgets need a QApplication; without one the request is cancelled.
bool CanShowDialogs() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// The cast is unchecked, so the pointer must have been a QWidget* when it became void*. Null stays
// null and gives a form without a parent.
QWidget* OwnerWidget(void* owner) { return static_cast<QWidget*>(owner); }

QString Text(const std::string& cp932) { return cp932::ToQString(cp932); }

// Appends an entry even for an empty text, so index i still means the same character in both lists
// given to TFormAttrib.
QStringList Texts(const std::vector<std::string>& cp932) {
  QStringList out;
  for (const std::string& s : cp932) out.append(Text(s));
  return out;
}

// Makes the Qt dialogs the default when the library is loaded.
struct DefaultRegistration {
  DefaultRegistration() { SetDefaultPrompter(&QtWpPrompter::Instance()); }
  // Instance() finishes building the prompter inside the constructor above, so the prompter is
  // destroyed after this object: the default is cleared while the prompter still exists.
  ~DefaultRegistration() { SetDefaultPrompter(nullptr); }
} registration;

}  // namespace

// The prompter is built on the first call, which makes it usable during static initialisation,
// where DefaultRegistration needs it.
QtWpPrompter& QtWpPrompter::Instance() {
  static QtWpPrompter prompter;
  return prompter;
}

// Each form runs modally and is freed (unique_ptr) on every path before the
// request returns.

int32_t QtWpPrompter::AskRange(void* owner, const WpRangeRequest& request, WpRangeAnswer& answer) {
  if (!CanShowDialogs()) return kDialogCancel;
  auto form = std::make_unique<TFormRange>(OwnerWidget(owner));
  form->setWindowTitle(Text(request.caption));
  // Replaces the limit of 16 bytes set by the form's constructor, before the edits get their
  // texts.
  form->SetMaxBytes(request.maxBytes);
  form->PanelLow->setText(Text(request.lowLabel));
  form->PanelHigh->setText(Text(request.highLabel));
  form->EditLow->setText(Text(request.lowText));
  form->EditHigh->setText(Text(request.highText));
  form->WrongEdit = request.wrongEdit;
  const int32_t result = form->exec();
  if (result == DialogBase::mrOk) answer = WpRangeAnswer{form->LowText, form->HighText};
  return result;
}

int32_t QtWpPrompter::AskPlaces(void* owner, const WpPlaceRequest& request, WpPlaceChoice& answer) {
  if (!CanShowDialogs()) return kDialogCancel;
  auto form = std::make_unique<TFormPlace>(OwnerWidget(owner));
  form->setWindowTitle(Text(request.caption));
  const WpPlaceChoice& start = request.initial;
  form->CheckBoxHand->setChecked(start.hand);
  form->CheckBoxArm->setChecked(start.arm);
  form->CheckBoxShoulder->setChecked(start.shoulder);
  form->CheckBox1Hand->setChecked(start.oneHand);
  form->CheckBoxBoth->setChecked(start.bothHands);
  form->CheckBox2Hand->setChecked(start.twoHands);
  // setChecked does not emit clicked, so the form has not noticed the new state of the hand box.
  // Without this call the ways of holding would stay disabled although the hand starts ticked.
  form->CheckBoxHandClick();
  const int32_t result = form->exec();
  if (result == DialogBase::mrOk) {
    answer.hand = form->CheckBoxHand->isChecked();
    answer.arm = form->CheckBoxArm->isChecked();
    answer.shoulder = form->CheckBoxShoulder->isChecked();
    // A disabled box keeps its tick, so the three ways of holding can come back true while hand is
    // false.
    answer.oneHand = form->CheckBox1Hand->isChecked();
    answer.bothHands = form->CheckBoxBoth->isChecked();
    answer.twoHands = form->CheckBox2Hand->isChecked();
  }
  return result;
}

int32_t QtWpPrompter::AskAttribs(void* owner, const WpAttribRequest& request, WpAttribAnswer& answer) {
  if (!CanShowDialogs()) return kDialogCancel;
  auto form = std::make_unique<TFormAttrib>(OwnerWidget(owner), Texts(request.chars), Texts(request.docs),
                                            Text(request.hint));
  form->setWindowTitle(Text(request.caption));
  // Copies 64 bytes, the size of the form's 8 × 8 flags, so request.initial must hold at least
  // that many. Nothing is painted before exec, so no repaint is needed.
  std::memcpy(form->Flags, request.initial, sizeof form->Flags);
  const int32_t result = form->exec();
  if (result == DialogBase::mrOk) std::memcpy(answer.flags, form->Flags, sizeof answer.flags);
  return result;
}

int32_t QtWpPrompter::AskText(void* owner, const WpTextRequest& request, WpTextAnswer& answer) {
  if (!CanShowDialogs()) return kDialogCancel;
  auto form = std::make_unique<TFormWpInput>(OwnerWidget(owner), request.maxBytes, Text(request.prompt),
                                             Text(request.caption));
  form->EditText->setText(Text(request.text));
  const int32_t result = form->exec();
  if (result == DialogBase::mrOk) answer.text = form->Text;
  return result;
}

int32_t QtWpPrompter::AskChoices(void* owner, const WpChoiceRequest& request, WpChoiceAnswer& answer) {
  if (!CanShowDialogs()) return kDialogCancel;
  auto form = std::make_unique<TFormCode>(OwnerWidget(owner), Texts(request.items));
  form->setWindowTitle(Text(request.caption));
  // initial may differ in length from items: missing entries leave their rows unticked, and
  // SetTicked ignores an index without a row.
  for (size_t i = 0; i < request.initial.size(); ++i) form->SetTicked(static_cast<int>(i), request.initial[i]);
  const int32_t result = form->exec();
  if (result == DialogBase::mrOk) {
    // Drops whatever the answer held and gives it one entry for each item: three items with only
    // the second ticked give false, true, false.
    answer.ticked.assign(request.items.size(), false);
    for (size_t i = 0; i < request.items.size(); ++i) answer.ticked[i] = form->Ticked(static_cast<int>(i));
  }
  return result;
}
