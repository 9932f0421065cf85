set(uses game)
