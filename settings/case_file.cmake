# SPDX-License-Identifier: Apache-2.0
# The ledger's case files, JSON through nlohmann-json, which is headers only.
target_sources(quilvar_settings PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/case_file.cpp ${CMAKE_CURRENT_LIST_DIR}/case_file.h)

if(CMAKE_CROSSCOMPILING)
    # The headers and the package files are the same for every target, but a cross build
    # looks for packages only under its own root, and the package would put the build
    # machine's /usr/include on the compiler's path. They are copied into a prefix of their
    # own in the build tree, as SimpleIni's header is.
    set(QUILVAR_NLOHMANN_JSON_PREFIX /usr CACHE PATH "The prefix of nlohmann-json to build with")
    set(QUILVAR_NLOHMANN_JSON_COPY ${CMAKE_CURRENT_BINARY_DIR}/nlohmann_json)
    file(COPY ${QUILVAR_NLOHMANN_JSON_PREFIX}/include/nlohmann DESTINATION ${QUILVAR_NLOHMANN_JSON_COPY}/include)
    file(COPY ${QUILVAR_NLOHMANN_JSON_PREFIX}/share/cmake/nlohmann_json
        DESTINATION ${QUILVAR_NLOHMANN_JSON_COPY}/share/cmake)
    find_package(nlohmann_json 3 REQUIRED PATHS ${QUILVAR_NLOHMANN_JSON_COPY} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
else()
    find_package(nlohmann_json 3 REQUIRED)
endif()
target_link_libraries(quilvar_settings PRIVATE nlohmann_json::nlohmann_json)
