// The AK data file: a Shift-JIS text file of 66 lines of comma-separated
// quoted texts and decimal numbers, and an optional 67th line of six numbers.
//
// The reader accepts what hand edits and the game produce: junk before the
// header line, texts running over line ends, counts and emblem inside the
// career text. Whatever the input, it never writes past a field: texts are
// read into scratch strings where the file joins several fields into one
// text, split there, and every piece is cut to its field on a whole
// character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "AkHeader.h"
#include "Records.h"
#include "TextReader.h"

// ---------------------------------------------------------------------------
// Lines of comma-separated fields.

// One destination of ReadCsvLine.
struct CsvDest {
  enum class Kind { Text, Scratch, Number };
  Kind kind;
  char* text;            // Text: a buffer of `size` bytes, terminating zero included
  size_t size;
  std::string* scratch;  // Scratch: the whole text, however long
  void* number;          // Number: a 32-bit integer, possibly unaligned (a packed field)
};

inline CsvDest CsvText(char* buffer, size_t size) { return {CsvDest::Kind::Text, buffer, size, nullptr, nullptr}; }
template <size_t N>
CsvDest CsvText(char (&buffer)[N]) {
  return CsvText(buffer, N);
}
inline CsvDest CsvScratch(std::string& text) { return {CsvDest::Kind::Scratch, nullptr, 0, &text, nullptr}; }
// Takes the field's address as void*, so a packed record's field is fine.
inline CsvDest CsvNumber(void* value) { return {CsvDest::Kind::Number, nullptr, 0, nullptr, value}; }
// Element `index` of an array of 32-bit integers (a field of a packed record).
inline CsvDest CsvNumberAt(void* array, size_t index) { return CsvNumber(static_cast<char*>(array) + 4 * index); }

// Reads one logical line into the destinations, in field order (physical
// lines are read whole, whatever their length, so a long line never spills
// into the next one's fields): a text
// between double quotes (a line break inside it is dropped and the text goes
// on in the next line), a number of an optional "-" and decimal digits
// (wrapping as 32-bit two's complement; the byte after it is skipped), any
// other byte skipped. A field whose kind does not fit its destination is
// counted and stores nothing. Returns the count of fields taken, or -1 at the
// end of the file (a text open at the end keeps what was read of it).
// `present`, when given, tells whether the file held any of the line.
int32_t ReadCsvLine(TextReader& in, std::initializer_list<CsvDest> dests, bool* present = nullptr);

// ---------------------------------------------------------------------------
// Messages and the record's texts.

// Takes a message condition off the end of a text: "/" and a letter of the
// kind's row give its 1-based position (0 for a letter not in the row); the
// "/" and the byte after it are removed in any case. Returns the condition.
int16_t ReadMsgCond(std::string& text, int32_t kind);

// Replaces the control bytes 0x01-0x1F by blanks in the user texts of the
// record (names of parts and weapons, the sensor type, the version texts and
// the slots' mount and attribute texts are left as they are).
void BlankRecordControls(TAkData* ak);

// ---------------------------------------------------------------------------
// The file.

// The lines of a design, the header line among them.
constexpr int32_t kAkFileLines = 66;

// The reader behind LoadAkData: fills the fields the file holds and those
// derived from its texts into a cleared record. 0 read; 1 cannot be opened or
// read to its end (message shown, record cleared); 2 no header line. A file
// read that ends before its last line is noted (FileFault::EndsEarly, with
// the last line it holds of kAkFileLines), so that the editor can say so
// before the messages that follow from the missing lines.
int32_t ReadAkFile(TAkData* ak, const char* path);

// The writer behind SaveAkData: 0 written; 1 the file cannot be created or
// written (message shown; a previous file is left as it was).
int32_t WriteAkFile(TAkData* ak, const char* path);
