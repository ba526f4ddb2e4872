# Flags, libraries, the compiler cache and the precompiled headers.

option(WAYFARER_CHECK "Build the tests, and everything under the sanitizers" OFF)
option(WAYFARER_FUZZ "With WAYFARER_CHECK: instrument everything for wayfarer-fuzz" OFF)

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick Svg Multimedia Test DBus)
set(WAYFARER_QT_LIBRARIES Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick Qt6::Svg Qt6::Multimedia Qt6::Test)
# libcurl is loaded where the first real transfer is made (HttpCurl.cpp), its headers alone are built against.
set(WAYFARER_LIBRARIES SQLiteCpp sqlite3 spdlog fmt fontconfig freetype pthread ${CMAKE_DL_LIBS})
# Only the desktop's notifications speak over the session bus; they include <QtDBus/…>, so no other flags change.
list(APPEND WAYFARER_LIBRARIES $<TARGET_FILE:Qt6::DBus>)
set(WAYFARER_TEST_LIBRARIES gmock gtest cpp-httplib ssl)

# The flags are plain lists, because the precompiled headers must be built with exactly the same ones.
set(WAYFARER_FLAGS -std=c++20 -fPIC -ffp-contract=off -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
    -DSPDLOG_COMPILED_LIB -DSPDLOG_SHARED_LIB -DSPDLOG_FMT_EXTERNAL)
if(WAYFARER_CHECK)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=function,vptr -fno-sanitize-recover=all)
    list(APPEND WAYFARER_FLAGS -O0 -gline-tables-only -fdebug-compilation-dir=. -fsanitize-address-outline-instrumentation ${sanitizers})
    add_link_options(${sanitizers})
    add_compile_options(-Werror)
    set(WAYFARER_OPTIMIZE -O1)
    set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
    if(WAYFARER_FUZZ)
        list(APPEND WAYFARER_FLAGS -fsanitize=fuzzer-no-link)
    endif()
else()
    list(APPEND WAYFARER_FLAGS -O2 -ffunction-sections -fdata-sections)
    add_link_options(-Wl,--gc-sections)
endif()

get_target_property(qt_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
list(GET qt_includes 0 qt_root)
cmake_path(GET qt_root PARENT_PATH qt_root)
set(WAYFARER_QT_FLAGS -DQT_NO_DEBUG -DQT_NO_FOREACH -isystem${qt_root})
foreach(library IN LISTS WAYFARER_QT_LIBRARIES ITEMS Qt6::QmlIntegration Qt6::Network)
    string(REPLACE "Qt6::" "Qt" folder ${library})
    list(APPEND WAYFARER_QT_FLAGS -isystem${qt_root}/${folder})
endforeach()

add_compile_options(${WAYFARER_FLAGS} -Wall -Wextra -Wno-missing-field-initializers -Wno-unused-parameter
    -Wno-missing-designated-field-initializers -Wnon-virtual-dtor)
# The standard library's own stable_sort trips this warning.
add_compile_options(-Wno-deprecated-declarations)
# The players' programs are linked by lld, which packs their relative relocations with the mark that the C library
# asks for: some 100,000 of them took 2.3 MB that the loader read, and kept resident, at every start. It folds the
# functions of the same code whose addresses nothing compares into one: 1.1 MB less code, which a session touches
# nearly all of. mold links the checks, which relink far more often.
find_program(WAYFARER_LLD ld.lld-19)
if(NOT WAYFARER_CHECK AND WAYFARER_LLD)
    add_link_options(--ld-path=${WAYFARER_LLD} -Wl,--as-needed,--threads=2,-z,pack-relative-relocs,--icf=safe)
else()
    add_link_options(-fuse-ld=mold -Wl,--as-needed,--thread-count=2)
endif()
include_directories(${PROJECT_SOURCE_DIR}/src)

# With paths made relative, one cache serves every clone and worktree.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_MAXSIZE=20G CCACHE_INODECACHE=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# Builds <name>.pch from a header of cmake/pch/. The result holds the checkout's path, so with CMake's own support no
# other checkout would hit the cache; here the cache is given a checksum of the preprocessed text and the flags instead.
function(wayfarer_precompile name header)
    set(header ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
    set(compile ${CMAKE_CXX_COMPILER} ${WAYFARER_FLAGS} ${ARGN} -I${PROJECT_SOURCE_DIR}/src
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=../.. -x c++-header ${header})
    add_custom_command(OUTPUT ${name}.pch
        COMMAND ${compile} -E -P -dD -MD -MF ${name}.pch.d -MT ${name}.pch | sha256sum > ${name}.pch.sum
        COMMAND echo ${WAYFARER_FLAGS} >> ${name}.pch.sum
        COMMAND ${compile} -fpch-instantiate-templates -o ${name}.pch
        DEPENDS ${header}
        DEPFILE ${name}.pch.d
        COMMENT "Precompiling ${name}")
    add_custom_target(pch-${name} DEPENDS ${name}.pch)
endfunction()

wayfarer_precompile(Standard Standard.h)
wayfarer_precompile(OptimizedStandard Standard.h ${WAYFARER_OPTIMIZE})
wayfarer_precompile(Qt Qt.h ${WAYFARER_QT_FLAGS})
wayfarer_precompile(Tests Tests.h ${WAYFARER_QT_FLAGS})
