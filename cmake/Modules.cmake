# hc_module(NAME DIR DEPS...): a static library of every .cpp directly in DIR, with the repository
# root on the include path. One folder is one library, which links only the libraries below it
# (a call across fails to link; tests/IncludesPointDown.cmake catches a header-only include). A
# folder with no sources yet becomes an interface library so that targets can name it before its
# code lands.
function(hc_module name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  # A platform's stand-ins replace these (the web build's, in web/src).
  if(HC_LEFT_OUT)
    list(REMOVE_ITEM sources ${HC_LEFT_OUT})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
  endif()
endfunction()
