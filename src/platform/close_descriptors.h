#pragma once

namespace zandrel::platform {

// For a child between fork and exec, so only async-signal-safe calls: close every descriptor
// from 3 up except `keep`. close_range does it at once; without it (kernels before 5.9, or a
// filter that forbids it) the open ones are listed from /proc/self/fd, and without /proc every
// number below `limit` is closed.
void close_inherited_descriptors(int keep, int limit);

// The /proc/self/fd listing alone; false when the folder cannot be read.
bool close_listed_descriptors(int keep);

}  // namespace zandrel::platform
