/*
 * Tests a player's segment against a filter and puts the filter into words. Environment, platform,
 * versions and country are checked in turn, and the first failure ends the test. The description
 * joins the parts that narrow the filter and leaves out the rest.
 */
#include "backend/remote_settings/segmentation/segment_filter.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/data/text.h"
#include "identity/version_number.h"

namespace Tarnic::RemoteSettings {
namespace {

constexpr size_t kMaxNamedCountries = 3;

bool Lists(const std::vector<std::string>& list, std::string_view item) { return std::ranges::count(list, item) > 0; }

AppId::VersionNumber ReadVersion(std::string_view text) {
  if (const auto version = AppId::VersionNumber::Parse(text)) return *version;
  throw std::invalid_argument(fmt::format(R"("{}" is not a version number.)", text));
}

std::string_view DescribePlatforms(const SegmentFilter& filter) {
  if (filter.platforms.size() != 1) return {};
  return filter.platforms.front() == Platforms::kIos ? Platforms::kIosLabel : Platforms::kAndroidLabel;
}

std::string DescribeVersions(const SegmentFilter& filter) {
  if (filter.minVersion.empty()) return filter.maxVersion.empty() ? "" : "Before " + filter.maxVersion;
  if (filter.maxVersion.empty()) return "After " + filter.minVersion;
  return "From " + filter.minVersion + " to " + filter.maxVersion;
}

std::string DescribeCountries(const SegmentFilter& filter) {
  const size_t count = filter.countries.size();
  if (count == 0 && !filter.isCountriesWhitelist) return {};

  const bool areNamed = count > 0 && count <= kMaxNamedCountries;
  const std::string countries = areNamed ? Text::Join(filter.countries, " & ") : fmt::format("{} Countries", count);
  return filter.isCountriesWhitelist ? countries : "WW \\ " + countries;
}

}  // namespace

// An empty list of environments or platforms matches nobody, whereas an empty version sets no
// limit.
bool SegmentFilter::Matches(const Segment& segment) const {
  if (!Lists(environments, segment.environment) || !Lists(platforms, segment.platform)) return false;
  // The segment's version is parsed only when a bound is set, so a malformed one goes unnoticed by
  // filters without bounds.
  if (!minVersion.empty() && ReadVersion(minVersion) > ReadVersion(segment.appVersion)) return false;
  if (!maxVersion.empty() && ReadVersion(maxVersion) < ReadVersion(segment.appVersion)) return false;
  // One comparison serves both meanings of the list. If FR is excluded, DE gives false == false
  // and passes, while FR gives true == false and fails. An empty list lets everyone through, or no
  // one when it is a whitelist.
  return Lists(countries, segment.countryCode) == isCountriesWhitelist;
}

std::optional<std::string_view> SegmentFilter::GetEnvironmentType() const {
  const bool hasProd = Lists(environments, Environments::kProd);
  const bool hasDev = Lists(environments, Environments::kDev);
  if (hasProd && hasDev) return std::nullopt;
  if (hasProd) return Environments::kProdLabel;
  // A filter with neither production nor development counts as test, even with an empty list.
  // Baseline::Name relies on this label.
  return hasDev ? Environments::kDevLabel : Environments::kTestLabel;
}

std::string SegmentFilter::Describe() const {
  std::vector<std::string> parts{std::string(DescribePlatforms(*this)), std::string(GetEnvironmentType().value_or("")),
                                 DescribeVersions(*this), DescribeCountries(*this)};
  std::erase(parts, "");
  return parts.empty() ? "All" : Text::Join(parts, " | ");
}

}  // namespace Tarnic::RemoteSettings
