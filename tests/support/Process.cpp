#include "tests/support/Process.h"

#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vortanel::test {

Process::Process(std::vector<std::string> command, const std::string& input) {
    command.insert(command.begin(), {"env", "--default-signal=INT"});
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    writeFile(folder_.path() / "0", input);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&streams, stream, (folder_.path() / std::to_string(stream)).c_str(),
                                         O_RDWR | O_CREAT, 0600);
    const int failure = posix_spawnp(&id_, words[0], &streams, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure)
        throw std::system_error(failure, std::generic_category(), "cannot start a process");
}

Process::~Process() {
    for (const int number : {SIGTERM, SIGKILL}) {
        signal(number);
        wait();
    }
}

void Process::signal(int number) const {
    if (!status_)
        ::kill(id_, number);
}

bool Process::isRunning() {
    if (int status = 0; !status_ && ::waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !status_;
}

int Process::wait() {
    eventually([this] { return !isRunning(); }, std::chrono::seconds(120));
    return status_.value_or(-1);
}

std::string Process::output() const {
    return readFile(folder_.path() / "1");
}

std::string Process::errors() const {
    return readFile(folder_.path() / "2");
}

} // namespace vortanel::test
