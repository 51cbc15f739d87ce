// A page of the main window as rows, each binding one control to what it
// shows of the design: a field of the record, a text or a mark the core
// works out from the design. A page's builder registers a control's row
// where it makes the control (TMainForm::Bind); showing, storing, the change
// handlers and the talk lists walk the rows by their kind, so a new field
// takes its control member and the statements that make and bind it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "TgData.h"

class QWidget;
class TShape;

enum TBindKind : int32_t {
  bkPanel,       // a panel that shows a text field
  bkMainPanel,   // a panel of the main page: a blank, then the field
  bkLine,        // a one-line edit
  bkName,        // a one-line edit of a mandatory name, with its mark
  bkMemo,        // a memo
  bkTalk,        // a talk list: the talk rule
  bkSex,         // the pilot's sex: the radio buttons and the list, the sex rule
  bkNumber,      // a spin edit of a 32-bit number
  bkList,        // a fixed list whose entry is a message's condition
  bkEscapeList,  // the same, for the escape message: the self-destruct rule
  bkText,        // a panel that shows a text the core works out (Text)
  bkMark,        // a mark, green while the design has what it marks (Holds)
  bkEnabled,     // a control enabled while Holds
};

// Typed limits of the page texts, in bytes.
constexpr int kNameBytes = 30;
constexpr int kOwnerIdBytes = 32;
constexpr int kEmblemBytes = 6;
constexpr int kProgramBytes = 60;
constexpr int kMemoTypedBytes = 252;

// A field of the design: its bytes (a text, or a number copied through).
struct TFieldRef {
  char* Bytes;
  size_t Size;
};

struct TPageBinding {
  TBindKind Kind;
  QWidget* Control;
  TFieldRef (*Field)(TAkData& ak) = nullptr;  // the kinds up to bkEscapeList
  int Limit = -1;          // the bytes the user may type
  TShape* Mark = nullptr;  // a name's mark: green while the edit holds a text
  int32_t Words = -1;      // the trigger list of a talk or sex list
  size_t Hint = 0;         // a panel's text longer than this many bytes is also its hint
  std::function<std::string()> Text{};  // bkText
  std::function<bool()> Holds{};        // bkMark, bkEnabled
  int32_t Page = -1;                  // the page that holds the control (Bind sets it)
};

// The fields of the design as the rows name them: a text field, a
// message's text or condition, the pilot's age. Numbers are reached through
// their offsets: a packed record's members are not aligned.
template <auto Member>
TFieldRef TextField(TAkData& ak) {
  return {ak.*Member, sizeof(ak.*Member)};
}

template <auto Message>
TFieldRef MessageText(TAkData& ak) {
  TAkMessage& message = ak.*Message;
  return {message.Text, sizeof message.Text};
}

template <auto Message>
TFieldRef MessageCond(TAkData& ak) {
  return {reinterpret_cast<char*>(&(ak.*Message)) + offsetof(TAkMessage, Cond), sizeof(int16_t)};
}

inline TFieldRef PilotAgeField(TAkData& ak) {
  return {reinterpret_cast<char*>(&ak) + offsetof(TAkData, PilotAge), sizeof(int32_t)};
}
