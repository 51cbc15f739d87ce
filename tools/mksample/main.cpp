// mksample: builds the sample game database from its readable source.
//
//   mksample SOURCE-FOLDER OUTPUT-FOLDER    the sample of sample/src
//   mksample --full OUTPUT-FOLDER           the full-size database
#include <cstdio>
#include <cstring>
#include <exception>

#include "Database.h"

int main(int argc, char** argv) {
  try {
    mksample::Database db;
    if (argc == 3 && std::strcmp(argv[1], "--full") == 0) {
      db = mksample::MakeFullSizeDatabase();
    } else if (argc == 3 && argv[1][0] != '-') {
      mksample::ParseSample(argv[1], db);
    } else {
      std::fprintf(stderr, "usage: mksample SOURCE-FOLDER OUTPUT-FOLDER\n       mksample --full OUTPUT-FOLDER\n");
      return 2;
    }
    mksample::WriteDatabase(db, argv[2]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mksample: %s\n", e.what());
    return 1;
  }
}
