# Firebird 3 client library and headers (Debian ships no pkg-config file).
find_path(Firebird_INCLUDE_DIR firebird/Interface.h)
find_library(Firebird_LIBRARY NAMES fbclient)
find_library(Firebird_IBUTIL_LIBRARY NAMES ib_util
  PATHS /usr/lib/x86_64-linux-gnu/firebird/3.0/lib)
find_file(Firebird_INTL_LIBRARY libfbintl.so
  PATHS /usr/lib/x86_64-linux-gnu/firebird/3.0/intl /usr/lib/firebird/3.0/intl)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Firebird
  REQUIRED_VARS Firebird_LIBRARY Firebird_INCLUDE_DIR Firebird_IBUTIL_LIBRARY Firebird_INTL_LIBRARY)
if(Firebird_FOUND AND NOT TARGET Firebird::fbclient)
  add_library(Firebird::fbclient UNKNOWN IMPORTED)
  set_target_properties(Firebird::fbclient PROPERTIES
    IMPORTED_LOCATION ${Firebird_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${Firebird_INCLUDE_DIR})
  add_library(Firebird::ib_util UNKNOWN IMPORTED)
  set_target_properties(Firebird::ib_util PROPERTIES
    IMPORTED_LOCATION ${Firebird_IBUTIL_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${Firebird_INCLUDE_DIR})
endif()
