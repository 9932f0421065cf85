/*
 * Plays out the ways a run can end and checks that only a kill in the foreground is reported, at
 * the next launch, with the id of the session it cut off. A kill is imitated by putting the data
 * folder back to its state before a clean quit.
 */
#include "engine/io/preferences.h"
#include "framework/services/services_initializer.h"
#include "support/tracking/tracking_test.h"
#include "tracking/crashes/crash_detector_service.h"

namespace Tarnic::CrashDetector {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CrashDetectorTest : public Testing::TrackingTest {
 protected:
  void SetUp() override { StartServices<CrashDetectorService>(); }

  /// Starts again from what is on disk now, as after a kill.
  void KillAndLaunch() {
    Preferences::Instance().Flush();  // so that the database is not copied in the middle of a write
    const Testing::TempDir remains;
    // The copy is made before Quit, which ends the run cleanly and may write to the folder.
    // Putting it back afterwards undoes those writes, so the launch finds what a kill would have
    // left.
    std::filesystem::copy(config.dataDir, remains.Path(), std::filesystem::copy_options::recursive);
    Quit();
    std::filesystem::remove_all(config.dataDir);
    std::filesystem::copy(remains.Path(), config.dataDir, std::filesystem::copy_options::recursive);
    Relaunch();
  }

  static std::vector<std::string> CrashedSessions() {
    std::vector<std::string> ids;
    for (auto& event : Recorded().Named("previous_session_crashed")) ids.push_back(event.parameters["item_id"]);
    return ids;
  }
};

TEST_F(CrashDetectorTest, ReportsAKillInTheForegroundWithItsSession) {
  std::string session = Sessions().SessionId();
  KillAndLaunch();
  EXPECT_THAT(CrashedSessions(), ElementsAre(session));

  // An absence of 600 seconds begins a new session, so the id is read again before the second
  // kill.
  StayAway(600);
  session = Sessions().SessionId();
  KillAndLaunch();
  ASSERT_FALSE(CrashedSessions().empty());
  EXPECT_EQ(CrashedSessions().back(), session);
}

TEST_F(CrashDetectorTest, ReportsNoOtherEnd) {
  EXPECT_THAT(CrashedSessions(), IsEmpty()) << "a first launch";

  Relaunch();
  EXPECT_THAT(CrashedSessions(), IsEmpty()) << "a clean quit";

  ServicesInitializer::Instance()->ResetAllServices();
  KillAndLaunch();
  EXPECT_THAT(CrashedSessions(), IsEmpty()) << "a kill after a reset";

  GoToBackground();
  KillAndLaunch();
  EXPECT_THAT(CrashedSessions(), IsEmpty()) << "a kill in the background";

  GoToBackground();
  // Initialises the service while the game is already in the background, so no later loss of focus
  // is there to mark the run as ended.
  Await(Get<CrashDetectorService>().AsyncInit());
  KillAndLaunch();
  EXPECT_THAT(CrashedSessions(), IsEmpty()) << "a kill after a start that ended in the background";
}

}  // namespace
}  // namespace Tarnic::CrashDetector
