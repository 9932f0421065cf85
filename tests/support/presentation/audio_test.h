#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/scene_manager.h"
#include "presentation/audio/audio_service.h"
#include "support/engine/hearing.h"
#include "support/framework/services_test.h"

namespace Tarnic::Audio {

/// The audio service, heard through the loopback device, with a catalogue of tones that can be told apart in a mix.
class AudioTest : public Testing::ServicesTest {
 protected:
  static constexpr double kLowHertz = 300;
  static constexpr double kHighHertz = 900;
  static constexpr double kBeepHertz = 1500;

  AudioTest() {
    AddAsset("low.wav", Testing::ToneWav(kLowHertz, 1));
    AddAsset("high.wav", Testing::ToneWav(kHighHertz, 1));
    AddAsset("beep.wav", Testing::ToneWav(kBeepHertz, 0.5));
    OverrideSettings("TarnicServices/Audio/Audio service", R"({"_categories": [
      {"Id": "music", "Clips": [{"ClipId": "low", "ReferencedClip": "low.wav", "Volume": 0.8, "Loop": true},
                                {"ClipId": "high", "ReferencedClip": "high.wav", "Loop": true}]},
      {"Id": "effects", "Clips": [{"ClipId": "beep", "ReferencedClip": "beep.wav", "Volume": 0.5},
                                  {"ClipId": "low", "ReferencedClip": "high.wav"},
                                  {"ClipId": "broken", "ReferencedClip": "missing.wav"}]},
      {"Id": "slowed", "Clips": [{"ClipId": "slow_beep", "ReferencedClip": "beep.wav", "Volume": 0.5, "Pitch": 0.5}]},
      {"Id": "empty"}]})");
    StartServices<AudioService>();
  }
  void PrepareRuntime() override { GetAudio().StartCapture(); }

  static AudioService& Service() { return Get<AudioService>(); }
  /// Takes eight frames, and tells how it was around the fifth.
  double Level(double hertz) { return Testing::Listen(*this).Level(hertz); }
  static int CountObjects(std::string_view name) {
    return static_cast<int>(std::ranges::count(Engine::Scenes().AllRoots(), name, &SceneObject::Name));
  }

  const ClipId low{"low"};
  const ClipId high{"high"};
  const ClipId beep{"beep"};
  /// The beep at half speed: an octave lower, and twice as long.
  const ClipId slowBeep{"slow_beep"};
  const ClipId broken{"broken"};
};

}  // namespace Tarnic::Audio
