# ONNX Runtime and the background-removal model for the desktop program, from the cache that
# scripts/bootstrap fills (npm artefacts, checked there). Only the headers are used at build time:
# the program opens the library itself on the first background removal, so nothing links to it.
# Both are placed beside the built program at configure time: lib/libonnxruntime.so.1 and
# models/isnet-general-use.onnx. Without the headers (nothing fetched yet, or offline) the program
# is built without background removal: a removal then fails as when the library is missing. The
# cache is looked at again on every configure, so a later fetch is picked up.
if(DEFINED ENV{ZANDREL_CACHE_DIR})
  set(ort_cache_default $ENV{ZANDREL_CACHE_DIR})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(ort_cache_default $ENV{XDG_CACHE_HOME}/zandrel)
else()
  set(ort_cache_default $ENV{HOME}/.cache/zandrel)
endif()
set(ZANDREL_CACHE_DIR ${ort_cache_default} CACHE PATH "Where scripts/bootstrap keeps the npm artefacts")

set(ort_dir ${ZANDREL_CACHE_DIR}/onnxruntime-1.29)
add_library(zandrel_onnxruntime_headers INTERFACE)
if(EXISTS ${ort_dir}/include/onnxruntime_cxx_api.h)
  set(ZANDREL_HAVE_ONNXRUNTIME ON)
  # SYSTEM: the warnings of our build are for our code only.
  target_include_directories(zandrel_onnxruntime_headers SYSTEM INTERFACE ${ort_dir}/include)
else()
  set(ZANDREL_HAVE_ONNXRUNTIME OFF)
  message(WARNING "ONNX Runtime's headers are not in ${ort_dir} (run scripts/bootstrap): this build "
                  "has no background removal")
endif()
target_compile_definitions(zandrel_onnxruntime_headers INTERFACE
  ZANDREL_HAVE_ONNXRUNTIME=$<BOOL:${ZANDREL_HAVE_ONNXRUNTIME}>)

# Links, as for the media tools: the cache holds the only copy of these large files.
foreach(ort_entry IN ITEMS "lib/libonnxruntime.so.1|${ort_dir}/lib/libonnxruntime.so.1"
                           "models/isnet-general-use.onnx|${ZANDREL_CACHE_DIR}/models/isnet-general-use.onnx")
  string(REPLACE "|" ";" ort_entry "${ort_entry}")
  list(GET ort_entry 0 ort_name)
  list(GET ort_entry 1 ort_source)
  get_filename_component(ort_folder ${PROJECT_BINARY_DIR}/${ort_name} DIRECTORY)
  file(MAKE_DIRECTORY ${ort_folder})
  if(NOT ZANDREL_HAVE_ONNXRUNTIME)
    # Of no use to a build without the headers (warned about above).
    file(REMOVE ${PROJECT_BINARY_DIR}/${ort_name})
  elseif(EXISTS ${ort_source})
    file(CREATE_LINK ${ort_source} ${PROJECT_BINARY_DIR}/${ort_name} SYMBOLIC)
  else()
    # The program still runs without it; background removal then says what is missing.
    message(WARNING "${ort_source} is missing (run scripts/bootstrap): background removal will not work in this build")
    file(REMOVE ${PROJECT_BINARY_DIR}/${ort_name})
  endif()
endforeach()
