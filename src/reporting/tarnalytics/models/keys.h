#pragma once

#include <array>
#include <string_view>

/// The names of the attributes that the back end knows.
namespace Tarnic::Tarnalytics::Models::Keys {

inline constexpr const char* EVENT_NAME = "name";
inline constexpr const char* EVENT_VALUE = "value";
inline constexpr const char* PLATFORM = "platform";
inline constexpr const char* INTERNET_STATUS = "internet_status";
inline constexpr const char* ANALYTICS_VERSION = "analytics_center_version";
inline constexpr const char* TARNALYTICS_VERSION = "tarnalytics_version";
inline constexpr const char* ADS_MANAGER_VERSION = "ads_manager_version";
inline constexpr const char* ID = "id";
inline constexpr const char* APP_SLUG = "app_slug";
inline constexpr const char* SESSION_ID = "session_id";
inline constexpr const char* SESSION_NUMBER = "session_number";
inline constexpr const char* USER_ID = "user_id";
inline constexpr const char* DATE = "date";
inline constexpr const char* DEVICE_MODEL = "device_model";
inline constexpr const char* DEVICE_MEMORY_MB = "device_memory_mb";
inline constexpr const char* OS_VERSION = "os_version";
inline constexpr const char* INSTALLER_NAME = "installer_name";
inline constexpr const char* INSTALL_MODE = "install_mode";
inline constexpr const char* INSTALL_DATE = "install_date";
inline constexpr const char* INSTALL_VERSION = "install_version";
inline constexpr const char* CURRENT_VERSION = "current_version";

/// These stay in a message that has too many attributes.
inline constexpr std::array<std::string_view, 10> ProtectedEventParameters = {
    ID, EVENT_NAME, EVENT_VALUE, APP_SLUG, PLATFORM, SESSION_ID, SESSION_NUMBER, USER_ID, DATE, INSTALL_DATE};

/// Whether the text holds an escaped byte: a backslash, "x" and two hexadecimal digits.
[[nodiscard]] bool HasGlitch(std::string_view text);

}  // namespace Tarnic::Tarnalytics::Models::Keys
