set(uses engine CLI11::CLI11)
