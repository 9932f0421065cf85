set(uses app editor local_backend_lib)
