#pragma once

#include <string_view>

/// Each target gives one input to the code that reads such input from outside. An input may be refused, with errors in
/// the log; a crash, a hang, a sanitizer's report, an escaped exception or a failed `Require` is a finding.
namespace Fuzz {

// Single readers, which run thousands of inputs a second.
void Dates(std::string_view input);
void JsonText(std::string_view input);
void RichText(std::string_view input);
void Segmentation(std::string_view input);

// These start the program afresh for each input.
void EditorCommands(std::string_view input);
void Replies(std::string_view input);
void Patches(std::string_view input);
void RemoteDocument(std::string_view input);
void StoredFiles(std::string_view input);
void Saves(std::string_view input);

/// Ends the run with a finding unless `holds`.
void Require(bool holds, std::string_view expectation);

}  // namespace Fuzz
