# The few kinds of target that the project is made of. Each takes every source file under its folder.
set(TOBBIN_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(tobbin_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(tobbin_add_layer name folder)
    tobbin_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE ${TOBBIN_COMMON_HEADERS})
endfunction()

# The dev build leaves most code unoptimised; these folders are too slow to play that way.
function(tobbin_keep_optimised)
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Dev")
        return()
    endif()
    foreach(folder ${ARGN})
        tobbin_sources(sources ${folder})
        if(sources)
            set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
