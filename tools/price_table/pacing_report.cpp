/*
 * Renders a finished play-through as text: a Markdown table with one row per park, and an SVG plot
 * of income against time. The plot's grid, curve and dots go through the same axes, so they line
 * up. Amounts come in as hundredths and times as seconds.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "price_table/pacing.h"

namespace Vantoly::PriceTable {
namespace {

// Edges of the plot within the 900 by 400 view. SVG counts y downwards, so the bottom has the
// larger number.
constexpr double kLeft = 60, kRight = 880, kTop = 40, kBottom = 360;

std::string AmountText(double hundredths) { return ShortString(BigInt::FromDouble(hundredths)); }

/// Maps minutes and amounts, the latter by their logarithm, onto the plot.
struct Axes {
  double lastMinute;
  double lastPower;

  [[nodiscard]] double X(double minute) const { return std::lerp(kLeft, kRight, minute / lastMinute); }
  // Anything below one whole unit is drawn on the bottom edge, which also keeps zero out of the
  // logarithm. With a lastPower of 6, 100000 hundredths are 1000 units, power 3, so halfway up at
  // y 200.
  [[nodiscard]] double Y(double hundredths) const {
    return std::lerp(kBottom, kTop, std::log10(std::max(1.0, hundredths / 100)) / lastPower);
  }
};

std::string Label(double x, double y, std::string_view anchor, std::string_view text) {
  return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

std::string PlotGrid(const Axes& axes) {
  std::string svg;
  // Grid lines stand a factor of 1000 apart: 1, 1000, 1000000 and so on.
  for (int power = 0; power <= axes.lastPower; power += 3) {
    const double amount = 100 * std::pow(10, power);
    svg += fmt::format("<path d='M{} {:.0f}H{}' stroke='#ddd'/>\n", kLeft, axes.Y(amount), kRight);
    svg += Label(kLeft - 6, axes.Y(amount) + 4, "end", AmountText(amount * 1.001));
  }
  for (int hour = 0; hour * 60 <= axes.lastMinute; ++hour) {
    svg += Label(axes.X(hour * 60), kBottom + 20, "middle", fmt::format("{} h", hour));
  }
  return svg;
}

}  // namespace

std::string FormatPacing(const Pacing& pacing) {
  std::string table =
      "| park | minutes | purchases | bottleneck turns | visitors a minute | most money held | "
      "minute of each new animal |\n|---|---|---|---|---|---|---|\n";
  for (int number = 1; const ParkPacing& park : pacing.parks) {
    std::vector<double> minutes = park.animalTimes;
    // Times count from the start of the game, the table from the start of the park: an animal at
    // 4200 s in a park begun at 3600 s shows as minute 10.
    for (double& time : minutes) time = (time - park.start) / 60;
    table +=
        fmt::format("| {} | {:.0f} | {} | {} | {:.0f} | {} | {:.0f} |\n", number++, park.Minutes(), park.purchases,
                    park.bottleneckTurns, park.visitorsPerMinute, AmountText(park.peakMoney), fmt::join(minutes, ", "));
  }
  return table + fmt::format("\nLongest time without a purchase in the first 15 minutes: {:.0f} s.\n",
                             pacing.longestEarlyWaitSeconds);
}

std::string PlotPacing(const Pacing& pacing) {
  const std::vector<double>& income = pacing.incomePerMinute;
  // Needs at least one income sample. The top of the plot is the next full power of ten: a peak of
  // 2500000 hundredths is 25000 units, log 4.4, so power 5.
  const Axes axes{static_cast<double>(income.size()), std::ceil(std::log10(std::ranges::max(income) / 100))};

  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 900 400' font-family='sans-serif' font-size='12'>\n"
      "<rect width='900' height='400' fill='white'/>\n";
  svg += Label(kLeft, 22, "start", "Income a minute of a keen player without ads. A dot is a new animal.");
  svg += PlotGrid(axes);

  svg += "<polyline fill='none' stroke='#2e8b3d' stroke-width='2' points='";
  for (int minute = 0; const double amount : income) {
    svg += fmt::format("{:.0f},{:.0f} ", axes.X(minute++), axes.Y(amount));
  }
  svg += "'/>\n";
  for (const ParkPacing& park : pacing.parks) {
    for (const double time : park.animalTimes) {
      // The dot takes its height from the sample of the minute it falls in, so at 150 s it sits at
      // x 2.5 with the income of minute 2. The clamp covers a time past the last sample.
      const size_t minute = std::min(static_cast<size_t>(time / 60), income.size() - 1);
      svg += fmt::format("<circle cx='{:.0f}' cy='{:.0f}' r='3' fill='#f08c1a'/>\n", axes.X(time / 60),
                         axes.Y(income[minute]));
    }
  }
  return svg + "</svg>\n";
}

}  // namespace Vantoly::PriceTable
