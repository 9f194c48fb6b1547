#pragma once
#include <optional>
#include <string>

#include "engine/prefs/text_pref_backend.h"

namespace web {

// One entry of the page's localStorage. A browser that refuses storage (a
// private window, a full quota) reads as empty and refuses writes; the
// preferences then live for the page's lifetime only.
class LocalStorageTextStore final : public eng::TextStore {
 public:
  explicit LocalStorageTextStore(std::string key) : key_(std::move(key)) {}
  std::optional<std::string> Read() override;
  bool Write(const std::string& text) override;

 private:
  std::string key_;
};

}  // namespace web
