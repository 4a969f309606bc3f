# Compiler settings shared by every target of the project.
add_library(wf_options INTERFACE)
target_compile_options(wf_options INTERFACE -Wall -Wextra)
target_include_directories(wf_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(wf_options INTERFACE WF_VERSION="${WF_VERSION_LABEL}")

if(WF_SANITIZE)
    target_compile_options(wf_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(wf_options INTERFACE -fsanitize=address,undefined)
endif()
