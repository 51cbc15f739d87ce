// The editor after start-up on the sample database, with the current team's
// data folder a temporary folder of weapon selection files (team 1, whose
// weapons are the sample's: 23 of them, indices 0 to 22).
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "../SampleFixture.h"
#include "Cp932.h"
#include "Libraries.h"
#include "SelectionFiles.h"
#include "TgData.h"

// A selection-file image: title, comment (code page 932) and indices.
inline TWpSelectFile SelectionImage(const char* title, std::initializer_list<int16_t> indices,
                                    const char* comment = "") {
  TWpSelectFile image = {};
  cp932::StoreText(image.Title, title);
  cp932::StoreText(image.Comment, comment);
  int32_t n = 0;
  for (int16_t index : indices) image.Index[n++] = index;
  image.CountMinusOne = n - 1;
  return image;
}

class SelectionFolderTest : public SampleDataTest {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    const std::string dir = folder_.path().toStdString();
    ASSERT_LT(dir.size(), static_cast<size_t>(kPathSize));
    std::memcpy(gData->Teams[1].WpDir, dir.data(), dir.size());
    gData->TeamInfIdx = 1;
  }

  // The folder with a trailing "/".
  std::string Dir() const { return folder_.path().toStdString() + "/"; }
  std::string Path(const std::string& name) const { return Dir() + name; }

  void Write(const std::string& name, const TWpSelectFile& image) {
    ASSERT_EQ(VelaWp().SaveWpSelectData(Path(name).c_str(), &image), 0) << name;
  }
  void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
  }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The current list of the selection buffer.
  static std::vector<int16_t> CurrentList() {
    const TWpSelectBuffer& b = gData->WpSelBuf;
    std::vector<int16_t> list;
    const int32_t cur = b.Cur;
    for (int32_t i = 0; i < b.ListCount[cur]; ++i) list.push_back(b.List[cur][i]);
    return list;
  }
  // Makes the current list hold these entries (list 0, no step to undo).
  static void SetCurrentList(const std::vector<int16_t>& list) {
    TWpSelectBuffer& b = gData->WpSelBuf;
    b.Cur = 0;
    b.Oldest = 0;
    for (size_t i = 0; i < list.size(); ++i) b.List[0][i] = list[i];
    b.ListCount[0] = static_cast<int16_t>(list.size());
  }

 private:
  QTemporaryDir folder_;
};
