/*
 * Formats a time into a shared character buffer, then builds the label's text from the prefix and
 * that buffer. Both setters must format before they call SetLabelText, which reads whatever the
 * buffer holds. A time that the formatter refuses throws before the label is touched.
 */
#include "clocks/texts/time_label_extensions.h"

#include "engine/core/slot.h"
#include "engine/data/text.h"

namespace Tarnic::DateUtilities::TimeLabelExtensions {
namespace {

using namespace TimeServiceHelper;

struct SharedBuffers {
  std::vector<char32_t> characters;
  std::string text;
};

std::span<char32_t> CharactersFor(size_t length) {
  std::vector<char32_t>& characters = Engine::Slot<SharedBuffers>().characters;
  // The buffer only grows, so after a long text a shorter one leaves old characters behind its
  // terminator.
  if (characters.size() < length) characters.resize(length);
  return characters;
}

}  // namespace

void SetFormattedTimeShortAsText(Engine::Label& label, WholeSeconds time, std::string_view timePrefix,
                                 std::string_view separationToken, bool zeroLeftPadding) {
  const auto characters = CharactersFor(GetFormatTimeShortCharArrayLength(separationToken));
  FormatTimeShortNonAlloc(time.count, characters, separationToken, zeroLeftPadding);
  SetLabelText(label, timePrefix);
}

void SetFormattedTimeAsText(Engine::Label& label, WholeSeconds time, std::string_view timePrefix,
                            const UnitTokens& tokens, bool zeroLeftPadding) {
  FormatTimeNonAlloc(time.count, CharactersFor(GetFormatTimeCharArrayLength(tokens)), tokens, zeroLeftPadding);
  SetLabelText(label, timePrefix);
}

void SetLabelText(Engine::Label& label, std::string_view timePrefix) {
  auto& [characters, text] = Engine::Slot<SharedBuffers>();
  text.assign(timePrefix);
  for (const char32_t character : characters) {
    // A text that fills the whole buffer has no terminator; the loop then ends with the buffer.
    if (character == U'\0') break;
    Engine::Text::AppendCodePoint(text, character);
  }
  label.SetText(text);
}

}  // namespace Tarnic::DateUtilities::TimeLabelExtensions
