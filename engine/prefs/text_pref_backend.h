#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/pref_backend.h"

namespace eng {

// A place that holds one text and can only replace it whole: the browser's
// localStorage under one key.
class TextStore {
 public:
  virtual ~TextStore() = default;
  // Nothing when the text has never been written.
  virtual std::optional<std::string> Read() = 0;
  // False when the text could not be replaced (the old one then stays).
  virtual bool Write(const std::string& text) = 0;
};

// Preferences as one JSON text in a TextStore. Every commit rewrites the
// whole text in one write, so a batch lands completely or not at all. Each
// value keeps its type: {"key": {"int": 3}}, {"float": 0.5}, {"string": "a"}.
// A text that is not such an object is logged and read as an empty store
// (and replaced at the next commit); a malformed entry is logged and left out.
class TextPrefBackend final : public PrefBackend {
 public:
  explicit TextPrefBackend(std::unique_ptr<TextStore> store);

  std::map<std::string, PrefValue> LoadAll() override;
  bool Commit(const std::vector<PrefChange>& changes) override;
  void Close() override;

  static std::string Encode(const std::map<std::string, PrefValue>& values);
  static std::map<std::string, PrefValue> Decode(std::string_view text);

 private:
  std::unique_ptr<TextStore> store_;
  std::map<std::string, PrefValue> stored_;  // what the text holds now
};

}  // namespace eng
