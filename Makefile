# The two commands a new user needs: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run build test bench fuzz clean

build:
	scripts/install-deps run
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	./build/vorlenth

test:
	scripts/install-deps test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVORLENTH_SANITIZE=ON -DVORLENTH_TESTS=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench:
	scripts/install-deps bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVORLENTH_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/vorlenth_bench

clean:
	rm -rf build build-test build-bench build-fuzz
