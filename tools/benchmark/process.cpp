/*
 * Runs shell commands as child processes, and reads this process's own processor time and memory
 * from the system. Results cross between processes as name=value words on standard output:
 * PrintFigures writes them in the child, Figures parses them in the parent. A command that ends
 * with a nonzero status becomes a std::runtime_error that quotes its line.
 */
#include "benchmark/process.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// The field must carry its colon, since it is compared with a whole word: "VmRSS:" followed by
// 51200 kB gives 51.2. A field that isn't found gives 0.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == field) {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1e3;
    }
  }
  return 0;
}

std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }
std::string Quoted(const std::filesystem::path& path) { return fmt::format("\"{}\"", path.string()); }

}  // namespace

double process::CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double process::PeakMegabytes() { return StatusMegabytes("VmHWM:"); }
double process::ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

std::map<std::string, double> process::Figures(const std::string& environment, const std::string& command) {
  const std::string line = environment + " " + command;
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) throw std::runtime_error("can't run " + line);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  if (pclose(pipe) != 0) throw std::runtime_error("this failed: " + line);

  std::map<std::string, double> figures;
  std::istringstream words(output);
  for (std::string word; words >> word;) {
    // Words without an equals sign are skipped, so a command may print other text too; a repeated
    // name keeps its last value.
    const size_t equals = word.find('=');
    if (equals != std::string::npos) figures[word.substr(0, equals)] = std::stod(word.substr(equals + 1));
  }
  return figures;
}

void process::PrintFigures(const std::map<std::string, double>& figures) {
  for (const auto& [name, value] : figures) fmt::print("{}={} ", name, value);
  fmt::print("\n");
  std::fflush(stdout);
}

double process::MillisecondsToRun(const std::string& environment, const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  // With exec the shell becomes the command, so no second process is forked within the measured
  // time.
  const std::string line = environment + " exec " + command;
  if (std::system(line.c_str()) != 0) throw std::runtime_error("this failed: " + line);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Quoted because callers paste it into shell lines, where a space in the path would split it.
std::string process::Self() { return Quoted(ThisProgram()); }
std::string process::Floor() { return Quoted(ThisProgram().parent_path() / "benchmark_floor"); }
