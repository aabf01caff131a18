# Language level, warnings and everything that makes the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Aggregates with defaults are initialised by naming only the fields that differ.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC
                    -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)

# When optimising, GCC 12 takes the inactive members of a moved std::variant for uninitialised.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND NOT CMAKE_BUILD_TYPE STREQUAL Debug)
    add_compile_options(-Wno-maybe-uninitialized)
endif()

if(BANDWISE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(BANDWISE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache; the sloppiness admits the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE Qt6::Quick)
set(BANDWISE_PRECOMPILED_HEADERS
    <any> <chrono> <functional> <map> <memory> <optional> <variant> <vector>
    <QDateTime> <QHash> <QPointer> <QRegularExpression> <QUrl> <QVariant> <QQmlEngine> <QQuickItem> <QQuickWindow>)
target_precompile_headers(precompiled PRIVATE ${BANDWISE_PRECOMPILED_HEADERS})

function(bandwise_use_precompiled_header target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
