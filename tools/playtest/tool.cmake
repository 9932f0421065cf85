set(uses app editor)
