# The fuzz targets: fuzz/<name>.cpp holds the entry point of each, fuzz/corpus/<name>/ its
# inputs, unless VARIZ_FUZZ_SOURCE_<name> / VARIZ_FUZZ_CORPUS_<name> name others. Read by the fuzzing build (fuzz/CMakeLists.txt) and by the corpus replay of the
# tests (tests/fuzz/CMakeLists.txt), so that both build the same targets with the same
# libraries.
set(VARIZ_FUZZ_TARGETS
  udp_packet udp_messages
  json_value json_model mobilecard_qr
  xml_node xml_serializer
  rights_stream update_script
  encodings codepage
  host_protocol)

set(VARIZ_FUZZ_DEPS_udp_packet common_net)
set(VARIZ_FUZZ_DEPS_udp_messages common_net)
set(VARIZ_FUZZ_DEPS_json_value common_json)
set(VARIZ_FUZZ_DEPS_json_model common_json)
set(VARIZ_FUZZ_DEPS_mobilecard_qr common_json)
set(VARIZ_FUZZ_DEPS_xml_node common_xml)
set(VARIZ_FUZZ_DEPS_xml_serializer common_xml)
set(VARIZ_FUZZ_DEPS_rights_stream hotel_company)
set(VARIZ_FUZZ_DEPS_update_script hotel_schema)
set(VARIZ_FUZZ_DEPS_encodings common_text)
set(VARIZ_FUZZ_DEPS_codepage common_core)
set(VARIZ_FUZZ_DEPS_host_protocol host_core)

# The host's request road keeps its corpus beside the other host test data.
set(VARIZ_FUZZ_SOURCE_host_protocol host_protocol_fuzz.cpp)
set(VARIZ_FUZZ_CORPUS_host_protocol ${PROJECT_SOURCE_DIR}/tests/data/host/corpus)
