#pragma once

namespace zandrel::platform {

// For a child between fork and exec, so only async-signal-safe calls: close every descriptor
// from 3 up except `keep`. close_range does it at once; without it (kernels before 5.9, or a
// filter that forbids it) the open ones are listed from /proc/self/fd, and without /proc every
// number below `limit` is closed.
void close_inherited_descriptors(int keep, int limit);

// The open-file limit to hand to close_inherited_descriptors; to be read before fork, as
// getrlimit is not async-signal-safe.
int inherited_descriptor_limit();

// The end of a child's start, after its standard streams are set: changes to `working_dir` (when
// not empty), closes every other descriptor but `status_fd`, unblocks all signals and execs
// argv[0]. A failure writes its errno to `status_fd` (close-on-exec, so the parent sees either
// that or end of file) and exits with 127.
[[noreturn]] void exec_in_child(char* const* argv, const char* working_dir, int status_fd, int descriptor_limit);

// The /proc/self/fd listing alone; false when the folder cannot be read.
bool close_listed_descriptors(int keep);

}  // namespace zandrel::platform
