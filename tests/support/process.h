#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int status = -1;     ///< The exit code; -1 when the program could not run or was killed.
    std::string output;  ///< Its standard output, and with `errorsToo` its standard error mixed in.
};

/// Runs a program from the PATH, without a shell.
ProcessResult RunProcess(const std::vector<std::string>& arguments, bool errorsToo = false);
