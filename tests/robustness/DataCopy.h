#pragma once
// A copy of the game's data folder in a temporary folder, for a test that damages
// one of its files the way an author might and plays the result. Removed with the
// copy.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace vellura::test {

class DataCopy {
 public:
  // Copies the data folder the tests run on (VELLURA_DATA, else "data").
  DataCopy();
  ~DataCopy();
  DataCopy(const DataCopy&) = delete;
  DataCopy& operator=(const DataCopy&) = delete;

  const std::string& dir() const { return dir_; }
  bool Exists(const std::string& file) const;
  nlohmann::ordered_json Read(const std::string& file) const;
  // Reads `file` (relative to the copy), lets `edit` change it and writes it back;
  // keys keep their order, so the file still reads as the author wrote it.
  void Edit(const std::string& file, const std::function<void(nlohmann::ordered_json&)>& edit);

 private:
  std::string root_;  // the temporary folder
  std::string dir_;   // the copy: root_/data
};

}  // namespace vellura::test
