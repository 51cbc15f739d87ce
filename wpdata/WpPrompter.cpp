// The prompter in use: installed by a test, or the default (the Qt dialogs
// register themselves as default when they are linked in).

#include "WpPrompter.h"

namespace {

// Answers every request with Cancel: a library without dialogs, or a process
// without a window system, never blocks on a filter.
class CancelPrompter final : public WpPrompter {
 public:
  int32_t AskRange(void*, const WpRangeRequest&, WpRangeAnswer&) override { return kDialogCancel; }
  int32_t AskPlaces(void*, const WpPlaceRequest&, WpPlaceChoice&) override { return kDialogCancel; }
  int32_t AskAttribs(void*, const WpAttribRequest&, WpAttribAnswer&) override { return kDialogCancel; }
  int32_t AskText(void*, const WpTextRequest&, WpTextAnswer&) override { return kDialogCancel; }
  int32_t AskChoices(void*, const WpChoiceRequest&, WpChoiceAnswer&) override { return kDialogCancel; }
};

CancelPrompter cancelPrompter;
WpPrompter* defaultPrompter = &cancelPrompter;
WpPrompter* installedPrompter = nullptr;

}  // namespace

WpPrompter& CurrentPrompter() { return installedPrompter != nullptr ? *installedPrompter : *defaultPrompter; }

WpPrompter* InstallPrompter(WpPrompter* prompter) {
  WpPrompter* previous = installedPrompter;
  installedPrompter = prompter;
  return previous;
}

void SetDefaultPrompter(WpPrompter* prompter) {
  defaultPrompter = prompter != nullptr ? prompter : &cancelPrompter;
}
