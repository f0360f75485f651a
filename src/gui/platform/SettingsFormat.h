#pragma once

namespace zandrel::gui {

// Makes every default-constructed QSettings use the program's own file format: the same file
// (~/.config/Zandrel/Zandrel.conf) written as a JSON object of full keys. Qt's INI format cannot
// keep a group named "general": it folds it into the file's [General] top level, and keys such
// as "general/start_minimized" would then read back as missing.
void useSettingsFormat();

}  // namespace zandrel::gui
