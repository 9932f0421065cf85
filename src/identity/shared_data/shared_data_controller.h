#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::SharedData {

/// A platform's way of sharing values between the maker's applications on one device.
class ISharedDataController {
 public:
  virtual ~ISharedDataController() = default;

  virtual void Init(DataCacheLocalNS::DataCacheLocal& dataCacheLocal) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  [[nodiscard]] virtual std::string GetString(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  [[nodiscard]] virtual std::optional<int> GetInt(std::string_view key) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  [[nodiscard]] virtual std::optional<float> GetFloat(std::string_view key) const = 0;
  [[nodiscard]] virtual bool CanShareData() const = 0;
  virtual void Reset() = 0;
};

/// For a platform whose applications cannot share: it stores nothing.
class AndroidController final : public ISharedDataController {
 public:
  void Init(DataCacheLocalNS::DataCacheLocal& /*dataCacheLocal*/) override {}
  void SetString(std::string_view /*key*/, std::string_view /*value*/) override {}
  [[nodiscard]] std::string GetString(std::string_view /*key*/) const override { return {}; }
  void SetInt(std::string_view /*key*/, int /*value*/) override {}
  [[nodiscard]] std::optional<int> GetInt(std::string_view /*key*/) const override { return std::nullopt; }
  void SetFloat(std::string_view /*key*/, float /*value*/) override {}
  [[nodiscard]] std::optional<float> GetFloat(std::string_view /*key*/) const override { return std::nullopt; }
  [[nodiscard]] bool CanShareData() const override { return false; }
  void Reset() override {}
};

}  // namespace Tarnic::SharedData
