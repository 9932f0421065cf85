set(uses app editor price_table_lib local_backend_lib)
