# The two everyday commands are `make run` and `make test`.

BUILD       ?= build
BUILD_SAN   ?= build-sanitize
BUILD_FUZZ  ?= build-fuzz
JOBS        ?= $(shell nproc)
# Where LLVM and MLIR 22 are installed; the build takes everything from there.
VELK_LLVM_PREFIX ?= /usr/lib/llvm-22
LLVM_BIN    := $(VELK_LLVM_PREFIX)/bin
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=Release \
               -DCMAKE_C_COMPILER=$(LLVM_BIN)/clang \
               -DCMAKE_CXX_COMPILER=$(LLVM_BIN)/clang++ \
               -DLLVM_USE_LINKER=lld \
               -DVELK_LLVM_PREFIX=$(VELK_LLVM_PREFIX)
VELK_OPT    := $(BUILD)/bin/velk-opt
PIPELINE    := --canonicalize --mem2reg --canonicalize
FUZZ_S      ?= 600
FUZZ_JOBS   ?= $(shell nproc)
FUZZ_FLAGS  ?=

.PHONY: all deps build run test build-sanitize test-sanitize docs fuzz bench \
        clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Parses, verifies, canonicalizes and prints the example designs, with the
# variables of their procedures promoted to values.
run: build
	@for f in examples/*.mlir; do \
	  echo "// ===== $$f"; \
	  $(VELK_OPT) $(PIPELINE) $$f || exit 1; \
	done

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Our code with assertions, AddressSanitizer and UndefinedBehaviorSanitizer.
$(BUILD_SAN)/build.ninja: | deps
	cmake -S . -B $(BUILD_SAN) $(CMAKE_FLAGS) -DVELK_SANITIZE=ON

build-sanitize: deps $(BUILD_SAN)/build.ninja
	cmake --build $(BUILD_SAN) -j $(JOBS)

test-sanitize: build-sanitize
	cd $(BUILD_SAN) && ASAN_OPTIONS=allow_user_poisoning=0:detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The Markdown reference of the dialect, generated from its ODS descriptions.
docs: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --target mlir-doc
	@echo "Wrote $(BUILD)/docs/Velk.md"

# Both libFuzzer targets (fuzz/), FUZZ_S seconds each in FUZZ_JOBS processes
# (FUZZ_FLAGS: more libFuzzer flags), then their findings sorted and a
# summary. The corpus and the findings stay in $(BUILD_FUZZ)/campaign/.
$(BUILD_FUZZ)/build.ninja: | deps
	cmake -S . -B $(BUILD_FUZZ) $(CMAKE_FLAGS) -DVELK_FUZZ=ON

fuzz: build $(BUILD_FUZZ)/build.ninja
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target velk-text-fuzzer \
	  velk-bytecode-fuzzer
	python3 fuzz/corpus.py campaign --source . --llvm-bin $(LLVM_BIN) \
	  --work $(BUILD_FUZZ)/campaign --fuzz-build $(BUILD_FUZZ) \
	  --replay-text $(BUILD)/bin/velk-text-fuzzer \
	  --seconds $(FUZZ_S) --jobs $(FUZZ_JOBS) -- $(FUZZ_FLAGS)

bench: build
	python3 bench/run.py --velk-opt $(VELK_OPT) --mlir-opt $(LLVM_BIN)/mlir-opt

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ)
