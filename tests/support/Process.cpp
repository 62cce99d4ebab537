#include "tests/support/Process.h"

#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <ctime>
#include <mutex>

namespace vortanel::test {
namespace {

/// The children still running, each the leader of a process group of its own, so that a program they start
/// is ended with them. Read by the handler of the signals that end the tests, which may come at any time.
std::array<std::atomic<pid_t>, 256> children{};
/// The process that the children are of, rather than a copy of it made by fork().
pid_t parent = 0;
constexpr std::array endingSignals{SIGTERM, SIGINT, SIGHUP};

bool hasEnded(pid_t child) {
    siginfo_t info{};
    return ::waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == child;
}

/// Asks every child to end, gives them a while, ends the rest outright and waits for that, and then ends
/// the tests as the signal would have. Only what may be done in a signal handler.
void endChildren(int number) {
    if (::getpid() == parent) {
        for (const auto& child : children)
            if (const pid_t id = child.load(); id > 0)
                ::kill(-id, SIGTERM);
        for (int polls = 0; polls < 200; ++polls) {
            if (std::ranges::all_of(children, [](const auto& child) {
                    const pid_t id = child.load();
                    return id <= 0 || hasEnded(id);
                }))
                break;
            const timespec pause{0, 10'000'000};
            ::nanosleep(&pause, nullptr);
        }
        for (const auto& child : children)
            if (const pid_t id = child.load(); id > 0 && !hasEnded(id)) {
                ::kill(-id, SIGKILL);
                siginfo_t info{};
                ::waitid(P_PID, id, &info, WEXITED | WNOWAIT);
            }
    }
    ::signal(number, SIG_DFL);
    ::raise(number);
}

/// Ends the children with the tests, unless something else has taken the signals already.
void endChildrenWithTheTests() {
    static std::once_flag once;
    std::call_once(once, [] {
        parent = ::getpid();
        for (const int number : endingSignals) {
            struct sigaction action {};
            if (::sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_DFL) {
                action.sa_handler = endChildren;
                sigemptyset(&action.sa_mask);
                for (const int other : endingSignals)
                    sigaddset(&action.sa_mask, other);
                ::sigaction(number, &action, nullptr);
            }
        }
    });
}

void keep(pid_t child) {
    for (auto& slot : children)
        if (pid_t free = 0; slot.compare_exchange_strong(free, child))
            return;
}

void forget(pid_t child) {
    for (auto& slot : children)
        if (pid_t kept = child; slot.compare_exchange_strong(kept, 0))
            return;
}

} // namespace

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
    endChildrenWithTheTests();
    // The signals wait until the child is known, and the child begins with the mask that they came with.
    sigset_t ending, before;
    sigemptyset(&ending);
    for (const int number : endingSignals)
        sigaddset(&ending, number);
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &before);
    const int failure = posix_spawnp(&id_, words[0], &streams, &attributes, words.data(), environ);
    if (!failure)
        keep(id_);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
    if (failure)
        throw std::system_error(failure, std::generic_category(), "cannot start a process");
}

Process::~Process() {
    for (const int number : {SIGTERM, SIGKILL}) {
        signal(number);
        wait();
    }
    // And whatever it started and left behind in its group, as the handler for a signal ends the whole group.
    if (id_ > 0)
        ::kill(-id_, SIGKILL);
}

void Process::signal(int number) const {
    if (!status_)
        ::kill(id_, number);
}

bool Process::isRunning() {
    // Forgotten before it is collected, so that the handler never signals another process given its number.
    // One that somebody else collected ended nobody knows how.
    if (int status = 0; !status_ && hasEnded(id_)) {
        forget(id_);
        status_ = ::waitpid(id_, &status, 0) != id_ ? -1
                  : WIFEXITED(status)               ? WEXITSTATUS(status)
                                                    : 128 + WTERMSIG(status);
    }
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

char stateOf(pid_t id) {
    // "id (name) state ...", where the name may hold anything.
    const std::string stat = readFile("/proc/" + std::to_string(id) + "/stat");
    const auto nameEnd = stat.rfind(") ");
    return nameEnd == std::string::npos || nameEnd + 2 >= stat.size() ? '\0' : stat[nameEnd + 2];
}

} // namespace vortanel::test
