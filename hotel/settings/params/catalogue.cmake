# The settings catalogue: catalogue.tsv is the one table of the settings object's keys,
# levels, types, defaults and fields; cataloguegen turns it into the typed fields, the key
# table and the dump before the library is compiled.
add_executable(hotel_cataloguegen ${CMAKE_CURRENT_SOURCE_DIR}/cataloguegen/cataloguegen.cpp)
target_link_libraries(hotel_cataloguegen PRIVATE Qt6::Core)

set(catalogue_dir ${CMAKE_CURRENT_BINARY_DIR}/catalogue)
set(catalogue_outputs ${catalogue_dir}/hotel/settings/params/parametrirecords.inc
                      ${catalogue_dir}/hotel/settings/params/parametrifields.inc
                      ${catalogue_dir}/hotel/settings/params/catalogueentries.inc
                      ${catalogue_dir}/hotel/settings/params/parametridump.inc
                      ${catalogue_dir}/hotel/settings/params/parametridumpfields.inc)
file(MAKE_DIRECTORY ${catalogue_dir}/hotel/settings/params)
add_custom_command(
  OUTPUT ${catalogue_outputs}
  COMMAND hotel_cataloguegen ${CMAKE_CURRENT_SOURCE_DIR}/catalogue.tsv ${catalogue_dir}/hotel/settings/params
  DEPENDS hotel_cataloguegen ${CMAKE_CURRENT_SOURCE_DIR}/catalogue.tsv
  COMMENT "Settings fields from the catalogue"
  VERBATIM)
add_custom_target(hotel_catalogue_generated DEPENDS ${catalogue_outputs})
add_dependencies(hotel_settings hotel_catalogue_generated)
target_sources(hotel_settings PRIVATE ${catalogue_outputs})
target_include_directories(hotel_settings PUBLIC ${catalogue_dir})
target_link_libraries(hotel_settings PUBLIC OpenSSL::Crypto)
