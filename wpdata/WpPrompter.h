// How the filters and sorts ask the user for their inputs: one request per
// kind of dialog (two bounds, mount places, attribute characters, a line of
// text, character classes), answered by whoever is installed. The Qt dialogs
// answer in the editor; a scripted prompter answers in the tests; without
// either every request is cancelled at once, so a filter never blocks a
// process that has no windows.
//
// Texts are code page 932. Lengths are counted in code page 932 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Modal results, as the dialogs' OK and Cancel buttons give them.
constexpr int32_t kDialogOk = 1;
constexpr int32_t kDialogCancel = 2;

// Two one-line edits with a label each (the range dialog).
struct WpRangeRequest {
  std::string caption;
  std::string lowLabel;
  std::string highLabel;
  std::string lowText;   // what each edit holds when the dialog opens
  std::string highText;
  int32_t maxBytes = 0;  // longest text of each edit
  // Asked again after a bound that was no number: that edit (0 the lower, 1
  // the upper) takes the focus with its text selected. -1 the first time.
  int32_t wrongEdit = -1;
};
struct WpRangeAnswer {
  std::string lowText;
  std::string highText;
};

// The mount places and, for hand weapons, the ways they are held.
struct WpPlaceChoice {
  bool hand = false;
  bool arm = false;
  bool shoulder = false;
  bool oneHand = true;
  bool bothHands = true;
  bool twoHands = true;
};
struct WpPlaceRequest {
  std::string caption;
  WpPlaceChoice initial;
};

// Attribute characters in a grid of 8 × 8 cells, each with its description
// line (empty when the parts document has none).
constexpr int32_t kAttribCells = 64;
struct WpAttribRequest {
  std::string caption;
  std::string hint;                 // shown below the grid until a cell is pointed at
  std::vector<std::string> chars;   // at most kAttribCells
  std::vector<std::string> docs;    // one per character
  uint8_t initial[kAttribCells] = {};
};
struct WpAttribAnswer {
  uint8_t flags[kAttribCells] = {};
};

// One line of text.
struct WpTextRequest {
  std::string caption;
  std::string prompt;
  std::string text;
  int32_t maxBytes = 0;
};
struct WpTextAnswer {
  std::string text;
};

// A list of items to tick (the character classes).
struct WpChoiceRequest {
  std::string caption;
  std::vector<std::string> items;
  std::vector<bool> initial;
};
struct WpChoiceAnswer {
  std::vector<bool> ticked;
};

// Each method shows its dialog owned by `owner` (the window set with
// SetDialogHandle, or null) and returns its modal result: kDialogOk with the
// answer filled in, or kDialogCancel (any other value counts as not
// confirmed) with the answer left alone.
class WpPrompter {
 public:
  virtual ~WpPrompter() = default;
  virtual int32_t AskRange(void* owner, const WpRangeRequest& request, WpRangeAnswer& answer) = 0;
  virtual int32_t AskPlaces(void* owner, const WpPlaceRequest& request, WpPlaceChoice& answer) = 0;
  virtual int32_t AskAttribs(void* owner, const WpAttribRequest& request, WpAttribAnswer& answer) = 0;
  virtual int32_t AskText(void* owner, const WpTextRequest& request, WpTextAnswer& answer) = 0;
  virtual int32_t AskChoices(void* owner, const WpChoiceRequest& request, WpChoiceAnswer& answer) = 0;
};

// The prompter the dialog steps use: the installed one, else the library's
// default (the Qt dialogs in a build with Qt, else one that cancels).
WpPrompter& CurrentPrompter();

// Installs a prompter for the process; null goes back to the default.
// Returns the one installed before (null for the default).
WpPrompter* InstallPrompter(WpPrompter* prompter);

// Makes `prompter` the default; a built-in implementation calls it while the
// library loads. Null goes back to the prompter that cancels.
void SetDefaultPrompter(WpPrompter* prompter);
