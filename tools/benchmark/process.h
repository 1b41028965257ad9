#pragma once

#include <map>
#include <string>

// What a process can tell of itself, and a way to run another and hear its figures.
namespace process {

// User and system time of all its threads so far.
double CpuSeconds();
// The most that it has held in memory at once.
double PeakMegabytes();
double ResidentMegabytes();

// Runs the command through the shell, with that environment put before it, and returns the figures that it printed
// as "name=value" words. Throws if it fails.
std::map<std::string, double> Figures(const std::string& environment, const std::string& command);
// Prints the figures in that form, for a parent to read.
void PrintFigures(const std::map<std::string, double>& figures);
// The milliseconds from starting the command to its end, which comes right after its first frame.
double MillisecondsToRun(const std::string& environment, const std::string& command);

// This program, and the floor that was built beside it, quoted for the shell.
std::string Self();
std::string Floor();

}  // namespace process
