// The library's dialogs in Qt Widgets: each request builds its form owned by
// the window of SetDialogHandle, runs it modally and frees it before it
// returns. Without a QApplication (a process without windows) every request
// is cancelled at once. Linked into libvela_wp.so, it makes itself the
// default prompter when the library loads.
#pragma once

#include "WpPrompter.h"

class QtWpPrompter : public WpPrompter {
 public:
  int32_t AskRange(void* owner, const WpRangeRequest& request, WpRangeAnswer& answer) override;
  int32_t AskPlaces(void* owner, const WpPlaceRequest& request, WpPlaceChoice& answer) override;
  int32_t AskAttribs(void* owner, const WpAttribRequest& request, WpAttribAnswer& answer) override;
  int32_t AskText(void* owner, const WpTextRequest& request, WpTextAnswer& answer) override;
  int32_t AskChoices(void* owner, const WpChoiceRequest& request, WpChoiceAnswer& answer) override;

  // The prompter that libvela_wp.so uses by default.
  static QtWpPrompter& Instance();
};
