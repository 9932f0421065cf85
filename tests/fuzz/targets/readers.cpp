/*
 * Feeds arbitrary text to four readers and checks, through Require, what must hold for whatever
 * they accept. In three of them a refused input ends the run quietly, as refusing is a valid
 * answer; the text layout has to cope with everything. Results with no property to check are cast
 * to void: there it only matters that the call comes back.
 */
#include "backend/remote_settings/segmentation/segmentation_file.h"
#include "engine/data/date_time.h"
#include "engine/text/text_layout.h"
#include "fuzz/targets.h"
#include "support/engine/test_device.h"

namespace Fuzz {
namespace {

using namespace Engine;

/// For readers that need a runtime but leave nothing behind in it.
void KeepADeviceRunning() { static const Testing::TestDevice device; }

// NaN and infinity both fail, so one bad division in a layout is enough to be noticed.
bool IsFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

void Dates(std::string_view input) {
  const std::optional<DateTime> date = DateTime::Parse(input);
  if (!date) return;

  Require(DateTime::Parse(date->ToIso8601()) == date, "a date reads back from its ISO form");
  // The HTTP and invariant forms carry no fraction of a second, so it is cut off before comparing:
  // 08:49:37.25 has to read back as 08:49:37.
  const DateTime wholeSeconds = *date - TimeSpan::FromTicks(date->Ticks() % TimeSpan::kTicksPerSecond);
  Require(DateTime::Parse(date->ToHttpDate()) == wholeSeconds, "a date reads back from its HTTP form");
  Require(DateTime::Parse(date->ToString()) == wholeSeconds, "a date reads back from its invariant form");
}

void JsonText(std::string_view input) {
  const std::optional<Json> document = Json::TryParse(input);
  if (!document) return;

  // Both sides are optionals, so text that no longer parses fails here just like text that parses
  // to something else.
  Require(Json::TryParse(document->Dump()) == document, "a document reads back from its text");
  for (const Json& node : document->Items()) {
    (void)std::tuple(node.AsBool(), node.AsInt(), node.AsInt64(), node.AsUInt64(), node.AsFloat(), node.AsString());
  }
}

void RichText(std::string_view input) {
  KeepADeviceRunning();
  const TextStyle styles[] = {{},
                              {.wrap = true, .minSize = 8, .truncate = true},
                              {.align = HorizontalAlign::Right, .truncate = true, .family = FontFamily::Monospace},
                              {.wrap = true, .richText = false}};
  const Rect boxes[] = {{{0, 0}, {300, 90}}, {{0, 0}, {5, 5}}, {}};

  // The length of the input picks the style and the box, which keeps a failing input repeatable.
  // Four styles and three boxes share no factor, so all twelve pairs occur: length 7 takes style 3
  // and box 1.
  const TextStyle& style = styles[input.size() % std::size(styles)];
  const TextLayout layout = LayOutText(input, style, boxes[input.size() % std::size(boxes)]);
  Require(IsFinite(layout.size) && IsFinite(MeasureText(input, style, 300)), "a text has a size");
  for (const PlacedCharacter& placed : layout.characters) {
    Require(IsFinite(placed.pen) && std::isfinite(placed.advance), "every character has a place");
    // A link is an index into the layout's own list, so one equal to the size is already out of
    // range.
    Require(!placed.link || *placed.link < layout.links.size(), "every link is listed");
  }
  if (!layout.characters.empty()) (void)layout.LinkAt(layout.characters.back().pen);
}

void Segmentation(std::string_view input) {
  using namespace Tarnic::RemoteSettings;
  KeepADeviceRunning();
  const auto file = TryFromJsonText<SegmentationFile>(input);
  if (!file) return;

  for (const Baseline& baseline : file->baselines.value_or(std::vector<Baseline>())) (void)baseline.Name();
  for (const AbTest& test : file->abTests.value_or(std::vector<AbTest>())) (void)test.segmentFilter.Describe();

  const Segment segment{.appVersion = "1.0.0", .countryCode = "FR", .IsNewUser = true};
  Issues issues;
  // The try block surrounds the whole loop, so a refused version also ends the remaining rolls.
  // Other kinds of exception still escape.
  try {
    (void)file->PickBaseline(segment, issues);
    for (const int roll : {0, 50, 99}) {
      // A new history for each roll keeps an earlier pick from steering a later one.
      AbGroupPickHistory history;
      const auto pick = file->RollAbGroup(roll, DateTime::UtcNow(), history, segment);
      if (!pick) continue;
      (void)file->IsAbStillValid(pick, segment, issues);
      (void)file->TryGetAbGroup(pick->abTestId, pick->abGroupId, false);
    }
  } catch (const std::invalid_argument&) {
    // The way in which a filter refuses a version that it cannot read.
  }
}

}  // namespace Fuzz
