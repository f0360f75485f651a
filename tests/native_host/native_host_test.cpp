// The host as the browser runs it: a real process fed frames on its standard input, with a
// stand-in program on a real local socket where one is needed.
#include <unistd.h>

#include <gtest/gtest.h>

#include "native_host/host_fixture.h"
#include "native_host/native_host.h"
#include "support/wait.h"

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;
using native_host::max_message_size;
using Answer = StandInServer::Answer;

// Replies are compared as whole strings, so the order of keys and the spacing count too.
const std::string offline_ping = R"({"running":false,"status":"ok"})";
const std::string no_downloads = R"({"downloads":[]})";
const std::string not_running = R"({"error":"Zandrel is not running"})";
const std::string invalid = R"({"error":"Invalid JSON"})";

// A JSON object of exactly `size` bytes.
std::string object_of_size(size_t size, std::string_view action = "get_downloads") {
    std::string text = R"({"action":")" + std::string(action) + R"(","pad":")";
    // The 2 leaves room for the closing quote and brace. For "ping" the text before the padding
    // has 24 bytes, so a size of 30 gives 4 x's and 24 + 4 + 2 = 30. The size must be at least 26
    // for "ping" and 35 for "get_downloads", or the unsigned subtraction wraps around.
    text.append(size - text.size() - 2, 'x');
    return text + "\"}";
}

TEST_F(HostTest, AnswersByItselfWhileTheProgramIsNotRunning) {
    const struct {
        const char* name;
        std::string message;
        std::string reply;
    } cases[] = {
        {"ping", R"({"action":"ping"})", offline_ping},
        {"listing", R"({"action":"get_downloads"})", no_downloads},
        {"control", R"({"action":"pause_download","id":"x"})", not_running},
        {"no action", R"({"url":"https://example.test/"})", not_running},
        {"the largest message", object_of_size(max_message_size, "ping"), offline_ping},
    };
    auto host = start_host();
    // One host gets all the messages in turn, so an answer must not end it or disturb the next
    // one. No server listens on the socket here, so the replies are the host's own.
    for (const auto& c : cases) EXPECT_EQ(ask(*host, c.message), c.reply) << c.name;
    EXPECT_TRUE(host->running());
}

TEST_F(HostTest, InvalidRequestsAreAnsweredWithoutReachingTheProgram) {
    StandInServer program(socket_path(), [](int, const std::string&) { return Answer{frame(R"({"status":"ok"})")}; });
    auto host = start_host();
    // Covers an empty body, JSON that is no object, an action that is no string, broken JSON and
    // text after a complete object.
    for (const char* message : {"", "[]", R"("ping")", R"({"action":3})", R"({"action":null})", "{not json",
                                R"({"action":"ping"} trailing)"}) {
        EXPECT_EQ(ask(*host, message), invalid) << message;
    }
    // Checked before the ping below, because that valid request opens the first connection.
    EXPECT_EQ(program.connections(), 0);
    EXPECT_EQ(ask(*host, R"({"action":"ping"})"), R"({"status":"ok"})");  // the program was there all along
    EXPECT_EQ(program.connections(), 1);
}

TEST_F(HostTest, RelaysMessagesAndRepliesByteForByteOnOneConnection) {
    // Parsing and writing these again would change them: they hold stray spaces, escapes beside
    // plain UTF-8, unsorted keys and 2.50. One reply is not JSON at all, so the host must pass it
    // on unread.
    const std::vector<std::pair<std::string, std::string>> exchanges = {
        {R"(  {"url" : "https://example.test/a?b=1&c=\u00e9" ,"action":"add_download", "name":"Ünï 😀\/x"} )",
         R"({ "status" :"accepted","note":"\u00fc ü"  })"},
        {R"({"action":"get_downloads"})", "not JSON at all"},
        {R"({"z":1,"action":"ping","a":[1,2.50]})", R"({"version":"1","status":"ok","running":true})"},
    };
    StandInServer program(socket_path(), [&](int, const std::string& request) {
        // Only an exact match gets its reply; a single changed byte in the request yields
        // "unexpected request" and fails the comparison in the test.
        for (const auto& [message, reply] : exchanges) {
            if (message == request) return Answer{frame(reply)};
        }
        return Answer{frame("unexpected request")};
    });
    auto host = start_host();
    for (const auto& [message, reply] : exchanges) EXPECT_EQ(ask(*host, message), reply);
    const auto requests = program.requests();
    // Must stop the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(requests.size(), exchanges.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].body, exchanges[i].first);
        EXPECT_EQ(requests[i].connection, 1);
    }
}

TEST_F(HostTest, ABrokenConnectionIsRetriedOnceOnANewOne) {
    enum class Program { answers, closes, answers_too_much, answers_half, answers_the_most };
    const std::string listing = R"({"downloads":[{"id":"a"}]})";
    const std::string largest = object_of_size(max_message_size);
    const auto answer = [&](Program program) -> Answer {
        switch (program) {
            case Program::answers: return {frame(listing)};
            case Program::closes: return {"", true};
            case Program::answers_too_much: return {frame(std::string(max_message_size + 1, ' ')), true};
            // The first 10 bytes are the 4 of the length and 6 of the body, so the frame announces
            // 26 bytes and the connection closes 20 short.
            case Program::answers_half: return {frame(listing).substr(0, 10), true};
            case Program::answers_the_most: return {frame(largest)};
        }
        return {};
    };
    // After two failures the reply depends on the action: a listing is empty, a control action
    // says that the program is not running, and open_manager reports that it cannot be reached, as
    // no program lies beside the host. The largest allowed reply needs one connection only, so the
    // limit itself is still accepted.
    const struct {
        const char* name;
        Program first, later;
        std::string message;
        std::string reply;
        int connections;
    } cases[] = {
        {"closed after the request", Program::closes, Program::answers, R"({"action":"get_downloads"})", listing, 2},
        {"reply above the limit", Program::answers_too_much, Program::answers, R"({"action":"get_downloads"})", listing,
         2},
        {"reply above the limit twice", Program::answers_too_much, Program::answers_too_much,
         R"({"action":"get_downloads"})", no_downloads, 2},
        {"half a reply twice", Program::answers_half, Program::answers_half, R"({"action":"resume_download"})",
         not_running, 2},
        {"closed twice, program needed", Program::closes, Program::closes, R"({"action":"open_manager"})",
         R"({"error":"Cannot reach Zandrel"})", 2},
        {"the largest reply", Program::answers_the_most, Program::answers, R"({"action":"get_downloads"})", largest, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server leaves its socket file behind, and bind fails on a name that exists. In the
        // first round there is nothing to remove, which is no error.
        std::filesystem::remove(socket_path());
        StandInServer program(socket_path(), [&](int connection, const std::string&) {
            // The first connection behaves as the case's first entry, and whatever follows as its
            // later one.
            return answer(connection == 1 ? c.first : c.later);
        });
        // A new host for each case, so that no connection to the previous server is carried over.
        auto host = start_host();
        EXPECT_EQ(ask(*host, c.message), c.reply);
        const auto requests = program.requests();
        ASSERT_EQ(requests.size(), static_cast<size_t>(c.connections));
        for (int i = 0; i < c.connections; ++i) {
            EXPECT_EQ(requests[i].connection, i + 1);
            EXPECT_EQ(requests[i].body, c.message);  // the same bytes again
        }
    }
}

TEST_F(HostTest, EndsWithExitCodeZero) {
    StandInServer program(socket_path(), [](int, const std::string& request) {
        return Answer{frame(request.find("ping") != std::string::npos
                                ? R"({"running":true,"status":"limited","version":"1"})"
                                : R"({"downloads":[]})")};
    });
    // Sends bytes without adding a length, so a case can write a broken or partial frame.
    const auto write_raw = [](ChildProcess& host, std::string_view bytes) {
        EXPECT_TRUE(native_host::write_all(host.input(), bytes.data(), bytes.size()));
    };
    const struct {
        const char* name;
        std::function<void(ChildProcess&)> act;
        std::vector<std::string> replies;
    } cases[] = {
        {"after relaying a limited status",
         [&](ChildProcess& host) {
             // Both requests go out before a reply is read. The case does not close the input, so
             // the host has to end because of the limited status.
             send(host, R"({"action":"get_downloads"})");
             send(host, R"({"action":"ping"})");
         },
         {R"({"downloads":[]})", R"({"running":true,"status":"limited","version":"1"})"}},
        {"on a message above the limit",
         [&](ChildProcess& host) { write_raw(host, frame(std::string(max_message_size + 1, ' ')).substr(0, 4)); },
         {}},
        {"at the end of input", [](ChildProcess& host) { host.close_input(); }, {}},
        {"at the end of input inside a message",
         [&](ChildProcess& host) {
             // These 9 bytes are the length, which announces 17, and the first 5 bytes of the
             // body; the input then ends inside the message.
             write_raw(host, frame(R"({"action":"ping"})").substr(0, 9));
             host.close_input();
         },
         {}},
        {"when its output is gone",
         [&](ChildProcess& host) {
             // Closed before the request is sent, so the host has nowhere to write its reply.
             host.close_output();
             send(host, R"({"action":"get_downloads"})");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = start_host();
        c.act(*host);
        // The replies are read after the exit: they are short and wait in the pipe.
        EXPECT_EQ(host->wait_for(10s), 0);
        // A case that closed the output has nothing left to read from.
        if (host->output() < 0) continue;
        for (const auto& expected : c.replies) EXPECT_EQ(reply(*host, 1s), expected);
        EXPECT_EQ(reply(*host, 1s), std::nullopt);  // nothing more: the output is at its end
    }
}

// A socket under the bridge's name that another user bound: as root, a server started as
// "nobody" binds in an open folder and its socket file is then moved under the name.
TEST_F(HostTest, AServerOfAnotherUserHearsNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the server as another user";
    if (!std::filesystem::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv (util-linux) is missing";
    TempDir scratch;
    // The server's user must be able to create its socket and its record here; the runtime folder
    // is open to its owner only.
    std::filesystem::permissions(scratch.path(), std::filesystem::perms::all);
    const auto bound = scratch.path() / "socket";
    const auto record = scratch.path() / "received";
    const char* server_script = R"(
import os, socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(4)
print("listening", flush=True)
connection, _ = server.accept()
data = connection.recv(65536)
with open(sys.argv[2] + ".tmp", "w") as f:
    f.write(str(len(data)))
os.rename(sys.argv[2] + ".tmp", sys.argv[2])
)";
    ChildProcess server({"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/python3",
                         "-I", "-c", server_script, bound.string(), record.string()});
    // Waits until the server listens, because the socket file must exist before it can be moved.
    ASSERT_EQ(server.line(), "listening");
    // The moved file is still the same bound socket, so a connection to the new name reaches this
    // server.
    std::filesystem::rename(bound, socket_path());

    auto host = start_host();
    // The same answer as with no program at all: the foreign server is not used.
    EXPECT_EQ(ask(*host, R"({"action":"ping"})"), offline_ping);
    // The host did connect, and closed the connection without a byte.
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(record); }, 10s));
    // The record holds the number of bytes received. It is written under another name and then
    // renamed, so it is complete as soon as it exists.
    EXPECT_EQ(read_file(record), "0");
}

}  // namespace
}  // namespace zandrel::test
