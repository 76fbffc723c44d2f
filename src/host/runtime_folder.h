#pragma once

#include <QString>

namespace orvex::host {

// Makes `path` a private folder of this user (0700) for Qt's runtime files, or refuses it. A
// folder that is missing is created 0700. An existing one is taken only when it is a real folder
// (never a symbolic link: another user may have planted one in the temporary directory) owned by
// this user; its permissions are then narrowed through the opened folder itself. Returns false
// with the reason otherwise, having changed nothing.
bool preparePrivateFolder(const QString& path, QString* reason);

// Without XDG_RUNTIME_DIR, sets it to a private folder named after the user id in the temporary
// directory, prepared as above; when that folder is refused, says why on stderr and leaves the
// variable unset.
void ensureRuntimeFolder();

}  // namespace orvex::host
