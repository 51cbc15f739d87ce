// The plain texts of vela_ak about a design: the seven AK detail texts, the
// parts detail texts and the pilot information. Each is built through one
// TextBuilder over the caller's buffer, so a text that outgrows the buffer is
// cut on a whole character and stays zero-terminated.
//
// Record fields are read up to their own size (a field the caller filled to
// its last byte without a zero still ends there).
#pragma once

#include <cstdint>
#include <string>

#include "Records.h"
#include "TextBuilder.h"

// ---------------------------------------------------------------------------
// Pieces shared by the texts.

// Wins in percent of the battles, truncated; 0 without battles.
int32_t WinRate(const TAkData& ak);

// The text widened (or narrowed) as CnvHan2Zen (CnvZen2Han) does.
std::string WideText(const std::string& text);
std::string NarrowText(const std::string& text);

// Appends text under label as lines of at most 76 bytes before their CR LF,
// continuation lines indented by blanks as wide as the label, never splitting
// a two-byte character, and one empty line after the block. An empty text
// appends nothing, not even the label.
void AppendWrapped(const char* label, const std::string& text, TextBuilder& out);

// Label of a message's condition code in its kind's row; empty for 0 and
// for codes outside the row.
const char* CondLabel(int32_t kind, int32_t cond);

// ---------------------------------------------------------------------------
// AK detail texts.

// The weapon list of kinds 2 and 3: a header and one line per slot.
void AppendWeaponList(const TAkData& ak, TextBuilder& out);

// Exactly `width` characters, no terminating zero. The rightmost shows the
// last decimal digit, the leftmost what remains through the digit row
// "0-9A-Z" ("Z" above 35); positions left of the value's digits are blanks.
// A negative value shows "-" in the rightmost position.
void PutBase36Field(char* dest, int32_t value, int width);

// Exactly `width` characters: the value right-aligned in `width` columns,
// keeping the leftmost `width` characters of a wider value.
void PutNumberField(char* dest, int32_t value, int width);

void MakeOwnerPilotDetail(const TAkData& ak, TextBuilder& out);     // kind 0
void MakeMachineDetail(const TAkData& ak, TextBuilder& out);        // kind 1
void MakeParameterDetail(TAkData& ak, TextBuilder& out);            // kind 2: recomputes the parameters
void MakeWeaponDataDetail(const TAkData& ak, TextBuilder& out);     // kind 3
void MakeWeaponMessageDetail(const TAkData& ak, TextBuilder& out);  // kind 4
void MakeGameCommentDetail(const TAkData& ak, TextBuilder& out);    // kind 5
void MakeActionLineDetail(const TAkData& ak, TextBuilder& out);     // kind 6

// ---------------------------------------------------------------------------
// Parts detail texts.

// The line becomes count + (its length less a CR LF end) dashes and CR LF.
void FillRuleLine(std::string& line, size_t count);

// Catalogue tables as the caller passes them: up to 99 record pointers
// ended by a null entry.
void MakeFrameEngineArmorDetail(const TAkData& ak, void* const* frames, void* const* engines,
                                void* const* armors, TextBuilder& out);
void MakeCompDiskSensorDetail(const TAkData& ak, void* const* comps, void* const* disks, void* const* sensors,
                              TextBuilder& out);
void MakeEscMoveTurboDetail(const TAkData& ak, void* const* escs, void* const* moves, void* const* turbos,
                            TextBuilder& out);
