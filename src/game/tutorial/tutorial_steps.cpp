#include "game/tutorial/tutorial_steps.h"

#include <algorithm>

namespace Vantoly {
namespace {

using enum TutorialBackground;
using enum TutorialButton;
using enum TutorialSpot;

constexpr Vec3 kOverTheEntrance{25.6f, 16.7f, 16.7f};
constexpr Vec3 kOverTheSecondEnclosure{42.5f, 40.5f, 40.5f};

// A chapter keeps the park dimmed while the camera moves to what it shows, so that the park is not seen as it will be
// once the tutorial is over.
constexpr TutorialStep kSteps[] = {
    // The first animal
    {.number = 0, .whileWaiting = Dimmed, .text = 0},
    {.number = 1, .whileWaiting = Dimmed, .keepsGuide = true, .text = 1, .spot = FirstEnclosure},
    {.number = 2, .topUp = 0, .hand = BuyEnclosure},
    {.number = 3, .hand = CloseEnclosure},
    {.number = 4, .waitSeconds = 0, .awaitsCelebration = true},
    // The bus
    {.number = 5, .whileWaiting = Dimmed, .camera = kOverTheEntrance, .text = 2, .spot = BusStation},
    {.number = 6, .topUp = 1, .hand = BuyCapacity},
    {.number = 7, .hand = CloseBuses},
    // The first lane; a tutorial that resumes here needs the camera moved too
    {.number = 8, .whileWaiting = Dimmed, .camera = kOverTheEntrance, .text = 3, .spot = Entry},
    {.number = 9, .waitSeconds = 0.5f, .topUp = 2, .hand = BuyLane},
    {.number = 10, .startsPark = true, .hand = CloseLanes},
    // The second animal
    {.number = 11, .whileWaiting = Dimmed, .camera = kOverTheSecondEnclosure, .text = 4, .spot = SecondEnclosure},
    {.number = 12, .topUp = 3, .hand = BuyEnclosure},
    {.number = 13, .waitSeconds = 0, .awaitsCelebration = true},
    {.number = 14, .whileWaiting = Dimmed, .text = 5},
    {.number = 15, .whileWaiting = Dimmed, .keepsGuide = true, .endsMainTutorial = true, .closesUi = true},

    // The first park is full
    {.number = 30, .whileWaiting = Dimmed, .spot = AscendButton},
    {.number = 31, .whileWaiting = Dimmed, .text = 7, .overPanel = true},
    {.number = 32, .whileWaiting = Hidden, .endsAscendTutorial = true},
    // The ascend is affordable
    {.number = 33, .whileWaiting = Dimmed, .spot = AscendButton},
    {.number = 34, .whileWaiting = Dimmed, .text = 9, .overPanel = true},
    {.number = 35, .whileWaiting = Hidden, .endsAscendTutorial = true},
    // It is done
    {.number = 36, .endsAscendTutorial = true, .closesUi = true},
};

constexpr TutorialStep kAnyOtherStep{.keepsGuide = true, .endsMainTutorial = true, .closesUi = true};

}  // namespace

const TutorialStep& TutorialStep::Find(int number) {
  const auto* found = std::ranges::find(kSteps, number, &TutorialStep::number);
  return found == std::end(kSteps) ? kAnyOtherStep : *found;
}

}  // namespace Vantoly
