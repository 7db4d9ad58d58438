// The release constants the build and store tooling reads.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game/flow/ReleaseVersion.h"

namespace vellura {
namespace {

TEST(ReleaseVersion, NamesTheFirstReleaseAlike) {
  // The STREQ checks compare the characters; EXPECT_EQ on C strings would compare pointers.
  EXPECT_STREQ(ReleaseVersion::VERSION, "1.0.0");
  EXPECT_EQ(ReleaseVersion::BUNDLE_VERSION_CODE, 2);
  EXPECT_EQ(ReleaseVersion::IOS_BUILD_NUMBER, 2);
  EXPECT_STREQ(ReleaseVersion::APP_NAME_ANDROID, "Vellura");
  EXPECT_STREQ(ReleaseVersion::APP_NAME_IOS, "Vellura");
}

TEST(ReleaseVersion, BothStoresShareOneReverseDomainIdentifier) {
  // The whole identifier must match: lower-case parts with at least one dot, and underscores only
  // after the first part. "org.sample.my_app" passes, while "sample" and "Org.sample" do not.
  const std::regex reverse_domain("[a-z][a-z0-9]*(\\.[a-z][a-z0-9_]*)+");
  EXPECT_TRUE(std::regex_match(ReleaseVersion::BUNDLE_ID_ANDROID, reverse_domain)) << ReleaseVersion::BUNDLE_ID_ANDROID;
  EXPECT_STREQ(ReleaseVersion::BUNDLE_ID_IOS, ReleaseVersion::BUNDLE_ID_ANDROID);
}

}  // namespace
}  // namespace vellura
