// The texts of the main window's pages that the core makes: the widening of
// typed text within a limit, the full-width figures, the memo editor's
// limits and count, the modes of a weapon's message.
#include <string>

#include "CoreFixture.h"
#include "PageTexts.h"

namespace {

class PageTexts : public CoreTest {};

TEST_F(PageTexts, TypedTextIsWidenedAndCutOnAWholeCharacter) {
  const struct {
    const char* text;
    size_t limit;
    const char* result;
    bool widened;
  } cases[] = {
      {"ab", 4, "ａｂ", true},
      {"ab", 3, "ａ", true},  // never half a character
      {"漢a", 3, "漢", true},
      {"漢字", 4, "漢字", false},
      {"", 10, "", false},
  };
  for (const auto& c : cases) {
    bool widened = !c.widened;
    EXPECT_EQ(WidenTyped(c.text, c.limit, &widened), c.result) << c.text << " " << c.limit;
    EXPECT_EQ(widened, c.widened) << c.text;
  }
  // A long paste grows its buffer with it.
  const std::string paste(300, 'x');
  bool widened = false;
  EXPECT_EQ(WidenTyped(paste, 1000, &widened).size(), 600u);
}

TEST_F(PageTexts, FullWidthFiguresAreTakenUpTo33Bytes) {
  EXPECT_EQ(FullWidthNumber(-2), "－２");
  EXPECT_EQ(FullWidth("120(110)"), "１２０（１１０）");
  EXPECT_EQ(FullWidth(std::string(20, '9')), std::string("９９９９９９９９９９９９９９９９"));  // 32 bytes
}

TEST_F(PageTexts, TheMemoEditorsLimitAndCount) {
  EXPECT_EQ(MemoMaxLength(0, 10), 255);
  EXPECT_EQ(MemoMaxLength(1, 0), 255);
  EXPECT_EQ(MemoMaxLength(1, 10), 243);
  EXPECT_EQ(MemoMaxLength(2, 4), 249);
  EXPECT_EQ(MemoRemainText(255, 0), "全角文字で残り、126 文字入力できます");
  EXPECT_EQ(MemoRemainText(243, 0), "全角文字で残り、120 文字入力できます");
  EXPECT_EQ(MemoRemainText(255, 256), "全角文字で残り、-1 文字入力できます");
}

}  // namespace
