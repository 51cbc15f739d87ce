// Small text helpers of vela_ak over fixed-size record fields. Every store
// into a field ends on a whole Shift-JIS character and leaves the field
// zero-terminated, whatever the length of the source.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Cp932.h"
#include "Records.h"

// The field helpers of the code page 932 module: FieldText, FieldView,
// WholeLength and StoreText.
using cp932::FieldText;
using cp932::FieldView;
using cp932::StoreText;
using cp932::WholeLength;

// Copies the N 32-bit values of an array field of the packed record. The
// field is taken as a plain address: a reference or pointer of int32_t type
// to it would claim an alignment that the record does not give.
template <size_t N>
std::array<int32_t, N> FieldValues(const void* field) {
  std::array<int32_t, N> values;
  std::memcpy(values.data(), field, sizeof values);
  return values;
}

// Calls f(message) for each of the sixteen message slots: the six weapon
// messages, start, win, lose, draw, escape, turbo and the four strike lines.
template <class F>
void ForEachMessage(TAkData& ak, F f) {
  for (TAkMessage& m : ak.WeaponMsg) f(m);
  for (TAkMessage* m : {&ak.MsgStart, &ak.MsgWin, &ak.MsgLose, &ak.MsgDraw, &ak.MsgEscape, &ak.MsgTurbo,
                        &ak.LineRightPunch, &ak.LineLeftPunch, &ak.LineRightKick, &ak.LineLeftKick}) {
    f(*m);
  }
}

// Calls f(field, size) for every text field of the record: identity, owner,
// pilot, parts, weapon slots (name, mount, attribute), mechanic and every
// message.
template <class F>
void ForEachTextField(TAkData& ak, F f) {
  for (auto* t : {&ak.AkProfile, &ak.PilotProfile, &ak.PilotCareer, &ak.CompProfile, &ak.MechanicProfile}) {
    f(*t, sizeof *t);
  }
  for (auto* t : {&ak.EditorVersion, &ak.AkName, &ak.OwnerName, &ak.OwnerId, &ak.PilotName, &ak.PilotSex, &ak.FrameName,
                  &ak.CompModel, &ak.CompName, &ak.DiskName, &ak.CompNameSub, &ak.EngineName, &ak.ArmorName,
                  &ak.SensorName, &ak.MoveName, &ak.EscName, &ak.TurboName, &ak.MechanicName}) {
    f(*t, sizeof *t);
  }
  for (auto* t : {&ak.WeaponVersion, &ak.OwnerTalk, &ak.PilotFirstPerson, &ak.PilotEmblem, &ak.PilotTalk,
                  &ak.CompMasterCall, &ak.CompTalk}) {
    f(*t, sizeof *t);
  }
  f(ak.SensorType, sizeof ak.SensorType);
  for (TAkWeapon& s : ak.WeaponSlots) {
    f(s.Name, sizeof s.Name);
    f(s.Mount, sizeof s.Mount);
    f(s.Attrib, sizeof s.Attrib);
  }
  ForEachMessage(ak, [&f](TAkMessage& m) { f(m.Text, sizeof m.Text); });
}

// Removes blanks (0x20) at both ends.
void TrimSpaces(std::string& text);

// Decimal text of a value in full-width figures: "－" for the minus sign,
// two bytes a digit.
std::string WideNumber(int32_t value);
