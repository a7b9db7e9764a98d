#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

// The real `lexigrid` command in a process of its own, its output kept in files.
class LexigridProcess {
public:
    struct Ended {
        bool exited = false;
        int code = -1;    // when it exited
        int signal = 0;   // when a signal ended it
        std::string out;
        std::string err;
    };

    // inChild runs in the new process before the command starts (limits, another user).
    LexigridProcess(const std::vector<std::string>& args, const std::filesystem::path& outputDirectory,
                    const std::function<void()>& inChild = {})
        : out_(outputDirectory / ("out-" + std::to_string(++count_))),
          err_(outputDirectory / ("err-" + std::to_string(count_)))
    {
        pid_ = fork();
        if (pid_ == -1) throw std::runtime_error("fork failed");
        if (pid_ == 0) start(args, inChild);
    }
    ~LexigridProcess()
    {
        if (!ended_) {
            kill();
            wait();
        }
    }
    LexigridProcess(const LexigridProcess&) = delete;
    LexigridProcess& operator=(const LexigridProcess&) = delete;

    void kill() const { ::kill(pid_, SIGKILL); }
    void interrupt() const { ::kill(pid_, SIGINT); }

    // False once the process has ended; it is still there for wait() to collect.
    bool running() const
    {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
    }

    // Whether the process has `file` open now (the link of one of its descriptors names it).
    bool holdsOpen(const std::filesystem::path& file) const
    {
        std::error_code error;
        const std::filesystem::path wanted = std::filesystem::weakly_canonical(file, error);
        const std::filesystem::path descriptors = "/proc/" + std::to_string(pid_) + "/fd";
        // Descriptors come and go while they are read, and all go when the process ends.
        for (std::filesystem::directory_iterator it(descriptors, error), end; !error && it != end;
             it.increment(error)) {
            std::error_code gone;
            if (std::filesystem::read_symlink(it->path(), gone) == wanted) return true;
        }
        return false;
    }

    Ended wait()
    {
        int status = 0;
        waitpid(pid_, &status, 0);
        ended_ = true;
        Ended ended;
        ended.exited = WIFEXITED(status);
        ended.code = ended.exited ? WEXITSTATUS(status) : -1;
        ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        ended.out = read(out_);
        ended.err = read(err_);
        return ended;
    }

private:
    [[noreturn]] void start(const std::vector<std::string>& args, const std::function<void()>& inChild)
    {
        const int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(120);
        if (inChild) inChild();
        std::vector<char*> argv{const_cast<char*>(LEXIGRID_COMMAND)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(LEXIGRID_COMMAND, argv.data());
        _exit(121);
    }

    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static inline int count_ = 0;
    std::filesystem::path out_;
    std::filesystem::path err_;
    pid_t pid_ = -1;
    bool ended_ = false;
};
