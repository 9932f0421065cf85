#include <filesystem>
#include <iostream>

#include "engine/io/files.h"
#include "price_table/curves.h"

using namespace Vantoly;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: price_table ASSETS_FOLDER\nWrites economy/prices.json there from economy/curves.json.\n";
    return 2;
  }
  try {
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path source = assets / PriceTable::Curves::kAssetPath;
    const std::optional<std::string> text = Files::Read(source);
    if (!text) throw IoError(source.string() + " does not exist.");

    const auto curves = FromJsonChecked<PriceTable::Curves>(Json::Parse(*text), source.string());
    const std::filesystem::path target = assets / IdleFeaturesLevelsPricesScriptable::kAssetPath;
    Files::WriteAtomically(target, PriceTable::FormatAsset(PriceTable::BuildAsset(curves)));
    using std::filesystem::perms;
    permissions(target, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "price_table: " << error.what() << '\n';
    return 1;
  }
}
