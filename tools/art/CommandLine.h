#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace art {

/// The command line of an asset tool. Its parser is the slowest thing in the tools to compile, so that only
/// this class's own file includes it.
class CommandLine {
public:
    /// An option that has been added, to be told more about.
    class Option {
    public:
        /// The command cannot run without it.
        void required();

    private:
        friend class CommandLine;
        explicit Option(CLI::Option* option) : option_(option) {}
        CLI::Option* option_;
    };

    explicit CommandLine(const std::string& purpose);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
    ~CommandLine();

    /// A name that starts with "--" is an option's; any other is a position's.
    Option add(const std::string& name, std::filesystem::path& value, const std::string& purpose = {});
    Option add(const std::string& name, std::vector<std::filesystem::path>& values,
               const std::string& purpose = {});
    Option add(const std::string& name, std::string& value, const std::string& purpose = {});
    Option add(const std::string& name, int& value, const std::string& purpose = {});
    Option add(const std::string& name, double& value, const std::string& purpose = {});

    /// A command of its own, which runs `run` when it is chosen.
    CommandLine& subcommand(const std::string& name, const std::string& purpose, std::function<void()> run);
    /// One of the subcommands must be chosen, and only one.
    void requireSubcommand();

    /// Reads the command line and runs the subcommand chosen. When the program should stop there, after its
    /// help or a mistake in the command line that has been reported, returns its exit code.
    std::optional<int> parse(int argc, char** argv);

private:
    explicit CommandLine(CLI::App* app);

    std::unique_ptr<CLI::App> owned_;
    CLI::App* app_;
    std::vector<std::unique_ptr<CommandLine>> subcommands_;
};

} // namespace art
