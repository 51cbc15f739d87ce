// The digest of an AK data file: value, owner and pilot read from the head of
// the file without loading the design, for the list of recent files.
#include <string>

#include "AkFile.h"
#include "FileBounds.h"
#include "TextReader.h"
#include "VelaAk.h"

namespace {

// The digest reads its header search in lines of at most this many bytes.
constexpr size_t kDigestLineBytes = 126;

}  // namespace

int32_t MakeDigest(const char* folder, const char* fileName, int32_t* value, char* pilotName, char* ownerName,
                   char* ownerId) {
  // The folder text ends with its separator, so the two join directly.
  const std::string path = std::string(folder) + fileName;
  TextReader in;
  if (!OpenAkFile(in, path.c_str())) return -1;
  const AkHeader header = FindAkHeader(in, kDigestLineBytes);
  if (header.numbers != 2) return -1;
  *value = header.value;

  // Owner name and owner ID may share one buffer: the ID is read last.
  ReadCsvLine(in, {CsvText(ownerName, kDigestTextSize)});
  ReadCsvLine(in, {CsvText(ownerId, kDigestTextSize)});
  ReadCsvLine(in, {});
  int32_t dropped = 0;
  std::string sex;
  ReadCsvLine(in, {CsvText(pilotName, kDigestTextSize), CsvNumber(&dropped), CsvScratch(sex), CsvNumber(&dropped),
                   CsvNumber(&dropped), CsvNumber(&dropped), CsvNumber(&dropped), CsvNumber(&dropped),
                   CsvNumber(&dropped)});
  return 0;
}
