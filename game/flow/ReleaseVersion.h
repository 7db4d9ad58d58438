#pragma once
// Release constants for the build and store tooling; the running game reads none.
namespace vellura {

struct ReleaseVersion {
  static constexpr const char* VERSION = "1.0.0";
  static constexpr int BUNDLE_VERSION_CODE = 2;
  static constexpr int IOS_BUILD_NUMBER = 2;
  static constexpr const char* BUNDLE_ID_ANDROID = "com.vellura.rescue";
  static constexpr const char* APP_NAME_ANDROID = "Vellura";
  static constexpr const char* BUNDLE_ID_IOS = "com.vellura.rescue";
  static constexpr const char* APP_NAME_IOS = "Vellura";
};

}  // namespace vellura
