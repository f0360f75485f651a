#include "engine/update/update_source.h"

#include <algorithm>

#include "engine/update/hex.h"

#ifndef ZANDREL_UPDATE_MANIFEST_URL
#error "ZANDREL_UPDATE_MANIFEST_URL must be given by the build"
#endif
#ifndef ZANDREL_UPDATE_PUBLIC_KEY
#error "ZANDREL_UPDATE_PUBLIC_KEY must be given by the build"
#endif

namespace zandrel::engine {

UpdateSource default_update_source() {
    UpdateSource source;
    source.manifest_url = ZANDREL_UPDATE_MANIFEST_URL;
    // The build refuses a key that is not 64 lower-case hex digits, so this always fills all 32.
    const auto key = hex_decode(ZANDREL_UPDATE_PUBLIC_KEY);
    std::copy_n(key.begin(), std::min(key.size(), source.public_key.size()), source.public_key.begin());
    return source;
}

}  // namespace zandrel::engine
