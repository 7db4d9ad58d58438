#include "engine/platform/web/LocalStorageBackend.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace vellura {
namespace {

// Each returns a malloc'ed string (freed by the caller) or null.

// The stored text; null when absent or when storage cannot be read.
EM_JS(char*, StorageRead, (const char* key), {
  try {
    var text = window.localStorage.getItem(UTF8ToString(key));
    return text === null ? 0 : allocateUTF8(text);
  } catch (e) {
    return 0;
  }
});

// Null on success, else why not.
EM_JS(char*, StorageWrite, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 0;
  } catch (e) {
    return allocateUTF8('localStorage: ' + (e && e.name ? e.name : String(e)));
  }
});

// Copies the text under `key` to `aside`; null on success, else why not.
EM_JS(char*, StorageCopy, (const char* key, const char* aside), {
  try {
    var text = window.localStorage.getItem(UTF8ToString(key));
    if (text !== null) window.localStorage.setItem(UTF8ToString(aside), text);
    return 0;
  } catch (e) {
    return allocateUTF8(String(e));
  }
});

struct Free {
  void operator()(char* p) const { std::free(p); }
};
using JsString = std::unique_ptr<char, Free>;

}  // namespace

std::optional<std::string> LocalStorageBackend::Read() {
  const JsString text(StorageRead(key_.c_str()));
  if (!text) return std::nullopt;
  return std::string(text.get());
}

bool LocalStorageBackend::Write(const std::string& text, std::string& error) {
  const JsString why_not(StorageWrite(key_.c_str(), text.c_str()));
  if (!why_not) return true;
  error = why_not.get();
  return false;
}

std::string LocalStorageBackend::KeepAside() {
  const std::string aside = key_ + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  const JsString why_not(StorageCopy(key_.c_str(), aside.c_str()));
  return why_not ? std::string() : aside;
}

}  // namespace vellura
