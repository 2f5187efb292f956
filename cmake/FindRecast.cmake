# Finds Recast and Detour, whose package ships no CMake or pkg-config file.
# Defines the targets Recast::Recast, Recast::Detour and Recast::DetourCrowd.

set(parts Recast Detour DetourCrowd)
find_path(Recast_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
set(required Recast_INCLUDE_DIR)
foreach(part ${parts})
    find_library(Recast_${part}_LIBRARY ${part})
    list(APPEND required Recast_${part}_LIBRARY)
endforeach()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Recast REQUIRED_VARS ${required})

foreach(part ${parts})
    if(Recast_FOUND AND NOT TARGET Recast::${part})
        add_library(Recast::${part} UNKNOWN IMPORTED)
        set_target_properties(Recast::${part} PROPERTIES
            IMPORTED_LOCATION ${Recast_${part}_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${Recast_INCLUDE_DIR})
    endif()
endforeach()
