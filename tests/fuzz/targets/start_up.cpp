// The targets whose input the program meets as it starts: from its servers, or in its data folder.

#include "app/catalogue.h"
#include "backend/player_data/data_cache.h"
#include "backend/remote_settings/remote_settings_service.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_object.h"
#include "framework/services/services_initializer.h"
#include "framework/services/services_manager.h"
#include "fuzz/scripted_server.h"
#include "fuzz/targets.h"
#include "launch/launch_analytics.h"
#include "reporting/attribution/attribution_manager.h"
#include "reporting/attribution/conversion_value_controllers.h"
#include "support/e2e/running_game.h"

namespace Fuzz {
namespace {

using namespace Tarnic;

/// A fresh device whose servers follow a script. Its frames are long, so that few are needed.
class ScriptedDevice final : public Testing::TestDevice {
 public:
  explicit ScriptedDevice(Json script = ScriptedServer::SoundScript()) {
    platform.forcedFrameSeconds = 0.25;
    ScriptedServer::Instance().Serve(*this, std::move(script));
  }

  /// Takes {"preferences": {key: value}, "files": {key: content}, "notifications": content}.
  void Store(const Json& save) {
    for (const auto& [key, value] : save["preferences"].Members()) {
      if (value.IsInteger())
        Preferences::Instance().SetInt(key, value.AsInt());
      else if (value.IsNumber())
        Preferences::Instance().SetFloat(key, value.AsFloat());
      else
        Preferences::Instance().SetString(key, TextOf(value));
    }
    for (const auto& [key, content] : save["files"].Members()) {
      if (key.find('/') == std::string::npos) folder.Write("data/DataCacheLocal/" + key, TextOf(content));
    }
    if (save.Contains("notifications")) folder.Write("data/notifications.json", TextOf(save["notifications"]));
    Restart();
  }

  /// Starts the game's services, without its scenes.
  void StartServices() {
    Vantoly::RegisterCatalogue();
    StartUpReport::SetAnalytics(std::make_unique<Loading::LaunchAnalytics>());
    const auto startUp = SceneObject::Create("ServicesInitializer").Add<ServicesInitializer>().InitializeServices();
    Playtest::Player player(platform);
    for (int frame = 0; frame < kMostStartUpFrames && !startUp.IsDone(); ++frame) {
      if (!player.TryTap("ConsentAcceptAll")) RunFrames();
    }
    Require(startUp.IsDone(), "the start-up ends");
  }

  /// Long enough for what was read to be used, stored and sent on.
  void PlayALittle() {
    RunSeconds(2);
    StayAway(600);
    RunSeconds(2);
  }

 private:
  static constexpr int kMostStartUpFrames = 2000;
};

/// Nothing for an input that would not be worth a start-up.
std::optional<Json> ReadObject(std::string_view input) {
  const std::optional<Json> document = Json::TryParse(input);
  return document && !document->Members().empty() ? document : std::nullopt;
}

Json SoundScriptWith(std::string_view pathEnd, Json body) {
  Json script = ScriptedServer::SoundScript();
  script.Member(pathEnd).Set("body", std::move(body));
  return script;
}

/// This platform takes no conversion values, so nothing else would put that section of the document to use.
void EarnUnderConversionRules() {
  using namespace Attribution::ConversionValueControllerRouter;
  auto& analytics = *GetService<Analytics::AnalyticsService>();
  const auto controller = GetController(
      {*GetService<Attribution::AttributionManager>(), analytics, *GetService<DataCacheLocalNS::DataCacheLocal>()},
      GetConfig(*GetService<RemoteSettings::RemoteSettingsService>()));
  if (!controller) return;
  controller->InitConversionValue();
  analytics.SendAdEvent({.revenue = 0.5});
}

}  // namespace

void Replies(std::string_view input) {
  const std::optional<Json> script = ReadObject(input);
  if (!script) return;

  ScriptedDevice device(*script);
  device.StartServices();
  device.PlayALittle();
}

/// The input is {key: value}: what the back end holds for the player, its patches included.
void Patches(std::string_view input) {
  const std::optional<Json> values = ReadObject(input);
  if (!values) return;
  Json items = Json::Array();
  for (const auto& [key, value] : values->Members())
    items.Add(Json::Object{{"data_key", key}, {"data", TextOf(value)}});

  ScriptedDevice device(SoundScriptWith("/players-data", Json::Object{{"items", items}}));
  device.StartServices();
  Guarded([] {
    auto& dataCache = *GetService<DataCacheNS::DataCache>();
    for (const auto& patch : dataCache.GetNonAcknowledgedPatches()) dataCache.AcknowledgePatch(patch);
  });
  device.PlayALittle();
}

void RemoteDocument(std::string_view input) {
  const std::optional<Json> document = ReadObject(input);
  if (!document) return;

  ScriptedDevice device(SoundScriptWith("/document.json", *document));
  device.StartServices();
  Guarded(EarnUnderConversionRules);
  device.PlayALittle();
}

void StoredFiles(std::string_view input) {
  const std::optional<Json> save = ReadObject(input);
  if (!save) return;

  // Servers that are down leave the program to its stored copies.
  ScriptedDevice device((*save)["offline"].AsBool() ? Json() : ScriptedServer::SoundScript());
  device.Store(*save);
  device.StartServices();
  device.PlayALittle();
}

/// The same input, played on: whatever a save holds, the player gets to a running park.
void Saves(std::string_view input) {
  const std::optional<Json> save = ReadObject(input);
  if (!save) return;

  ScriptedDevice device;
  device.Store(*save);
  Testing::RunningGame game(device);
  game.Launch();
  game.player.WaitFor("Park", 120);
  device.PlayALittle();
  game.Play(game.State()["inTutorial"].AsBool() ? "monkey 3" : "autoplay 5");
  const std::vector<std::string> exceptions = device.log.Messages(LogType::Exception);
  Require(exceptions.empty(), "nothing throws, but: " + (exceptions.empty() ? "" : exceptions.front()));
  device.Quit();
}

}  // namespace Fuzz
