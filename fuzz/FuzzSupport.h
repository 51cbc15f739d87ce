// Shared helpers of the fuzz targets. The readers take paths, so every input
// is written to a file in a scratch folder of the process (on tmpfs where
// there is one); message boxes of the libraries answer at once and show
// nothing (from the start of the process); a broken property aborts with a
// line that says which one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The scratch folder of this process (made on first use, removed at exit).
const std::string& ScratchDir();

// Writes bytes to a file of the scratch folder and returns its path.
std::string WriteScratch(const char* name, const uint8_t* data, size_t size);

std::string ReadFile(const std::string& path);

// Aborts (a finding) with the message when cond is false.
void Require(bool cond, const char* what);

// A text field holds its terminating zero within its bytes.
bool Terminated(const char* field, size_t size);

// The zero-terminated text does not end with the lead byte of a two-byte
// character whose second byte is missing.
bool EndsOnWholeChar(const char* text);

// The sample database the seeds come from: DORV_SAMPLE_DIR when set, else
// the folder the build names; ends with '/'.
std::string SampleDir();

// Bytes of the allocation at `data` (as handed out by the record pool of the
// library linked in) that lie past `used`, all zero: the spare bytes that
// readers of unterminated fields rely on.
void RequireSpareZero(const void* data, size_t used);

// A piece of the record pool holding text of unknown length (it may hold
// zero bytes of its own): zero-terminated within the piece, whose last byte,
// one past any allocation, is zero.
void RequirePoolText(const char* text);

// Walks the record pool's headers and aborts unless they describe the block
// exactly: in address order, back to back, each used piece's data right after
// its header. A write past a record lands in the next header.
void RequirePoolIntact();

// Whether the address lies in the record pool's block.
bool InPool(const void* p);

}  // namespace fuzz
