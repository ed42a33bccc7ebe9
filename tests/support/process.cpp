/*
 * Starts a program with its output on a pipe, reads that to its end, and only then collects the
 * exit code.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

ProcessResult RunProcess(const std::vector<std::string>& arguments, bool errorsToo) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (errorsToo) posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds a write end, `read` would never report the end of the output.
    close(ends[1]);

    ProcessResult result;
    char chunk[4096];
    for (ssize_t length; (length = read(ends[0], chunk, sizeof chunk)) > 0;) result.output.append(chunk, length);
    close(ends[0]);

    int status = 0;
    // Waiting comes after reading, because a child that fills the pipe blocks until someone
    // empties it.
    if (started && waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}
