set(uses game CLI11::CLI11)
