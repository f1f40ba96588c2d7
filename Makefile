# A front over the CMake build, for those who expect `make` and for
# distributed testing frameworks (OpenBench) that build an engine with
# `make -j EXE=path`. Every setting of the build lives in CMakeLists.txt and
# cmake/; this file only chooses the folder and the CMake command line.
#
#   make                  the release engine in build/ (build/varnak)
#   make EXE=path         the release engine, built in a folder of its own and
#                         copied to path (relative to the folder make runs in;
#                         OpenBench gives a bare file name)
#   make pgo [EXE=path]   the profile-guided build (scripts/pgo-build.sh), in
#                         build-pgo/ without EXE
#   make test             every test (./run-tests.sh)
#   make install          cmake --install build (PREFIX=dir for another place)
#
#   CXX=compiler          the C++ compiler (on the command line or in the environment)
#   CC=compiler           without CXX: the C++ driver of that compiler (CC=clang
#                         builds with clang++, CC=gcc-12 with g++-12), as OpenBench
#                         names a compiler whose name has no ++
#   CMAKE_ARGS=...        more CMake settings, e.g. CMAKE_ARGS=-DVARNAK_ARCH=x86-64-v3
#
# -j goes through to the build. The bench signature is the same for every
# target; OpenBench checks it with `<binary> bench`.
#
# Paths may hold spaces (a checkout in "My Engines", OpenBench's folder named
# after the engine): make's own functions split words at spaces, so paths are
# worked out by the shell and every recipe quotes them.

CMAKE ?= cmake

# A path as one shell word, in single quotes.
q = '$(subst ','\'',$(1))'

# This file's folder. Nothing is included before this line, so the list of
# makefiles read so far names this one alone (with a space before it).
root := $(shell f=$$(printf '%s\n' $(call q,$(MAKEFILE_LIST)) | sed 's/^ //'); cd "$$(dirname -- "$$f")" && pwd)

from_user = $(filter command line environment environment override,$(origin $(1)))

# A compiler named by the user goes to CMake; make's built-in defaults (g++,
# cc) do not, so that CMake's own choice stands.
ifneq ($(call from_user,CXX),)
  cxx := $(CXX)
else ifneq ($(call from_user,CC),)
  # clang[-N] -> clang++[-N], [prefix-]gcc[-N] -> [prefix-]g++[-N], cc -> c++,
  # in the file name only.
  cxx := $(shell printf '%s\n' $(call q,$(CC)) | \
           sed -n -e 's|clang\([^/]*\)$$|clang++\1|p' -e 's|gcc\([^/]*\)$$|g++\1|p' -e 's|^\(.*/\)\{0,1\}cc$$|\1c++|p')
  # Asked for on the command line, an unknown one stops the build; one
  # found in the environment, meant for C, is left aside.
  ifeq ($(cxx),)
    ifeq ($(origin CC),command line)
      $(error CC=$(CC) is no compiler whose C++ driver this Makefile knows (clang, gcc, cc): name it with CXX=)
    endif
    $(warning CC=$(CC) from the environment is no compiler whose C++ driver this Makefile knows: CMake chooses)
  endif
endif
ifdef cxx
  compiler := $(call q,-DCMAKE_CXX_COMPILER=$(cxx))
endif

# A folder per target path, compiler and settings: two builds into
# different paths never share objects or caches, so that several can run at
# once from one checkout (the old and the new binary of a change).
ifdef EXE
  target := $(shell t=$(call q,$(EXE)); case "$$t" in (/*) ;; (*) t="$$(pwd)/$$t" ;; esac; printf '%s' "$$t")
  key := $(firstword $(shell printf '%s\n' $(call q,$(target) $(compiler) $(CMAKE_ARGS)) | cksum))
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
	@mkdir -p "$$(dirname -- $(call q,$(target)))"
	cp $(call q,$(1)/varnak) $(call q,$(target)).tmp.$$$$ && mv -f $(call q,$(target)).tmp.$$$$ $(call q,$(target))
	@echo $(call q,make: $(target) from $(1))
endef

# The scripts choose their own parallelism; a make started inside them should
# not look for this make's job slots. They are started through their
# interpreter: a tree unpacked from a zip archive has lost their modes.
standalone := env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL bash

.PHONY: all pgo test install

all:
	$(CMAKE) -S $(call q,$(root)) -B $(call q,$(engine_dir)) -DCMAKE_BUILD_TYPE=Release $(tests) $(compiler) $(CMAKE_ARGS)
	+$(CMAKE) --build $(call q,$(engine_dir)) --target varnak varnak_manpage
ifdef EXE
	$(call put_binary,$(engine_dir))
endif

# The script takes its folder relative to the source root.
pgo:
	$(standalone) $(call q,$(root)/scripts/pgo-build.sh) $(call q,$(pgo_dir)) $(compiler) $(CMAKE_ARGS)
ifdef EXE
	$(call put_binary,$(root)/$(pgo_dir))
endif

test:
	$(standalone) $(call q,$(root)/run-tests.sh)

# Installs from build/, whatever EXE says.
install:
	$(MAKE) -f $(call q,$(root)/Makefile) all EXE=
	$(CMAKE) --install $(call q,$(root)/build) $(if $(PREFIX),--prefix $(call q,$(PREFIX)))
