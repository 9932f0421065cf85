#pragma once

#include <string_view>

#include "clocks/texts/time_service_helper.h"
#include "engine/data/numbers.h"
#include "engine/ui/visuals/label.h"

/// Countdown texts for labels that are refreshed every frame. They are formatted in one buffer that all labels share.
namespace Tarnic::DateUtilities::TimeLabelExtensions {

/// A number of seconds, or a time span without its fraction of a second.
struct WholeSeconds {
  WholeSeconds(int seconds) : count(seconds) {}
  WholeSeconds(Engine::TimeSpan time) : count(Engine::SaturatingCast<int>(time.TotalSeconds())) {}

  int count;
};

void SetFormattedTimeShortAsText(Engine::Label& label, WholeSeconds time, std::string_view timePrefix,
                                 std::string_view separationToken, bool zeroLeftPadding);
void SetFormattedTimeAsText(Engine::Label& label, WholeSeconds time, std::string_view timePrefix,
                            const TimeServiceHelper::UnitTokens& tokens, bool zeroLeftPadding);
/// Shows the prefix and the time that was formatted last.
void SetLabelText(Engine::Label& label, std::string_view timePrefix);

}  // namespace Tarnic::DateUtilities::TimeLabelExtensions
