#pragma once
// Where the store's text lives: a file on desktop, localStorage in the browser.
#include <optional>
#include <string>

namespace vellura {

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // The stored text, or nothing when no store exists yet.
  virtual std::optional<std::string> Read() = 0;
  // Replaces the stored text; false (with `error` set) when it could not be written.
  virtual bool Write(const std::string& text, std::string& error) = 0;
  // Keeps an unreadable store aside so that it is never overwritten; returns where.
  virtual std::string KeepAside() = 0;
};

}  // namespace vellura
