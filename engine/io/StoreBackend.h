#pragma once
// Where the store's text lives: a file on desktop, localStorage in the browser.
// Several instances of the game may share one store (two windows, two tabs), so a
// save is a read-merge-write that the backend runs as one step under its lock.
#include <functional>
#include <optional>
#include <string>

namespace vellura {

// What a backend found where the store lives.
struct StoredText {
  enum class State {
    kAbsent,      // no store yet
    kText,        // `text` holds it
    kUnreadable,  // it is there but cannot be read now (`error` says why): never overwrite it
    kNotAStore,   // not a regular file, or far too large (`error` says which): keep it aside
  };
  State state = State::kAbsent;
  std::string text;
  std::string error;
};

class StoreBackend {
 public:
  // Receives what is stored now and returns the text to write, or nothing to leave it.
  using Merge = std::function<std::optional<std::string>(const StoredText&)>;

  virtual ~StoreBackend() = default;
  virtual StoredText Read() = 0;
  // Reads, merges and writes with no other instance's save in between; false (with
  // `error` set) when the new text could not be written.
  virtual bool Update(const Merge& merge, std::string& error) = 0;
  // Keeps an unreadable store aside so that it is never overwritten; returns where.
  virtual std::string KeepAside() = 0;
  // Text another instance stored since the last call (the browser's storage event).
  virtual std::optional<std::string> TakeOutsideChange() { return std::nullopt; }
};

}  // namespace vellura
