// The dialog steps of the filters and sorts: each asks through the current
// prompter (WpPrompter.h), checks and stores the input in the settings and,
// for a filter, sets WpPredicate and makes the new list.
//
// All need a ready selection (SelectionReady) except AskDistance, which needs
// only the settings.
#pragma once

#include <cstdint>

#include "WpRecords.h"
#include "SelectState.h"

// Reads a number typed into a dialog as the C runtime's atol does (leading
// blanks, a sign, digits up to the first other character; 0 without digits),
// but within 32 bits: a longer number stops at the nearest 32-bit limit.
int32_t ReadTypedNumber(const char* text);

// Each step that makes a list sets WpPredicate to its `test` first.

// The first-character range. 0 confirmed (also when the end lies before the
// start and no list is made), 1 cancelled.
int32_t AskFirstChar(TWpSelectBuffer* buffer, TWpPredicate test);

// Two bounds of a quantity named `label`, clamped to the 16-bit range.
// 0 confirmed (new list made), 1 cancelled.
int32_t AskRange(TWpSelectBuffer* buffer, const char* label, TWpPredicate test);

// The distance range. 1 confirmed and stored (DistLow, DistHigh 0-based);
// 2 for a distance outside 1 to 9 (nothing stored); otherwise the dialog's
// result (2 after Cancel).
int32_t AskDistance();

// The text that names must contain. 0 confirmed, 1 cancelled.
int32_t AskNameText(TWpSelectBuffer* buffer, TWpPredicate test);

// A divisor of at least 1 for `test`. 0 confirmed, 1 cancelled or refused.
int32_t AskDivisor(TWpSelectBuffer* buffer, const char* caption, TWpPredicate test);

// The mount places. 0 confirmed, 1 cancelled.
int32_t AskPlaces(TWpSelectBuffer* buffer, TWpPredicate test);

// The chosen attribute characters for `test`. 0 confirmed, 1 cancelled.
int32_t AskAttribs(TWpSelectBuffer* buffer, TWpPredicate test);

// The chosen character classes for `test`. 0 confirmed, 1 cancelled.
int32_t AskCharClasses(TWpSelectBuffer* buffer, TWpPredicate test);

