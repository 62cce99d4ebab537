/*
 * Runs child processes and reports their failures: start() keeps a child's id and callback until a
 * poll() finds that it has ended.
 */
#include "host/desktop/Programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace vortanel::desktop {

void Programs::start(std::vector<std::string> command, std::function<void()> onFailure) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    pid_t id = 0;
    if (::posix_spawnp(&id, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        children_.push_back({id, std::move(onFailure)});
    else
        onFailure();
}

void Programs::poll() {
    // The list is emptied first, so an onFailure that calls start() adds to the new list and not
    // to the one being walked.
    for (Child& child : std::exchange(children_, {})) {
        int status = 0;
        if (::waitpid(child.id, &status, WNOHANG) == 0)
            children_.push_back(std::move(child));
        else if (status != 0)
            child.onFailure();
    }
}

} // namespace vortanel::desktop
