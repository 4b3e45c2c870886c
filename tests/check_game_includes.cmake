# Game and content code sees only the engine's API: the top level of platform/ and its own
# folders. A backend (a subfolder of platform/: bullet, gl, sdl, al, sqlite, headless) or an
# outside library's header included there fails this check, with every offending line named.
# Game code (not content, which builds scenes into an engine) reaches the engine only through
# its components' service accessors, so it does not include platform/engine.h either; and since
# the game library is built without the content, game code includes nothing of content/.
#
#   cmake -DROOT=<source root> -P check_game_includes.cmake
# EXPECT=<n> turns the check on itself: it passes when exactly n includes are refused.

set(GAME_DIRS core bike hazards enemies frontend shop widgets layout effects demo controller content)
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
set(refused 0)
foreach(dir ${GAME_DIRS})
  file(GLOB_RECURSE sources LIST_DIRECTORIES false ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.hpp
       ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.cc ${ROOT}/${dir}/*.inc)
  foreach(path ${sources})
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
        file(RELATIVE_PATH shown ${ROOT} ${path})
        message("${shown}: includes ${bad}, which game code must not see")
        math(EXPR refused "${refused} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(DEFINED EXPECT)
  if(NOT refused EQUAL EXPECT)
    message(FATAL_ERROR "refused ${refused} includes, expected ${EXPECT}")
  endif()
elseif(refused GREATER 0)
  message(FATAL_ERROR "${refused} includes of backends or outside libraries in game code")
endif()
