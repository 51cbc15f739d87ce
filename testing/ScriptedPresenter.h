// A message-box presenter for tests: records every box and answers from a
// queue (the default button once the queue is empty). Installing it is scoped.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "MessageBox.h"

class ScriptedPresenter {
 public:
  struct Box {
    void* owner;
    std::string text;     // code page 932
    std::string caption;  // code page 932
    uint32_t style;
    int32_t answer;
  };

  ScriptedPresenter() { DorvSetMessageBoxPresenter(&ScriptedPresenter::Present, this); }
  ~ScriptedPresenter() { DorvSetMessageBoxPresenter(nullptr, nullptr); }
  ScriptedPresenter(const ScriptedPresenter&) = delete;
  ScriptedPresenter& operator=(const ScriptedPresenter&) = delete;

  void Answer(int32_t id) { answers_.push_back(id); }
  const std::vector<Box>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); answers_.clear(); }

 private:
  static int32_t Present(void* self, void* owner, const char* text, const char* caption, uint32_t style) {
    auto* p = static_cast<ScriptedPresenter*>(self);
    int32_t answer = DorvDefaultAnswer(style);
    if (!p->answers_.empty()) {
      answer = p->answers_.front();
      p->answers_.pop_front();
    }
    p->boxes_.push_back(Box{owner, text ? text : "", caption ? caption : "", style, answer});
    return answer;
  }

  std::vector<Box> boxes_;
  std::deque<int32_t> answers_;
};
