/*
 * Keeps CLI11 behind a small class. Options are bound to the caller's variables and subcommands to
 * functions, and both take effect in parse(), so the variables must live until then. The top
 * object owns the parser, while those made by subcommand() only point into it.
 */
#include "tools/art/CommandLine.h"

#include <CLI/CLI.hpp>

namespace art {

void CommandLine::Option::required() {
    option_->required();
}

CommandLine::CommandLine(const std::string& purpose)
    : owned_(std::make_unique<CLI::App>(purpose)), app_(owned_.get()) {}

CommandLine::CommandLine(CLI::App* app) : app_(app) {}

// Defined here because the unique_ptr needs the complete CLI::App to delete it.
CommandLine::~CommandLine() = default;

CommandLine::Option CommandLine::add(const std::string& name, std::filesystem::path& value,
                                     const std::string& purpose) {
    return Option(app_->add_option(name, value, purpose));
}

CommandLine::Option CommandLine::add(const std::string& name, std::vector<std::filesystem::path>& values,
                                     const std::string& purpose) {
    return Option(app_->add_option(name, values, purpose));
}

CommandLine::Option CommandLine::add(const std::string& name, std::string& value,
                                     const std::string& purpose) {
    return Option(app_->add_option(name, value, purpose));
}

CommandLine::Option CommandLine::add(const std::string& name, int& value, const std::string& purpose) {
    return Option(app_->add_option(name, value, purpose));
}

CommandLine::Option CommandLine::add(const std::string& name, double& value, const std::string& purpose) {
    return Option(app_->add_option(name, value, purpose));
}

CommandLine& CommandLine::subcommand(const std::string& name, const std::string& purpose,
                                     std::function<void()> run) {
    CLI::App* command = app_->add_subcommand(name, purpose);
    command->callback(std::move(run));
    // Each is held by pointer, so the reference returned stays valid when more subcommands are
    // added.
    return *subcommands_.emplace_back(new CommandLine(command));
}

void CommandLine::requireSubcommand() {
    app_->require_subcommand(1);
}

std::optional<int> CommandLine::parse(int argc, char** argv) {
    try {
        app_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for a request for help as well. exit() prints the text and gives 0 for
        // help, another code for a mistake.
        return app_->exit(error);
    }
}

} // namespace art
