# A front over the CMake build, for those who expect `make` and for
# distributed testing frameworks (OpenBench) that build an engine with
# `make -j EXE=path`. Every setting of the build lives in CMakeLists.txt and
# cmake/; this file only chooses the folder and the CMake command line.
#
#   make                  the release engine in build/ (build/varnak)
#   make EXE=path         the release engine, built in a folder of its own and
#                         copied to path
#   make pgo [EXE=path]   the profile-guided build (scripts/pgo-build.sh), in
#                         build-pgo/ without EXE
#   make test             every test (./run-tests.sh)
#   make install          cmake --install build (PREFIX=dir for another place)
#
#   CXX=compiler          the compiler (on the command line or in the environment)
#   CMAKE_ARGS=...        more CMake settings, e.g. CMAKE_ARGS=-DVARNAK_ARCH=x86-64-v3
#
# -j goes through to the build. The bench signature is the same for every
# target; OpenBench checks it with `<binary> bench`.

CMAKE ?= cmake
root := $(patsubst %/,%,$(dir $(abspath $(lastword $(MAKEFILE_LIST)))))

# A compiler named by the user goes to CMake; make's built-in default (g++)
# does not, so that CMake's own choice stands.
ifneq ($(filter command line environment environment override,$(origin CXX)),)
  compiler := -DCMAKE_CXX_COMPILER=$(CXX)
endif

# OpenBench builds several commits at once, each into its own binary, from
# the same folder: a build folder per target path (and compiler and settings)
# keeps their objects and caches apart.
ifdef EXE
  target := $(abspath $(EXE))
  key := $(firstword $(shell printf '%s\n' '$(target) $(compiler) $(CMAKE_ARGS)' | cksum))
  engine_dir := $(root)/build-exe/$(key)
  pgo_dir := build-exe/$(key)-pgo
  # No test framework is needed to produce a binary.
  tests := -DVARNAK_TESTS=OFF
else
  engine_dir := $(root)/build
  pgo_dir := build-pgo
endif

# cp then mv: a bench still running the previous binary at that path keeps
# its file.
define put_binary
	@mkdir -p '$(dir $(target))'
	cp '$(1)/varnak' '$(target)'.tmp.$$$$ && mv -f '$(target)'.tmp.$$$$ '$(target)'
	@echo 'make: $(target) from $(1)'
endef

# The scripts choose their own parallelism; a make started inside them should
# not look for this make's job slots.
standalone := env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL

.PHONY: all pgo test install

all:
	$(CMAKE) -S '$(root)' -B '$(engine_dir)' -DCMAKE_BUILD_TYPE=Release $(tests) $(compiler) $(CMAKE_ARGS)
	+$(CMAKE) --build '$(engine_dir)' --target varnak varnak_manpage
ifdef EXE
	$(call put_binary,$(engine_dir))
endif

# The script takes its folder relative to the source root.
pgo:
	$(standalone) '$(root)/scripts/pgo-build.sh' '$(pgo_dir)' $(compiler) $(CMAKE_ARGS)
ifdef EXE
	$(call put_binary,$(root)/$(pgo_dir))
endif

test:
	$(standalone) '$(root)/run-tests.sh'

# Installs from build/, whatever EXE says.
install:
	$(MAKE) -f '$(root)/Makefile' all EXE=
	$(CMAKE) --install '$(root)/build' $(if $(PREFIX),--prefix '$(PREFIX)')
