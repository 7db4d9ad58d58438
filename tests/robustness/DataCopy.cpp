/*
 * Copies the data folder into a temporary folder and gives a test access to the files there by
 * relative name. Edits parse a file, change it in memory and write it back. The destructor removes
 * the whole temporary folder.
 */
#include "tests/robustness/DataCopy.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace fs = std::filesystem;

DataCopy::DataCopy() : root_(TempDir("datacopy")), dir_((fs::path(root_) / "data").string()) {
  const char* data = std::getenv("VELLURA_DATA");
  fs::copy(data != nullptr ? data : "data", dir_, fs::copy_options::recursive);
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
DataCopy::~DataCopy() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

bool DataCopy::Exists(const std::string& file) const { return fs::exists(fs::path(dir_) / file); }

nlohmann::ordered_json DataCopy::Read(const std::string& file) const {
  const fs::path path = fs::path(dir_) / file;
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  return nlohmann::ordered_json::parse(in);
}

// Read throws on a missing or malformed file before the output stream truncates it.
void DataCopy::Edit(const std::string& file, const std::function<void(nlohmann::ordered_json&)>& edit) {
  nlohmann::ordered_json j = Read(file);
  edit(j);
  std::ofstream(fs::path(dir_) / file) << j.dump(2) << '\n';
}

}  // namespace vellura::test
