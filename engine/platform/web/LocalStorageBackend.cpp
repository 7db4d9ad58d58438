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

// Keeps the newest text another tab stored under `key`, for TakeOutsideChange.
EM_JS(void, StorageListen, (const char* key), {
  var name = UTF8ToString(key);
  Module.velluraOutsideStore = Module.velluraOutsideStore || {};
  window.addEventListener('storage', function(e) {
    if (e.key === name && e.newValue !== null) Module.velluraOutsideStore[name] = e.newValue;
  });
});

// The text kept by the listener since the last call, or null.
EM_JS(char*, StorageTakeOutside, (const char* key), {
  var name = UTF8ToString(key);
  var text = Module.velluraOutsideStore && Module.velluraOutsideStore[name];
  if (text === undefined || text === null) return 0;
  delete Module.velluraOutsideStore[name];
  return allocateUTF8(text);
});

struct Free {
  void operator()(char* p) const { std::free(p); }
};
using JsString = std::unique_ptr<char, Free>;

}  // namespace

LocalStorageBackend::LocalStorageBackend(std::string key) : key_(std::move(key)) { StorageListen(key_.c_str()); }

StoredText LocalStorageBackend::Read() {
  // Storage that refuses to be read (a private window) refuses writes as well, so
  // it reads as no store: nothing can be overwritten, and the saves report it.
  const JsString text(StorageRead(key_.c_str()));
  if (!text) return {};
  return {StoredText::State::kText, std::string(text.get()), ""};
}

bool LocalStorageBackend::Update(const Merge& merge, std::string& error) {
  // Read, merge and write in one go: no other tab's script runs in between here.
  const std::optional<std::string> text = merge(Read());
  if (!text) return true;
  const JsString why_not(StorageWrite(key_.c_str(), text->c_str()));
  if (!why_not) return true;
  error = why_not.get();
  return false;
}

std::optional<std::string> LocalStorageBackend::TakeOutsideChange() {
  const JsString text(StorageTakeOutside(key_.c_str()));
  if (!text) return std::nullopt;
  return std::string(text.get());
}

std::string LocalStorageBackend::KeepAside() {
  const std::string aside = key_ + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  const JsString why_not(StorageCopy(key_.c_str(), aside.c_str()));
  return why_not ? std::string() : aside;
}

}  // namespace vellura
