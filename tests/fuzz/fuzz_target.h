#pragma once

// Shared by the fuzz targets: each defines LLVMFuzzerTestOneInput, and may
// define LLVMFuzzerInitialize. The same source links either with libFuzzer
// (tools/fuzz.sh) or with fuzz_replay_main.cpp, which runs a seed corpus as
// a CTest test in the normal sanitized build.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace tolvaren::fuzz {

// What must hold for every input: a broken property stops the run with a
// message, which both libFuzzer and the replay driver report as a crash.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)

}  // namespace tolvaren::fuzz
