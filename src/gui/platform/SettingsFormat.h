#pragma once

namespace zandrel::gui {

// Makes every default-constructed QSettings use the program's own file format: the same file
// (~/.config/Zandrel/Zandrel.conf) written as a JSON object of full keys. Qt's INI format cannot
// keep a group named "general": it folds it into the file's [General] top level, and keys such
// as "general/start_minimized" would then read back as missing.
void useSettingsFormat();

// When the settings file cannot be read, keeps a copy of it beside it ("Zandrel.conf.damaged-"
// and the time, never over an earlier copy) and logs a warning, so that the defaults written
// next lose nothing. True when the file was damaged.
bool keepDamagedSettings();

}  // namespace zandrel::gui
