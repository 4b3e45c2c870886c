# Game and content code sees only the engine's API: the top level of platform/ and its own
# folders. A backend (a subfolder of platform/: bullet, gl, sdl, al, sqlite, headless, scripted)
# or an outside library's header included there fails this check, with every offending line
# named. So does one that a game or content unit reaches through other headers, an engine
# header above all: the engine's API must not hand the game a backend either.
# Game code (not content, which builds scenes into an engine) reaches the engine only through
# its components' service accessors, so it does not include platform/engine.h either; and since
# the game library is built without the content, game code includes nothing of content/.
#
#   cmake -DROOT=<source root> [-DCXX=<C++ compiler>] -P check_game_includes.cmake
# EXPECT=<n> turns the check on itself: it passes when exactly n includes are refused.
cmake_minimum_required(VERSION 3.16)

set(GAME_DIRS core bike hazards enemies frontend shop widgets intro layout effects demo controller content)
# Angle includes are allowed for the C++ standard library only.
set(STANDARD_HEADERS
    algorithm any array atomic bitset cassert cctype cerrno cfloat charconv chrono cinttypes
    climits clocale cmath codecvt complex condition_variable csetjmp csignal cstdarg cstddef
    cstdint cstdio cstdlib cstring ctime cwchar cwctype deque exception execution filesystem
    forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream
    iterator limits list locale map memory memory_resource mutex new numeric optional ostream
    queue random ratio regex scoped_allocator set shared_mutex sstream stack stdexcept streambuf
    string string_view system_error thread tuple type_traits typeindex typeinfo unordered_map
    unordered_set utility valarray variant vector)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
if(NOT CXX)
  find_program(CXX NAMES c++ g++ clang++)
  if(NOT CXX)
    message(FATAL_ERROR "CXX is not set and no C++ compiler was found")
  endif()
endif()

# Whether a header, by its path from the root (or the bare name it was asked for when it is not
# in the tree), is one game code may see.
function(allowed_header name out)
  set(ok FALSE)
  if(name MATCHES "^platform/[^/]+$")
    set(ok TRUE)
  elseif(name MATCHES "^([^/]+)/")
    list(FIND GAME_DIRS "${CMAKE_MATCH_1}" at)
    if(at GREATER -1)
      set(ok TRUE)
    endif()
  elseif(NOT EXISTS "${ROOT}/${name}")
    list(FIND STANDARD_HEADERS "${name}" at)
    if(at GREATER -1)
      set(ok TRUE)
    endif()
  endif()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

set(refused 0)
set(units)               # every game and content file, from the root
set(refused_directly)    # "file|header" for each include refused on its own line
foreach(dir ${GAME_DIRS})
  file(GLOB_RECURSE sources LIST_DIRECTORIES false ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.hpp
       ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.cc ${ROOT}/${dir}/*.inc)
  foreach(path ${sources})
    file(RELATIVE_PATH shown ${ROOT} ${path})
    list(APPEND units ${shown})
    file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      set(bad "")
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]*)\"")
        set(name "${CMAKE_MATCH_1}")
        if(name STREQUAL "platform/engine.h" AND NOT dir STREQUAL "content")
          set(bad "${name}")
        elseif(name MATCHES "^content/" AND NOT dir STREQUAL "content")
          set(bad "${name}")
        elseif(name MATCHES "^platform/[^/]+$")
          # the engine's API
        elseif(name MATCHES "^([^/]+)/")
          list(FIND GAME_DIRS "${CMAKE_MATCH_1}" at)
          if(at LESS 0)
            set(bad "${name}")
          endif()
        else()
          set(bad "${name}")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]*)>")
        list(FIND STANDARD_HEADERS "${CMAKE_MATCH_1}" at)
        if(at LESS 0)
          set(bad "${CMAKE_MATCH_1}")
        endif()
      else()
        set(bad "${line}")  # a computed include: nothing to check it against
      endif()
      if(NOT bad STREQUAL "")
        message("${shown}: includes ${bad}, which game code must not see")
        math(EXPR refused "${refused} + 1")
        list(APPEND refused_directly "${shown}|${bad}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Includes reached through other headers. Every unit is preprocessed for its list of headers with
# the root as the only include folder and no system folders, so a header of the tree shows by its
# path and any other by the bare name it was asked for (-MG keeps the missing ones). A header
# already refused on a line of a game file the unit reaches is not counted again.
if(units)
  execute_process(
    COMMAND ${CXX} -std=c++17 -nostdinc -I. -M -MG -x c++ ${units}
    WORKING_DIRECTORY ${ROOT}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE rules
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not list the headers of game code:\n${errors}")
  endif()
  string(REPLACE "\\\n" " " rules "${rules}")
  string(REPLACE "\n" ";" rules "${rules}")
  foreach(rule ${rules})
    # "unit.o: unit header header ..."; the unit's own file comes first.
    if(NOT rule MATCHES "^[^:]*:(.*)$")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" headers "${CMAKE_MATCH_1}")
    list(REMOVE_ITEM headers "")
    if(NOT headers)
      continue()
    endif()
    set(reached)
    foreach(header ${headers})
      get_filename_component(name "${header}" ABSOLUTE BASE_DIR ${ROOT})
      file(RELATIVE_PATH name ${ROOT} "${name}")
      list(APPEND reached "${name}")
    endforeach()
    list(GET reached 0 unit)
    foreach(name ${reached})
      allowed_header("${name}" ok)
      if(ok)
        continue()
      endif()
      set(seen FALSE)
      foreach(file ${reached})
        if("${file}|${name}" IN_LIST refused_directly)
          set(seen TRUE)
        endif()
      endforeach()
      if(NOT seen)
        message("${unit}: reaches ${name} through its includes, which game code must not see")
        math(EXPR refused "${refused} + 1")
      endif()
    endforeach()
  endforeach()
endif()

if(DEFINED EXPECT)
  if(NOT refused EQUAL EXPECT)
    message(FATAL_ERROR "refused ${refused} includes, expected ${EXPECT}")
  endif()
elseif(refused GREATER 0)
  message(FATAL_ERROR "${refused} includes of backends or outside libraries in game code")
endif()
