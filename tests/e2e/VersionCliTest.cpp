// `vellura --version` reports the release the store tooling ships.
#include <gtest/gtest.h>

#include <string>

#include "game/flow/ReleaseVersion.h"
#include "tests/e2e/Cli.h"

namespace vellura::test {
namespace {

TEST(VersionCliTest, PrintsTheReleaseVersion) {
  const CliResult r = RunVellura("--version");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.output, std::string("vellura ") + ReleaseVersion::VERSION + "\n");
}

}  // namespace
}  // namespace vellura::test
