# Unity build: the .cpp files of one folder (for a game, its whole folder with
# logic/ and ui/) are compiled together, at most TOLVAREN_UNITY_BATCH at a
# time. Most of a file's compile time is parsing the same Qt, standard and
# nlohmann-json headers and instantiating the same templates; compiled
# together, a game's files do that once. See docs/build.md.
#
# The unity files are written into the build tree with include paths relative
# to the target's include folder (src/ or tests/), so two clones in different
# folders write the same unity files and share the compiler cache. A compile
# error still names the original file and line.
#
# What a .cpp file declares at file scope (its anonymous namespace, static
# functions, macros) is seen by the files after it in its batch. Files of one
# folder often give their own helpers the same names (kRadius, kNavy,
# titleFont()), so the names each file defines at the start of a line are
# read first and two files that share one never go into the same batch: they
# could not compile together, or one file's helper could silently become an
# overload of the other's. A file can also be kept out of every batch with
#   set_source_files_properties(<file> PROPERTIES TOLVAREN_UNITY_ALONE ON)
option(TOLVAREN_UNITY "Compile the files of one folder together (unity build)" ON)
set(TOLVAREN_UNITY_BATCH 8 CACHE STRING "Most .cpp files in one unity file")

# Writes <file> only when its text changes, so that a configure run does not
# recompile every batch.
function(tolvaren_write_if_changed file content)
  if(EXISTS "${file}")
    file(READ "${file}" previous)
    if(previous STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${content}")
endfunction()

# The names a .cpp file defines at the start of a line, where this code base
# puts everything of a file's anonymous namespace and its file-scope
# definitions: constants, functions, types, aliases and macros. Names of
# members (Class::name) are left out; a name found twice only costs a batch.
function(tolvaren_local_names source out_var)
  file(STRINGS "${source}" lines REGEX
    "^(#define [A-Za-z_]|(struct|class|enum|union|using) [A-Za-z_]|[A-Za-z_][^;/]* [*&]*[A-Za-z_][A-Za-z0-9_]* *(=|\\{|\\[|\\())")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#define ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^(struct|class|enum class|enum struct|enum|union|using) ([A-Za-z_][A-Za-z0-9_]*)")
      if(NOT CMAKE_MATCH_2 STREQUAL "namespace")
        list(APPEND names "${CMAKE_MATCH_2}")
      endif()
    elseif(line MATCHES "^(namespace|template|return|else|if|for|while|switch|case|default|public|private|protected)[ :<({]")
    elseif(line MATCHES "^[^(=\\[{]* [*&]*([A-Za-z_][A-Za-z0-9_]*) *(=|\\{|\\[|\\()")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out_var} "${names}" PARENT_SCOPE)
endfunction()

# tolvaren_unity_build(<target> <include root> [<folder>...]): the target's
# .cpp files below <include root> are grouped by folder (a game's by game);
# the files below each <folder> given, subfolders included, form one group.
# Files in the build tree, files with Q_OBJECT or an included .moc, and files
# marked TOLVAREN_UNITY_ALONE compile on their own.
function(tolvaren_unity_build target include_root)
  set(whole_folders ${ARGN})
  if(NOT TOLVAREN_UNITY)
    return()
  endif()
  # GCC warns when a class of a named namespace holds a member of an
  # anonymous-namespace type, unless the class is in the main file. In a
  # unity file no .cpp is the main file, so a view's helper class declared in
  # its header and defined in its .cpp would warn there and nowhere else.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(sources ${target} SOURCES)
  set(groups "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH rel "${include_root}" "${source}")
    if(rel MATCHES "^\\.\\./")
      continue()
    endif()
    get_source_file_property(alone "${source}" TOLVAREN_UNITY_ALONE)
    if(alone)
      continue()
    endif()
    file(STRINGS "${source}" qt_meta REGEX "Q_OBJECT|#include \".*\\.moc\"")
    if(qt_meta)
      continue()
    endif()
    get_filename_component(group "${rel}" DIRECTORY)
    if(rel MATCHES "^games/([^/]+)/")
      set(game "${CMAKE_MATCH_1}")
      if(NOT game MATCHES "^(common|families)$")
        set(group "games/${game}")
      endif()
    endif()
    foreach(folder IN LISTS whole_folders)
      if(rel MATCHES "^${folder}/")
        set(group "${folder}")
      endif()
    endforeach()
    string(MAKE_C_IDENTIFIER "${group}" group)
    list(APPEND groups ${group})
    list(APPEND files_${group} "${rel}")
  endforeach()
  list(REMOVE_DUPLICATES groups)
  set(unity_dir "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}")
  set(unity_files "")
  foreach(group IN LISTS groups)
    list(LENGTH files_${group} count)
    if(count LESS 2)
      continue()
    endif()
    # Each file joins the first batch of its group that has room and shares
    # none of its names.
    set(batches 0)
    foreach(rel IN LISTS files_${group})
      tolvaren_local_names("${include_root}/${rel}" names)
      set(chosen -1)
      set(index 0)
      while(index LESS batches AND chosen EQUAL -1)
        list(LENGTH batch_${index}_files size)
        if(size LESS TOLVAREN_UNITY_BATCH)
          set(clash OFF)
          foreach(name IN LISTS names)
            if(name IN_LIST batch_${index}_names)
              set(clash ON)
              break()
            endif()
          endforeach()
          if(NOT clash)
            set(chosen ${index})
          endif()
        endif()
        math(EXPR index "${index} + 1")
      endwhile()
      if(chosen EQUAL -1)
        set(chosen ${batches})
        set(batch_${chosen}_files "")
        set(batch_${chosen}_names "")
        math(EXPR batches "${batches} + 1")
      endif()
      list(APPEND batch_${chosen}_files "${rel}")
      list(APPEND batch_${chosen}_names ${names})
    endforeach()
    math(EXPR last "${batches} - 1")
    foreach(index RANGE ${last})
      list(LENGTH batch_${index}_files size)
      if(size LESS 2)
        continue()
      endif()
      set(content "")
      foreach(rel IN LISTS batch_${index}_files)
        string(APPEND content "#include \"${rel}\"\n")
        set_source_files_properties("${include_root}/${rel}" PROPERTIES HEADER_FILE_ONLY ON)
      endforeach()
      set(unity_file "${unity_dir}/${group}_${index}.cpp")
      tolvaren_write_if_changed("${unity_file}" "${content}")
      list(APPEND unity_files "${unity_file}")
    endforeach()
  endforeach()
  if(unity_files)
    set_source_files_properties(${unity_files} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON SKIP_AUTORCC ON)
    target_sources(${target} PRIVATE ${unity_files})
  endif()
endfunction()
