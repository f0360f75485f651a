# ONNX Runtime and the background-removal model for the desktop program, from the cache that
# scripts/bootstrap fills (npm artefacts, checked there). Only the headers are used at build time:
# the program opens the library itself on the first background removal, so nothing links to it.
# Both are placed beside the built program at configure time: lib/libonnxruntime.so.1 and
# models/isnet-general-use.onnx.
if(DEFINED ENV{ZANDREL_CACHE_DIR})
  set(ort_cache_default $ENV{ZANDREL_CACHE_DIR})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(ort_cache_default $ENV{XDG_CACHE_HOME}/zandrel)
else()
  set(ort_cache_default $ENV{HOME}/.cache/zandrel)
endif()
set(ZANDREL_CACHE_DIR ${ort_cache_default} CACHE PATH "Where scripts/bootstrap keeps the npm artefacts")

set(ort_dir ${ZANDREL_CACHE_DIR}/onnxruntime-1.29)
if(NOT EXISTS ${ort_dir}/include/onnxruntime_cxx_api.h)
  message(FATAL_ERROR "ONNX Runtime's headers are not in ${ort_dir}. Run scripts/bootstrap (make build does) to fetch them.")
endif()
add_library(zandrel_onnxruntime_headers INTERFACE)
# SYSTEM: the warnings of our build are for our code only.
target_include_directories(zandrel_onnxruntime_headers SYSTEM INTERFACE ${ort_dir}/include)

# Links, as for the media tools: the cache holds the only copy of these large files.
foreach(ort_entry IN ITEMS "lib/libonnxruntime.so.1|${ort_dir}/lib/libonnxruntime.so.1"
                           "models/isnet-general-use.onnx|${ZANDREL_CACHE_DIR}/models/isnet-general-use.onnx")
  string(REPLACE "|" ";" ort_entry "${ort_entry}")
  list(GET ort_entry 0 ort_name)
  list(GET ort_entry 1 ort_source)
  get_filename_component(ort_folder ${PROJECT_BINARY_DIR}/${ort_name} DIRECTORY)
  file(MAKE_DIRECTORY ${ort_folder})
  if(EXISTS ${ort_source})
    file(CREATE_LINK ${ort_source} ${PROJECT_BINARY_DIR}/${ort_name} SYMBOLIC)
  else()
    # The program still runs without it; background removal then says what is missing.
    message(WARNING "${ort_source} is missing (run scripts/bootstrap): background removal will not work in this build")
    file(REMOVE ${PROJECT_BINARY_DIR}/${ort_name})
  endif()
endforeach()
