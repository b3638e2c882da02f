// The soak: a seeded stream of random input through every screen of the real
// program, built with the sanitizers.
//
//   vorlenth_soak --seed=S --inputs=N   N generated inputs from seed S
//   vorlenth_soak --replay=FILE         the inputs of FILE, one string literal a line
//   --trace                             also prints each input and the screen it met
//
// A fault is reported with the seed, the number of the input and the inputs
// since the program last started, which are also written to a file that
// --replay takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver.h"
#include "notation.h"

namespace {

struct Options {
    uint64_t seed = 1;
    long inputs = 1000;
    std::string replayFile;
    bool trace = false;
};
Options options;

// Runs on after a fault, so that one run can show several; this many end it.
constexpr int findingsPerRun = 10;
constexpr size_t inputsShown = 50;

// Where the inputs of a finding go, and what the report calls the run.
std::string runName() {
    return options.replayFile.empty() ? "seed " + std::to_string(options.seed) : "replay of " + options.replayFile;
}

std::string findingFileName(long inputNumber) {
    const std::string run = options.replayFile.empty() ? "seed" + std::to_string(options.seed) : "replay";
    return "soak-" + run + "-input" + std::to_string(inputNumber) + ".txt";
}

void report(const soak::Finding& finding, long inputNumber) {
    const std::string file = std::filesystem::absolute(findingFileName(inputNumber)).string();
    std::ofstream out(file, std::ios::binary);
    for (const std::string& input : finding.inputs) out << soak::quoted(input) << ",\n";
    const size_t shown = std::min(finding.inputs.size(), inputsShown);
    std::ostringstream text;
    text << "FAULT (" << runName() << ") at input " << inputNumber << ": " << finding.what << "\n"
         << "screen:\n" << finding.screen
         << "the last " << shown << " of the " << finding.inputs.size()
         << " inputs since the program started:\n";
    for (size_t i = finding.inputs.size() - shown; i < finding.inputs.size(); ++i)
        text << "    " << soak::quoted(finding.inputs[i]) << ",\n";
    text << "all of them are in " << file << "\n"
         << "replay: vorlenth_soak --replay=" << file << "\n";
    if (options.replayFile.empty())
        text << "or run again: vorlenth_soak --seed=" << options.seed << " --inputs=" << inputNumber << "\n";
    ADD_FAILURE() << text.str();
}

std::vector<std::string> readReplayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> inputs;
    std::string line;
    while (std::getline(in, line)) {
        const size_t end = line.find_last_not_of(" \t,\r");
        const size_t begin = line.find_first_not_of(" \t");
        if (end == std::string::npos) continue;
        inputs.push_back(soak::unquoted(line.substr(begin, end - begin + 1)));
    }
    return inputs;
}

TEST(Soak, RandomInputThroughEveryScreen) {
    if (!options.replayFile.empty()) {
        const auto finding = soak::replay(readReplayFile(options.replayFile));
        if (finding) report(*finding, static_cast<long>(finding->inputs.size()));
        return;
    }
    soak::Generator generator(options.seed);
    soak::Driver driver(true);
    int findings = 0;
    long sent = 0;
    const auto began = std::chrono::steady_clock::now();
    while (sent < options.inputs && findings < findingsPerRun) {
        std::optional<soak::Finding> finding;
        if (!driver.running()) {
            finding = driver.start();
            generator.programStarted();
        } else {
            const std::string input = generator.next(driver.view());
            if (options.trace)
                std::printf("%ld %s: %s\n", sent, soak::screenName(driver.view().screen), soak::quoted(input).c_str());
            finding = driver.send(input);
            ++sent;
        }
        if (finding) {
            ++findings;
            report(*finding, sent);
        }
    }
    if (findings < findingsPerRun && driver.running())
        if (auto finding = driver.stop()) {
            ++findings;
            report(*finding, sent);
        }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soak seed %llu: %ld inputs, %d program starts, %.1f s, %.0f inputs/s, %d faults\n",
                static_cast<unsigned long long>(options.seed), sent, driver.starts(), seconds,
                seconds > 0 ? static_cast<double>(sent) / seconds : 0.0, findings);
}

bool readOption(const std::string& argument, const std::string& name, std::string& value) {
    if (argument.rfind(name + "=", 0) != 0) return false;
    value = argument.substr(name.size() + 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    try {
        for (int i = 1; i < argc; ++i) {
            std::string value;
            if (readOption(argv[i], "--seed", value))
                options.seed = std::stoull(value);
            else if (readOption(argv[i], "--inputs", value))
                options.inputs = std::stol(value);
            else if (readOption(argv[i], "--replay", value))
                options.replayFile = value;
            else if (std::string(argv[i]) == "--trace")
                options.trace = true;
            else
                throw std::invalid_argument(std::string("unknown argument ") + argv[i]);
        }
    } catch (const std::exception& e) {
        std::cerr << "vorlenth_soak: " << e.what()
                  << "\nusage: vorlenth_soak [--seed=S] [--inputs=N] [--replay=FILE] [--trace]\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
