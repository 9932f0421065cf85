/*
 * Turns the curves in an assets folder into its price file, then plays the resulting economy on
 * paper and prints how it went. An optional second argument names a file for the plot. Exit code 2
 * means wrong usage, 1 a failure that was told on stderr.
 */
#include <filesystem>
#include <iostream>

#include "engine/io/files.h"
#include "price_table/curves.h"
#include "price_table/pacing.h"

using namespace Vantoly;

namespace {

void Publish(const std::filesystem::path& file, const std::string& text) {
  using std::filesystem::perms;
  Files::WriteAtomically(file, text);
  // Adds to the permissions the file already has. The file must exist by now, so this follows the
  // write.
  permissions(file, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: price_table ASSETS_FOLDER [PLOT.svg]\n"
                 "Writes economy/prices.json there from economy/curves.json, and prints the pacing that results.\n";
    return 2;
  }
  try {
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path source = assets / PriceTable::Curves::kAssetPath;
    const std::optional<std::string> text = Files::Read(source);
    if (!text) throw IoError(source.string() + " does not exist.");

    auto asset = PriceTable::BuildAsset(FromJsonChecked<PriceTable::Curves>(Json::Parse(*text), source.string()));
    // Comes before the play-through, so the new prices are on disk even if the simulation then
    // throws.
    Publish(assets / IdleFeaturesLevelsPricesScriptable::kAssetPath, PriceTable::FormatAsset(asset));

    const PriceTable::Pacing pacing = PriceTable::PlayOnPaper(asset);
    std::cout << PriceTable::FormatPacing(pacing);
    if (argc == 3) Publish(argv[2], PriceTable::PlotPacing(pacing));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "price_table: " << error.what() << '\n';
    return 1;
  }
}
