// A prompter for tests: records every request with its caption, labels,
// defaults and limits, and answers from a queue (Cancel once the queue is
// empty, or when the next answer is for another kind of dialog). Installed
// while it lives; the prompter it replaced comes back after it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "WpPrompter.h"

// Requests and answers are kept apart. Each Ask method first logs what it was asked, then lets
// Take pop one answer, so a request that ends in Cancel is still in Requests(). A test queues its
// answers in the order the dialogs will open, because one queue serves every kind.
class ScriptedPrompter : public WpPrompter {
 public:
  enum class Kind { Range, Places, Attribs, Text, Choices };

  // One shape serves all five kinds. An Ask method fills just the fields its dialog has; the
  // others stay empty, null or zero, as Base leaves them.
  struct Request {
    Kind kind;
    void* owner;
    std::string caption;
    std::vector<std::string> labels;    // range labels, text prompt, attribute characters, items
    std::vector<std::string> defaults;  // texts the edits hold at start
    int32_t maxBytes;
    WpPlaceChoice placeDefaults;
    std::vector<std::string> docs;      // attribute descriptions
    std::string hint;
    std::vector<bool> ticked;           // choices ticked at start
    // Stays -1 for every kind but Range, where AskRange copies the request's value.
    int32_t wrongEdit = -1;             // the range edit asked again for
  };

  // InstallPrompter hands back the prompter it replaces, and the destructor puts that one back.
  // Nested instances must therefore end in reverse order of their creation.
  ScriptedPrompter() : previous_(InstallPrompter(this)) {}
  ~ScriptedPrompter() override { InstallPrompter(previous_); }
  // A copy would reinstall previous_ a second time when it ends, so copying is ruled out.
  ScriptedPrompter(const ScriptedPrompter&) = delete;
  ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

  // Queue the next answers.
  ScriptedPrompter& Range(const std::string& low, const std::string& high) {
    Answer a(Kind::Range);
    a.range = {low, high};
    answers_.push_back(a);
    return *this;
  }
  ScriptedPrompter& Places(const WpPlaceChoice& choice) {
    Answer a(Kind::Places);
    a.places = choice;
    answers_.push_back(a);
    return *this;
  }
  ScriptedPrompter& Attribs(const std::vector<int>& chosen) {
    Answer a(Kind::Attribs);
    // Entries of chosen are positions in the flags array and must lie inside it.
    for (int k : chosen) a.attribs.flags[k] = 1;
    answers_.push_back(a);
    return *this;
  }
  ScriptedPrompter& AllAttribs() {
    Answer a(Kind::Attribs);
    for (auto& f : a.attribs.flags) f = 1;
    answers_.push_back(a);
    return *this;
  }
  ScriptedPrompter& Text(const std::string& text) {
    Answer a(Kind::Text);
    a.text.text = text;
    answers_.push_back(a);
    return *this;
  }
  ScriptedPrompter& Choices(const std::vector<bool>& ticked) {
    Answer a(Kind::Choices);
    a.choices.ticked = ticked;
    answers_.push_back(a);
    return *this;
  }
  // Cancel, or another modal result, for the next request of any kind.
  ScriptedPrompter& Cancel(int32_t result = kDialogCancel) {
    // The kind given here is only a filler: anyKind makes Take return before it compares kinds.
    Answer a(Kind::Range);
    a.result = result;
    a.anyKind = true;
    answers_.push_back(a);
    return *this;
  }

  const std::vector<Request>& Requests() const { return requests_; }
  // Zero at the end of a test shows that every queued answer was used.
  size_t Pending() const { return answers_.size(); }
  // Forgets the log and the unused answers; the prompter stays installed.
  void Clear() {
    requests_.clear();
    answers_.clear();
  }

  int32_t AskRange(void* owner, const WpRangeRequest& r, WpRangeAnswer& answer) override {
    Request q = Base(Kind::Range, owner, r.caption);
    q.labels = {r.lowLabel, r.highLabel};
    q.defaults = {r.lowText, r.highText};
    q.maxBytes = r.maxBytes;
    q.wrongEdit = r.wrongEdit;
    requests_.push_back(q);
    return Take(Kind::Range, [&](const Answer& a) { answer = a.range; });
  }
  int32_t AskPlaces(void* owner, const WpPlaceRequest& r, WpPlaceChoice& answer) override {
    Request q = Base(Kind::Places, owner, r.caption);
    q.placeDefaults = r.initial;
    requests_.push_back(q);
    return Take(Kind::Places, [&](const Answer& a) { answer = a.places; });
  }
  int32_t AskAttribs(void* owner, const WpAttribRequest& r, WpAttribAnswer& answer) override {
    Request q = Base(Kind::Attribs, owner, r.caption);
    q.labels = r.chars;
    q.docs = r.docs;
    q.hint = r.hint;
    // Any nonzero flag counts as ticked.
    for (uint8_t f : r.initial) q.ticked.push_back(f != 0);
    requests_.push_back(q);
    return Take(Kind::Attribs, [&](const Answer& a) { answer = a.attribs; });
  }
  int32_t AskText(void* owner, const WpTextRequest& r, WpTextAnswer& answer) override {
    Request q = Base(Kind::Text, owner, r.caption);
    q.labels = {r.prompt};
    q.defaults = {r.text};
    q.maxBytes = r.maxBytes;
    requests_.push_back(q);
    return Take(Kind::Text, [&](const Answer& a) { answer = a.text; });
  }
  int32_t AskChoices(void* owner, const WpChoiceRequest& r, WpChoiceAnswer& answer) override {
    Request q = Base(Kind::Choices, owner, r.caption);
    q.labels = r.items;
    q.ticked = r.initial;
    requests_.push_back(q);
    return Take(Kind::Choices, [&](const Answer& a) { answer = a.choices; });
  }

 private:
  // The builders set only the member that belongs to their kind, and result stays kDialogOk unless
  // Cancel changes it.
  struct Answer {
    explicit Answer(Kind k) : kind(k) {}
    Kind kind;
    int32_t result = kDialogOk;
    bool anyKind = false;
    WpRangeAnswer range;
    WpPlaceChoice places;
    WpAttribAnswer attribs;
    WpTextAnswer text;
    WpChoiceAnswer choices;
  };

  static Request Base(Kind kind, void* owner, const std::string& caption) {
    Request q{};
    q.kind = kind;
    q.owner = owner;
    q.caption = caption;
    return q;
  }

  // Fill runs only for an answer of the right kind, so on an empty queue, a Cancel or a mismatch
  // the caller's answer keeps what it held. A mismatched answer is used up all the same: with Text
  // then Range queued, a first AskRange fails the test and returns Cancel, and a second one gets
  // the Range answer.
  template <class Fill>
  int32_t Take(Kind kind, Fill fill) {
    if (answers_.empty()) return kDialogCancel;
    Answer a = answers_.front();
    answers_.pop_front();
    if (a.anyKind) return a.result;
    if (a.kind != kind) {
      ADD_FAILURE() << "the script answers another kind of dialog";
      return kDialogCancel;
    }
    fill(a);
    return a.result;
  }

  WpPrompter* previous_;
  std::deque<Answer> answers_;
  std::vector<Request> requests_;
};
