#include "TextReader.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "Cp932.h"
#include "FileBounds.h"
#include "FileFailure.h"
#include "FileUtil.h"

TextReader::~TextReader() { Close(); }

bool TextReader::Open(const char* path, uint64_t maxBytes) {
  Close();
  file_ = OpenDataFile(path, maxBytes);
  maxBytes_ = maxBytes;
  taken_ = 0;
  eof_ = false;
  hitEnd_ = false;
  failed_ = false;
  return file_ != nullptr;
}

void TextReader::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

int TextReader::RawGet() {
  if (hitEnd_ || file_ == nullptr) return EOF;
  int c = std::fgetc(file_);
  // The size checked at the open does not hold a reader of lines to the
  // bound: only counting what arrives does.
  if (c != EOF && ++taken_ > maxBytes_) {
    NoteFileFailure(FileFault::TooLarge, EFBIG, 0, maxBytes_);
    failed_ = true;
    c = EOF;
  }
  if (c == EOF || c == 0x1A) {
    if (c == EOF && !failed_ && std::ferror(file_)) {
      NoteFileFailure(FileFault::ReadError, errno);
      failed_ = true;
    }
    hitEnd_ = true;
    return EOF;
  }
  return c;
}

int TextReader::GetChar() {
  int c;
  do {
    c = RawGet();
  } while (c == '\r');
  if (c == EOF) eof_ = true;
  return c;
}

bool TextReader::ReadLine(char* buf, size_t size) {
  if (size == 0) return false;
  size_t n = 0;
  while (n + 1 < size) {
    int c = GetChar();
    if (c == EOF) break;
    buf[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buf[n] = '\0';
  return n > 0;
}

bool ReadWeaponVersionLine(const char* path, char* line, size_t size) {
  if (size == 0) return false;
  line[0] = '\0';
  TextReader reader;
  if (!reader.Open(path, kWeaponVersionFileMaxBytes)) return false;
  // One byte more than is kept, so that a character the read cuts is
  // dropped whole.
  std::string first(size + 1, '\0');
  if (reader.ReadLine(&first[0], first.size())) {
    first.resize(std::strcspn(first.c_str(), "\n"));
    cp932::StoreText(line, size, first);
  }
  return true;
}
