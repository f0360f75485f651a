/*
 * Runs programs in sessions of their own, and finds and ends processes through /proc. The started
 * child leads a new session and process group numbered like its pid, so one call can kill it
 * together with its helpers. It is not reaped before the destructor runs, which keeps its pid from
 * being reused while signals may still be sent to it. A process that moved to another session
 * escapes the group's kill and is found by an environment entry it inherited.
 */
#include "e2e/session_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "support/child_process.h"

namespace zandrel::test {

SessionProcess::SessionProcess(const std::vector<std::string>& argv,
                               const std::map<std::string, std::string>& environment, const std::filesystem::path& log,
                               const std::filesystem::path& output) {
    // Everything the child needs is built before the fork, since allocating memory after it could
    // hang on a lock held by another thread. The pointers lead into env_text and args_text, which
    // must stay unchanged until the exec.
    std::vector<std::string> env_text = environment_with(environment);
    std::vector<char*> envp;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args_text = argv;
    std::vector<char*> args;
    for (auto& a : args_text) args.push_back(a.data());
    args.push_back(nullptr);

    // O_CLOEXEC keeps these descriptors out of the new program; the copies made by dup2 stay open.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int standard_output =
        output.empty() ? out : ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out < 0 || in < 0 || standard_output < 0) throw std::runtime_error("cannot open " + log.string());
    const pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls until the exec.
        ::setsid();
        // Should the test die, the browser goes with it rather than running on.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect sends no signal any more; the changed parent
        // pid reveals it.
        if (::getppid() != parent) ::_exit(127);
        // The signal mask survives an exec, so a signal blocked in the test would stay blocked in
        // the program.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(in, STDIN_FILENO);
        ::dup2(standard_output, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    // Without a separate output both are the same descriptor, which must be closed only once.
    if (standard_output != out) ::close(standard_output);
    ::close(out);
    ::close(in);
    // Only a failed fork shows here. A failed exec ends the child with 127, which wait_for
    // reports.
    if (pid < 0) throw std::runtime_error("cannot start " + argv[0]);
    pid_ = pid;
}

SessionProcess::~SessionProcess() {
    // The session's group, whether or not its first process has ended: its helpers may live on.
    // The first process is reaped only now, so that the group's number cannot be another's yet.
    ::kill(-pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

void SessionProcess::signal(int sig) const {
    // Reaches the first process alone, and nothing once wait_for has seen it end.
    if (!exit_code_) ::kill(pid_, sig);
}

std::optional<int> SessionProcess::wait_for(std::chrono::milliseconds timeout) {
    if (exit_code_) return exit_code_;
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Zeroed because waitid also returns 0 when nothing has ended yet; si_pid then tells the
        // two apart.
        siginfo_t info{};
        // WNOWAIT: an ended process stays a zombie until the destructor.
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_) {
            exit_code_ = info.si_code == CLD_EXITED ? info.si_status : -1;
            return exit_code_;
        }
        // Comes after the look at the process, so a timeout of zero, as in running(), still looks
        // once.
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::filesystem::path find_in_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    for (size_t begin = 0; begin <= folders.size();) {
        // The last folder has no colon after it, so npos is cut to the length. For "/a:/b" the
        // pieces are 0 to 2 and 3 to 5; begin then becomes 6 and the loop ends.
        const size_t end = std::min(folders.find(':', begin), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(begin, end - begin)) / name;
        if (end > begin && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        begin = end + 1;
    }
    return {};
}

namespace {

bool is_ours(const std::filesystem::path& proc_entry) {
    struct stat st {};
    return ::stat(proc_entry.c_str(), &st) == 0 && st.st_uid == ::getuid();
}

}  // namespace

bool process_alive(pid_t pid) { return !process_ended(pid); }

std::vector<pid_t> processes_with_environment(const std::string& entry) {
    std::vector<pid_t> out;
    std::error_code ec;
    for (const auto& dir : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = dir.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos || !is_ours(dir.path())) continue;
        const auto pid = static_cast<pid_t>(std::stol(name));
        // The test itself is left out, or kill_processes_with_environment could end it.
        if (pid == ::getpid()) continue;
        // The entries are separated by null bytes. A process that has gone meanwhile gives no
        // entries and so no match.
        std::ifstream file(dir.path() / "environ", std::ios::binary);
        std::string variable;
        while (std::getline(file, variable, '\0')) {
            if (variable == entry) {
                out.push_back(pid);
                break;
            }
        }
    }
    return out;
}

void kill_processes_with_environment(const std::string& entry) {
    const auto pids = processes_with_environment(entry);
    for (pid_t pid : pids) ::kill(pid, SIGKILL);
    // One limit of ten seconds for all of them together.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (pid_t pid : pids) {
        while (process_alive(pid) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::filesystem::path executable_of(pid_t pid) {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return ec ? std::filesystem::path() : path;
}

}  // namespace zandrel::test
