# The two commands a fresh machine needs: `make run` and `make test`.
# Each installs the missing Debian packages first.

JOBS        ?= $(shell nproc)
ARGS        ?=
FUZZ_SECONDS ?= 60
# ON: each module library compiles in batches of its sources, which halves a
# cold build's library compiles (CI sets it); OFF: a compile per source, which
# the tools reading the compile database need.
UNITY       ?= OFF

.PHONY: deps run test tsan tsan-core bench fuzz clean

deps:
	@scripts/install-deps

run: deps
	@cmake --preset release -DORV_UNITY_BUILD=$(UNITY) >/dev/null
	@cmake --build --preset release --target client -j $(JOBS)
	@build/release/bin/client --data-dir build/client-data $(ARGS)

test: deps
	@cmake --preset asan -DORV_UNITY_BUILD=$(UNITY) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS) || { scripts/print-test-failures build/asan; exit 1; }

tsan: deps
	@cmake --preset tsan -DORV_UNITY_BUILD=$(UNITY) >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@ctest --preset tsan -j $(JOBS) -LE 'fuzz|whole' || { scripts/print-test-failures build/tsan; exit 1; }

# The ThreadSanitizer run of the platform, library and local server tests:
# what CI runs after `make test`.
tsan-core: deps
	@cmake --preset tsan -DORV_UNITY_BUILD=$(UNITY) >/dev/null
	@cmake --build --preset tsan --target tsan_core -j $(JOBS)
	@ctest --preset tsan -j $(JOBS) -L '^core[.]' -LE 'fuzz|whole' || { scripts/print-test-failures build/tsan; exit 1; }

bench: deps
	@cmake --preset release -DORV_UNITY_BUILD=$(UNITY) >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@scripts/run-benchmarks build/release

fuzz: deps
	@cmake --preset fuzz -DORV_UNITY_BUILD=$(UNITY) >/dev/null
	@cmake --build --preset fuzz --target fuzzers -j $(JOBS)
	@JOBS=$(JOBS) scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
