#pragma once
// A violated precondition (missing child, index out of range, unknown key, null
// reference) throws one of these; the engine catches it at the handler boundary,
// logs one line and goes on with the next handler.
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace vellura {

class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NullReferenceError : public EngineError {
 public:
  using EngineError::EngineError;
};

// A scene file that cannot be read; the message names file, object path and field.
class SceneError : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace vellura

namespace vellura {
// A readable C++ type name for error lines ("vellura::GameView").
std::string DemangledName(const std::type_info& type);
}  // namespace vellura
