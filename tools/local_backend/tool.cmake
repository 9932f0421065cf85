set(uses engine PkgConfig::httplib CLI11::CLI11)
