#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/visuals/box_style.h"
#include "framework/prelude.h"

/// The one look of the game. Lengths are canvas units: pixels on a screen of the reference size.
namespace Tarnic::Theme {

/// Every screen has at least this much room; a taller or wider one has more in that direction.
constexpr Vec2 kReferenceSize{540, 960};
/// The fewest screen pixels per unit, which keeps the smallest text, 15 units, 10 pixels high, as on a screen 360 wide.
/// A screen too short for the reference size at that scale, such as a wide window, has less room instead, and the
/// smallest window, 360 by 500, still has 540 by 750 units.
constexpr float kLeastScale = 2.0f / 3;

constexpr float kSmallGap = 6;
constexpr float kGap = 12;
constexpr float kMargin = 20;
constexpr float kMinTapSize = 48;
constexpr float kButtonHeight = 64;
constexpr float kDialogWidth = 476;

constexpr float kCaptionSize = 17;
constexpr float kBodySize = 21;
constexpr float kButtonSize = 25;
constexpr float kHeadingSize = 32;
constexpr float kTitleSize = 48;

constexpr Color kWhite = Color::Hex(0xFFFFFF);
/// Text on cream, paper and sand.
constexpr Color kInk = Color::Hex(0x4A2C17);
constexpr Color kSoftInk = Color::Hex(0x7A5233);
/// Panels, the cards on them, and the wells sunk into either.
constexpr Color kCream = Color::Hex(0xFFF1D0);
constexpr Color kPaper = Color::Hex(0xFFFDF6);
constexpr Color kSand = Color::Hex(0xF3DBA8);
constexpr Color kWood = Color::Hex(0xB5702F);
/// Backdrops and shadows.
constexpr Color kNight = Color::Hex(0x22203F);

/// What a colour says: green buys and agrees, blue informs, orange and gold reward, purple is rare or an advert, red
/// closes and refuses, grey is out of reach.
enum class Tone { Green, Blue, Orange, Gold, Purple, Red, Grey };

/// A tone from its highlight down. `dark` outlines white text, and is itself readable on cream and paper.
struct Shades {
  Color light;
  Color base;
  Color dark;
};

[[nodiscard]] Shades ShadesOf(Tone tone);

/// Dark text for light ground; it shrinks rather than spill out of its rect.
[[nodiscard]] TextStyle PlainText(float size, Color color = kInk);
/// Bold white text with a dark rim, readable on anything.
[[nodiscard]] TextStyle OutlinedText(float size, Color outline = kInk);

[[nodiscard]] BoxStyle FlatBox(Color color, float radius = 0);
[[nodiscard]] BoxStyle RaisedBox(Tone tone, float radius = 18);
[[nodiscard]] BoxStyle PanelBox();
[[nodiscard]] BoxStyle CardBox();
[[nodiscard]] BoxStyle WellBox(float radius = 16);

}  // namespace Tarnic::Theme

namespace Vantoly {
namespace Theme = Tarnic::Theme;
}
