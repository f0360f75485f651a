// zandrel_native_host: started by the browser for the extension; speaks framed JSON on its
// standard input and output. Its arguments (the calling extension's origin) are not used.
#include <signal.h>
#include <unistd.h>

#include "native_host/native_host.h"

int main() {
    // A closed connection must come back as EPIPE from write, not end the host.
    ::signal(SIGPIPE, SIG_IGN);
    // The started program is never waited for; ignoring SIGCHLD lets the system reap it, so it
    // leaves no zombie while the host lives.
    ::signal(SIGCHLD, SIG_IGN);
    zandrel::native_host::run(STDIN_FILENO, STDOUT_FILENO);
    return 0;
}
