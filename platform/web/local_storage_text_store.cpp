/*
 * Reads and writes one localStorage entry through small JavaScript functions that turn a browser
 * exception into a plain failure result, since an exception must not cross into the C++ code.
 */
#include "platform/web/local_storage_text_store.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// A copy of the stored text on the heap (the caller frees it), or null.
EM_JS(char*, ReadLocalStorage, (const char* key), {
  try {
    var text = window.localStorage.getItem(UTF8ToString(key));
    if (text === null) return 0;
    // The UTF-8 length leaves out the terminating zero, which stringToUTF8 also writes.
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, WriteLocalStorage, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});

}  // namespace

namespace web {

std::optional<std::string> LocalStorageTextStore::Read() {
  char* text = ReadLocalStorage(key_.c_str());
  // Null stands for a missing entry or refused storage; an entry stored as empty text comes back
  // as an empty string.
  if (!text) return std::nullopt;
  std::string copy(text);
  std::free(text);
  return copy;
}

bool LocalStorageTextStore::Write(const std::string& text) { return WriteLocalStorage(key_.c_str(), text.c_str()) != 0; }

}  // namespace web
