// Weapon selection files for the tests of the selection-file window and of
// the weapon shop's list files: a temporary folder as the current team's data
// folder (team 1, whose weapons are the sample's: 23 of them, indices 0 to
// 22), files written through vela_wp or by hand, and the selection buffer's
// current list.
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
inline TWpSelectFile SelectionImage(const char* title, const std::vector<int16_t>& indices,
                                    const char* comment = "") {
  TWpSelectFile image = {};
  cp932::StoreText(image.Title, title);
  cp932::StoreText(image.Comment, comment);
  for (size_t i = 0; i < indices.size(); ++i) image.Index[i] = indices[i];
  image.CountMinusOne = static_cast<int32_t>(indices.size()) - 1;
  return image;
}

class SelectionFolder {
 public:
  // Makes the folder the current team's data folder (gData must exist).
  void Use() {
    ASSERT_TRUE(folder_.isValid());
    const std::string dir = folder_.path().toStdString();
    ASSERT_LT(dir.size(), static_cast<size_t>(kPathSize));
    std::memset(gData->Teams[1].WpDir, 0, kPathSize);
    std::memcpy(gData->Teams[1].WpDir, dir.data(), dir.size());
    gData->TeamInfIdx = 1;
  }

  // The folder with a trailing "/".
  std::string Dir() const { return folder_.path().toStdString() + "/"; }
  std::string Path(const std::string& name) const { return Dir() + name; }

  void Write(const std::string& name, const TWpSelectFile& image) const {
    ASSERT_EQ(VelaWp().SaveWpSelectData(Path(name).c_str(), &image), 0) << name;
  }
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
  }
  // The file's bytes; empty when it does not exist.
  std::string Bytes(const std::string& name) const { return FileBytes(Path(name)); }

  static std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  QTemporaryDir folder_;
};

// The current list of the selection buffer.
inline std::vector<int16_t> CurrentSelection() {
  const TWpSelectBuffer& b = gData->WpSelBuf;
  std::vector<int16_t> list;
  const int32_t cur = b.Cur;
  for (int32_t i = 0; i < b.ListCount[cur]; ++i) list.push_back(b.List[cur][i]);
  return list;
}

// Makes list 0 the current list, with these entries and no step to undo.
inline void SetCurrentSelection(const std::vector<int16_t>& list) {
  TWpSelectBuffer& b = gData->WpSelBuf;
  b.Cur = 0;
  b.Oldest = 0;
  for (size_t i = 0; i < list.size(); ++i) b.List[0][i] = list[i];
  b.ListCount[0] = static_cast<int16_t>(list.size());
}

class SelectionFolderTest : public SampleDataTest {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    files.Use();
  }

  std::string Dir() const { return files.Dir(); }
  std::string Path(const std::string& name) const { return files.Path(name); }
  void Write(const std::string& name, const TWpSelectFile& image) const { files.Write(name, image); }
  void WriteBytes(const std::string& name, const std::string& bytes) const { files.WriteBytes(name, bytes); }
  std::string Bytes(const std::string& name) const { return files.Bytes(name); }

  SelectionFolder files;
};
