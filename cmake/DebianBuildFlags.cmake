# Debian's hardening for every build, not only the package's: fortified libc
# calls, the stack protector, format-string checks, and relocations made
# read-only and bound at start (relro, bindnow). The flags are the ones
# dpkg-buildflags gives with every hardening feature on, so the programs are
# compiled as a Debian maintainer's build would compile them; optimisation,
# debug information and file paths stay with CMake's build type. The
# executables are position-independent (PIE) by the compiler's default.
option(TQ5_DEBIAN_BUILDFLAGS "Compile with the hardening flags dpkg-buildflags gives" ON)
find_program(TQ5_DPKG_BUILDFLAGS dpkg-buildflags)

if(TQ5_DEBIAN_BUILDFLAGS AND TQ5_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${TQ5_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g.*|O.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(TQ5_DEBIAN_${kind} ${flags})
  endforeach()
  # The fortified calls need the optimiser; an unoptimised build would only
  # warn about it in every file.
  foreach(flag IN LISTS TQ5_DEBIAN_CPPFLAGS)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
      add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
      add_compile_options(${flag})
    endif()
  endforeach()
  add_compile_options(${TQ5_DEBIAN_CXXFLAGS})
  add_link_options(${TQ5_DEBIAN_LDFLAGS})
  message(STATUS "Hardening flags from dpkg-buildflags: ${TQ5_DEBIAN_CPPFLAGS} ${TQ5_DEBIAN_CXXFLAGS} ${TQ5_DEBIAN_LDFLAGS}")
elseif(TQ5_DEBIAN_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found (package dpkg-dev): building without Debian's hardening flags")
endif()
