// Runs a check in a child process with a watchdog, so a call that blocks for ever (an open() on a
// pipe nobody writes) fails the test instead of hanging the suite.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace platform::testing {

enum class Outcome { Passed, Failed, Blocked };

inline Outcome RunWithoutBlocking(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return Outcome::Failed;
    if (child == 0) {
        ::alarm(10);  // the default action of SIGALRM ends the child
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return Outcome::Blocked;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Passed : Outcome::Failed;
}

}  // namespace platform::testing
