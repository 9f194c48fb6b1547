# Toolchain for the web build (cmake --preset web), on Debian's emscripten
# package (tools/setup-deps.sh web installs it).
set(CORVALLE_EMSCRIPTEN_TOOLCHAIN "/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake"
    CACHE FILEPATH "Emscripten's CMake toolchain file")
if(NOT EXISTS "${CORVALLE_EMSCRIPTEN_TOOLCHAIN}")
  message(FATAL_ERROR "No emscripten toolchain at ${CORVALLE_EMSCRIPTEN_TOOLCHAIN}: run tools/setup-deps.sh web")
endif()
include("${CORVALLE_EMSCRIPTEN_TOOLCHAIN}")

# The engine's sequences hand control from one coroutine to the next
# (symmetric transfer), which WebAssembly can only do with tail calls; every
# current browser and node 20 have them. clang 14 warns that the experimental
# coroutine header it needs will go: that header is the only one it has.
# Debian's emscripten runs JavaScript tools (acorn) at link time from
# /usr/share/nodejs, where Debian's node looks for modules but a node
# installed from elsewhere does not.
if(EXISTS "/usr/share/nodejs")
  set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
endif()

if(NOT CMAKE_CXX_FLAGS_INIT MATCHES "-mtail-call")  # this file is read more than once
  string(APPEND CMAKE_CXX_FLAGS_INIT " -mtail-call -Wno-deprecated-experimental-coroutine")
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -mtail-call")
endif()

# The header-only libraries Debian installs serve the web build too, but their
# package files cannot be used as they are: emscripten only searches its own
# sysroot, they add all of /usr/include (whose C headers would shadow
# emscripten's), and glm's refuses a 32-bit target. So each gets a small package
# file in the build folder that exposes only that library's headers.
function(corvalle_web_header_library package target header_dir)
  set(root "${CMAKE_BINARY_DIR}/web-packages/${package}")
  file(MAKE_DIRECTORY "${root}/include")
  if(NOT EXISTS "${root}/include/${header_dir}")
    file(CREATE_LINK "/usr/include/${header_dir}" "${root}/include/${header_dir}" SYMBOLIC)
  endif()
  file(STRINGS "/usr/share/cmake/${package}/${package}ConfigVersion.cmake" version_line
       REGEX "^set\\(PACKAGE_VERSION \"[^\"]+\"\\)")
  string(REGEX REPLACE "^set\\(PACKAGE_VERSION \"([^\"]+)\"\\)$" "\\1" version "${version_line}")
  file(CONFIGURE OUTPUT "${root}/${package}Config.cmake" CONTENT [[
if(NOT TARGET @target@)
  add_library(@target@ INTERFACE IMPORTED)
  set_target_properties(@target@ PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/include")
endif()
]] @ONLY)
  file(CONFIGURE OUTPUT "${root}/${package}ConfigVersion.cmake" CONTENT [[
set(PACKAGE_VERSION "@version@")
if(PACKAGE_FIND_VERSION AND PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
]] @ONLY)
  set(${package}_DIR "${root}" CACHE PATH "${package} headers for the web build" FORCE)
endfunction()

get_property(corvalle_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT corvalle_in_try_compile)
  corvalle_web_header_library(nlohmann_json nlohmann_json::nlohmann_json nlohmann)
  corvalle_web_header_library(glm glm::glm glm)
  get_property(corvalle_note_shown GLOBAL PROPERTY CORVALLE_WEB_NOTE_SHOWN)
  if(NOT corvalle_note_shown)
    set_property(GLOBAL PROPERTY CORVALLE_WEB_NOTE_SHOWN TRUE)
    message(STATUS "Web build: toolchain only for now; the web front end arrives later")
  endif()
endif()
