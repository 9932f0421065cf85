/*
 * Checks which messages reach the engine's log, under which type and with which prefix. Settings
 * are overridden first, messages are written through TarnLog, TarnLogger or KelvoLog, and the
 * fixture's recorded log is then compared. Reading errors with TakeErrors also removes them, so
 * each later check sees only new ones.
 */
#include "framework/logging/console_tag_enabler_object.h"
#include "framework/logging/tarn_logger.h"
#include "framework/logging/tarn_logger_utils.h"
#include "support/engine/engine_test.h"

namespace Tarnic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Logger = Testing::EngineTest;

constexpr auto kLoggerFile = "TarnicServices/DebugTools/TarnLogger";

struct Shop {
  // A template nested in a class gives the stack trace a name with an outer class and type
  // arguments, both of which must be stripped to leave "Till".
  template <class T>
  struct Till {
    static std::vector<int> Complain() {
      TarnLog::Error("empty");
      return {};
    }
    static auto EmitterId(bool fallback) { return TarnLoggerUtils::TryGetLogEmitterIdFromStackFrame(fallback); }
  };
};

TEST_F(Logger, FiltersByTheFloorAndThenByEmitter) {
  OverrideSettings(kLoggerFile, R"({"_logEmitterSettings": [
      {"logEmitterId": "Chatty", "minimumLogSeverity": "VERBOSE", "logColor": "#FF0000"},
      {"logEmitterId": "Quiet", "minimumLogSeverity": "EXCEPTION"}]})");

  // Two filters apply. The general floor drops this warning although Chatty itself admits
  // everything from VERBOSE, and Quiet's own level drops the error that passes the floor.
  TarnLog::Warning("Chatty", "below the floor");
  TarnLog::Error("Quiet", "below its bar");
  TarnLog::Error("Chatty", "red");
  TarnLog::Error("", "bare");
  // This call arrives as an error, while LogException on the logger arrives under the exception
  // type.
  TarnLog::Exception("Store", std::runtime_error("failed"));
  TarnLogger().LogException("Quiet", "fatal");

  EXPECT_EQ(log.Count("below"), 0);
  EXPECT_THAT(log.Messages(LogType::Error),
              ElementsAre("<color=#FF0000>[Chatty] red</color>", "bare", "[Store] failed"));
  EXPECT_THAT(log.Messages(LogType::Exception), ElementsAre("[Quiet] fatal"));
  (void)log.TakeErrors();
}

TEST_F(Logger, GoesByItsDefaultsWithoutUsableSettings) {
  config.assetDirs = {folder.Path() / "assets"};
  for (const char* complaint : {"Config not found", "enableLogs"}) {
    Restart();
    TarnLog::Warning("dropped");
    TarnLog::Error("kept");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(complaint), "kept"));
    // This prepares the second pass: the first finds no settings at all, the second finds a value
    // of the wrong type. Both must report it once and still log errors.
    OverrideSettings(kLoggerFile, R"({"enableLogs": []})");
  }
  EXPECT_EQ(log.Count("dropped"), 0);
}

TEST_F(Logger, NamesAMessageAfterTheClassThatWroteIt) {
  OverrideSettings(kLoggerFile, R"({"useStacktrace": true})");
  Shop::Till<std::pair<int, int>>::Complain();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("[Till] empty"));

  EXPECT_EQ(Shop::Till<int>::EmitterId(false), std::nullopt);
  // Marking the outer class is enough, as a nested class without a mark takes the id of the one
  // around it.
  LogEmitterAttribute{"Retail"}.Mark(typeid(Shop));
  EXPECT_EQ(Shop::Till<int>::EmitterId(false), "Retail");
}

TEST_F(Logger, TaggedMessagesPassByTheirSwitchAndErrorsAlways) {
  using Kelvo::KelvoLog::LogSource;
  Kelvo::KelvoLog::Log(LogSource::Shop, "off");
  Kelvo::KelvoLog::LogError(LogSource::Shop, "no item", 7, true);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("[shop]: no item 7 True"));

  Kelvo::KelvoLog::CreateTagSettingsAsset().SetAllTags(true);
  // The second call must reach the same settings, otherwise the tags switched on above would be
  // lost.
  Kelvo::KelvoLog::CreateTagSettingsAsset().EnableTag(LogSource::Web, false);
  Kelvo::KelvoLog::Log(LogSource::Web, "off");
  Kelvo::KelvoLog::LogWarning("plain");
  // The warning is recorded under the plain log type.
  EXPECT_THAT(log.Messages(LogType::Log), ElementsAre("[kelvo]: plain"));
}

}  // namespace
}  // namespace Tarnic
